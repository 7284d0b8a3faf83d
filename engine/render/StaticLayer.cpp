#include "engine/render/StaticLayer.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
bool sameView(const RenderBatch::View& i_A, const RenderBatch::View& i_B)
{
    return i_A.eye == i_B.eye && i_A.pixelsPerUnit == i_B.pixelsPerUnit && i_A.size == i_B.size;
}

bool sameColor(SDL_Color i_A, SDL_Color i_B)
{
    return i_A.r == i_B.r && i_A.g == i_B.g && i_A.b == i_B.b && i_A.a == i_B.a;
}
} // namespace

bool StaticLayer::Draw(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View,
                       SDL_Color i_Background, std::span<const Renderer* const> i_Renderers, bool i_Stale)
{
    m_LastDrawCalls = 0;
    const int width = static_cast<int>(i_View.size.x);
    const int height = static_cast<int>(i_View.size.y);
    bool fresh = false;
    SDL_Texture* picture = io_Device.GetLayerTexture(width, height, fresh);
    m_Picture = picture;
    if (!picture) {
        m_Drawn.clear();
        return false;
    }
    m_Current.clear();
    for (const Renderer* renderer : i_Renderers) {
        m_Current.push_back({renderer, renderer->GetDrawVersion(), renderer->GetSharedMaterial().Get(),
                             renderer->GetTransform().GetLocalToWorldMatrix()});
    }
    if (fresh || i_Stale || m_Current != m_Drawn || !sameView(i_View, m_View) || !sameColor(i_Background, m_Background)) {
        SDL_Renderer* renderer = io_Device.GetRenderer();
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer, &viewport);
        if (SDL_SetRenderTarget(renderer, picture) != 0) {
            m_Drawn.clear();
            return false;
        }
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, i_Background.r, i_Background.g, i_Background.b, i_Background.a);
        SDL_RenderClear(renderer);
        io_Batch.Begin(io_Device, i_View);
        for (const Renderer* item : i_Renderers) {
            item->Draw(io_Batch);
        }
        io_Batch.End();
        m_LastDrawCalls = io_Batch.GetDrawCalls();
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetViewport(renderer, &viewport);
        m_Drawn.swap(m_Current);
        m_View = i_View;
        m_Background = i_Background;
    }
    return true;
}

void StaticLayer::Show(RenderDevice& io_Device) const
{
    // Without blending and at its own size: for SDL's software renderer a
    // copy of rows.
    SDL_RenderCopy(io_Device.GetRenderer(), m_Picture, nullptr, nullptr);
}

} // namespace engine
