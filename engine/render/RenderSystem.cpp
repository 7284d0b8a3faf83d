#include "engine/render/RenderSystem.h"

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void RenderSystem::Attach(Engine& io_Engine, std::shared_ptr<RenderDevice> i_Device, const SDL_Rect& i_Area)
{
    m_Device = std::move(i_Device);
    m_Area = i_Area;
    io_Engine.GetScreen().SetSize(i_Area.w, i_Area.h);
}

void RenderSystem::Detach()
{
    m_Device.reset();
}

void RenderSystem::add(Renderer& i_Renderer)
{
    i_Renderer.m_EnableSequence = m_NextSequence++;
    m_Renderers.push_back(&i_Renderer);
}

void RenderSystem::remove(Renderer& i_Renderer)
{
    std::erase(m_Renderers, &i_Renderer);
}

void RenderSystem::sortInto(std::vector<Renderer*>& o_Order) const
{
    o_Order.assign(m_Renderers.begin(), m_Renderers.end());
    std::sort(o_Order.begin(), o_Order.end(), [](const Renderer* i_A, const Renderer* i_B) {
        if (i_A->m_SortingOrder != i_B->m_SortingOrder) {
            return i_A->m_SortingOrder < i_B->m_SortingOrder;
        }
        return i_A->m_EnableSequence < i_B->m_EnableSequence;
    });
}

void RenderSystem::addGraphic(Graphic& i_Graphic)
{
    m_Graphics.push_back(&i_Graphic);
}

void RenderSystem::removeGraphic(Graphic& i_Graphic)
{
    std::erase(m_Graphics, &i_Graphic);
}

namespace {
// Sibling indices from the scene root down to the object: comparing them
// gives the hierarchy order (a parent before its children).
std::vector<std::size_t> hierarchyPath(const Transform& i_Transform)
{
    std::vector<std::size_t> path;
    for (const Transform* t = &i_Transform; t; t = t->GetParent()) {
        path.push_back(t->GetSiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}
} // namespace

void RenderSystem::sortGraphicsInto(std::vector<Graphic*>& o_Order) const
{
    struct Item {
        Graphic* graphic;
        std::vector<std::size_t> path;
    };
    std::vector<Item> items;
    items.reserve(m_Graphics.size());
    for (Graphic* graphic : m_Graphics) {
        items.push_back({graphic, hierarchyPath(graphic->GetTransform())});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& i_A, const Item& i_B) {
        if (i_A.graphic->GetSortingOrder() != i_B.graphic->GetSortingOrder()) {
            return i_A.graphic->GetSortingOrder() < i_B.graphic->GetSortingOrder();
        }
        return i_A.path < i_B.path;
    });
    o_Order.clear();
    for (const Item& item : items) {
        o_Order.push_back(item.graphic);
    }
}

std::vector<Graphic*> RenderSystem::GetGraphicDrawOrder() const
{
    std::vector<Graphic*> order;
    sortGraphicsInto(order);
    return order;
}

void RenderSystem::drawGraphics()
{
    sortGraphicsInto(m_GraphicDrawList);
    for (const Graphic* graphic : m_GraphicDrawList) {
        const RectTransform* rect = graphic->GetComponent<RectTransform>();
        if (!rect) {
            continue;
        }
        Color color = graphic->GetColor();
        color.a *= graphic->GetGroupAlpha();
        if (color.a <= 0.0f) {
            continue;
        }
        graphic->Draw(m_Batch, rect->GetScreenRect(), color);
    }
}

std::vector<Renderer*> RenderSystem::GetDrawOrder() const
{
    std::vector<Renderer*> order;
    sortInto(order);
    return order;
}

std::optional<Image> RenderSystem::TakeCapture()
{
    std::optional<Image> capture = std::move(m_Capture);
    m_Capture.reset();
    return capture;
}

void RenderSystem::Render(Engine& io_Engine)
{
    if (!m_Device) {
        return;
    }
    SDL_Renderer* renderer = m_Device->GetRenderer();
    m_Device->ForgetUnloadedSprites();
    m_Device->ForgetDestroyedTextOwners();

    // Bars around the game area stay black; the area takes the camera's
    // background (one clear when the area is the whole output).
    const Camera* camera = io_Engine.GetScene().GetMainCamera();
    const SDL_Color background = camera ? RenderBatch::ToSdl(camera->GetBackgroundColor()) : SDL_Color{0, 0, 0, 255};
    const SDL_Point output = m_Device->GetOutputSize();
    const bool wholeOutput = m_Area.x == 0 && m_Area.y == 0 && m_Area.w == output.x && m_Area.h == output.y;
    SDL_RenderSetViewport(renderer, nullptr);
    if (wholeOutput) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer);
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(renderer, &m_Area);
    }
    SDL_RenderSetViewport(renderer, &m_Area);

    // The world needs a camera; the user-interface layer is drawn in
    // screen pixels with or without one.
    RenderBatch::View view;
    view.size = {static_cast<float>(m_Area.w), static_cast<float>(m_Area.h)};
    if (camera) {
        const Vector3 eye = camera->GetTransform().GetPosition();
        view.eye = {eye.x, eye.y};
        view.pixelsPerUnit = static_cast<float>(m_Area.h) / (2.0f * camera->GetOrthographicSize());
    }
    m_Batch.Begin(*m_Device, view);
    if (camera) {
        sortInto(m_DrawList);
        for (const Renderer* item : m_DrawList) {
            item->Draw(m_Batch);
        }
    }
    drawGraphics();
    m_Batch.End();
    m_LastDrawCalls = m_Batch.GetDrawCalls();

    SDL_RenderSetViewport(renderer, nullptr);
    if (m_CaptureRequested) {
        m_CaptureRequested = false;
        m_Capture = m_Device->ReadPixels(m_Area);
    }
}

} // namespace engine
