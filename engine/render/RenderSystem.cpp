/*
 * Draws one frame of a scene into a rectangle of a device's output. Attach supplies the device and
 * the rectangle, and Render then takes the draw order from the scene's RenderOrder and ScreenOrder
 * services. The leading static renderers go through a kept picture where that works, the remaining
 * ones through a batch, and the screen drawables and layers follow in the same batch. A capture
 * requested before a frame is read at its end and waits for TakeCapture.
 */
#include "engine/render/RenderSystem.h"

#include "engine/camera/Camera.h"
#include "engine/render/RenderOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawable.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/ScreenOrder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <span>

namespace engine {

RenderSystem::RenderSystem(Engine& io_Engine) : m_Scene(io_Engine.GetScene()) {}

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

std::size_t RenderSystem::GetRendererCount() const
{
    return m_Scene.GetService<RenderOrder>().GetCount();
}

std::vector<ScreenDrawable*> RenderSystem::GetScreenDrawOrder() const
{
    // A copy, because the next Get may sort or shrink the scene's own list.
    std::vector<ScreenDrawable*> order = m_Scene.GetService<ScreenOrder>().Get();
    std::erase(order, nullptr);
    return order;
}

std::vector<Renderer*> RenderSystem::GetDrawOrder() const
{
    std::vector<Renderer*> order;
    for (Renderer* renderer : m_Scene.GetService<RenderOrder>()) {
        order.push_back(renderer);
    }
    return order;
}

std::optional<Image> RenderSystem::TakeCapture()
{
    std::optional<Image> capture = std::move(m_Capture);
    // Moving out of an optional leaves it engaged, so without the reset a second call would return
    // a moved-from image.
    m_Capture.reset();
    return capture;
}

void RenderSystem::Render(Engine&)
{
    if (!m_Device) {
        return;
    }
    SDL_Renderer* renderer = m_Device->GetRenderer();
    const bool spritesUnloaded = m_Device->ForgetUnloadedSprites();
    // The last frame's batches are drawn: text textures dropped since can go.
    m_Device->GetText().ReleaseRetired();

    // The world needs a camera; the user-interface layer is drawn in
    // screen pixels with or without one.
    const Camera* camera = Camera::GetMain(m_Scene);
    RenderBatch::View view;
    view.size = {static_cast<float>(m_Area.w), static_cast<float>(m_Area.h)};
    if (camera) {
        const Vector3 eye = camera->GetTransform().GetPosition();
        view.eye = {eye.x, eye.y};
        // The orthographic size is half the visible height in world units: an area 720 pixels high
        // at size 5 shows 10 units, 72 pixels each.
        view.pixelsPerUnit = static_cast<float>(m_Area.h) / (2.0f * camera->GetOrthographicSize());
    }
    const RenderOrder& order = m_Scene.GetService<RenderOrder>();
    auto moving = order.begin();
    m_StillList.clear();
    // Only the unbroken run at the front qualifies: with static, static, moving, static, the last
    // must be drawn over the third and so stays out of the list.
    for (; camera && moving != order.end() && (*moving)->IsStatic(); ++moving) {
        m_StillList.push_back(*moving);
    }
    const std::span<const Renderer* const> still(m_StillList);

    // Bars around the game area stay black; the area takes the camera's
    // background (one clear when the area is the whole output), or the kept
    // picture of the static renderers, which covers it.
    const SDL_Color background = camera ? RenderBatch::ToSdl(camera->GetBackgroundColor()) : SDL_Color{0, 0, 0, 255};
    const SDL_Point output = m_Device->GetOutputSize();
    const bool wholeOutput = m_Area.x == 0 && m_Area.y == 0 && m_Area.w == output.x && m_Area.h == output.y;
    SDL_RenderSetViewport(renderer, &m_Area);
    const bool kept = !still.empty() && m_StaticLayer.Draw(*m_Device, m_Batch, view, background, still, spritesUnloaded);
    // SDL_RenderFillRect takes coordinates relative to the viewport, so with m_Area still set its
    // offset would count twice.
    SDL_RenderSetViewport(renderer, nullptr);
    if (wholeOutput && !kept) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer);
    } else if (!wholeOutput) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (!kept) {
            SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
            SDL_RenderFillRect(renderer, &m_Area);
        }
    }
    SDL_RenderSetViewport(renderer, &m_Area);
    if (kept) {
        m_StaticLayer.Show(*m_Device);
    }

    m_Batch.Begin(*m_Device, view);
    // Without a kept picture the static renderers have not been shown yet, so the loop starts from
    // the front.
    for (auto item = kept ? moving : order.begin(); camera && item != order.end(); ++item) {
        (*item)->Draw(m_Batch);
    }
    // Screen drawables of negative order lie under the screen layers (the
    // user interface), the others over them. One disabled while they are
    // drawn leaves a hole.
    const std::vector<ScreenDrawable*>& drawables = m_Scene.GetService<ScreenOrder>().Get();
    const auto drawScreen = [&](bool i_Under) {
        // Goes by index, since a drawable enabled during the pass is appended and may reallocate
        // the list.
        for (std::size_t i = 0; i < drawables.size(); ++i) {
            if (drawables[i] && (drawables[i]->GetSortingOrder() < 0) == i_Under) {
                drawables[i]->DrawOnScreen(m_Batch);
            }
        }
    };
    drawScreen(true);
    for (ScreenLayer* layer : m_Scene.GetRegistry<ScreenLayer>().GetItems()) {
        layer->DrawScreen(m_Batch, view.size);
    }
    // Drops a clip left by a layer, which would cut the drawables still to come.
    m_Batch.SetClip(nullptr);
    drawScreen(false);
    m_Batch.End();
    m_LastDrawCalls = m_Batch.GetDrawCalls() + (kept ? m_StaticLayer.GetLastDrawCalls() : 0);

    SDL_RenderSetViewport(renderer, nullptr);
    // One request gives one picture; made without a device it stays pending, as Render returns
    // before this.
    if (m_CaptureRequested) {
        m_CaptureRequested = false;
        m_Capture = m_Device->ReadPixels(m_Area);
    }
    m_Device->FinishOffscreenFrame();
}

} // namespace engine
