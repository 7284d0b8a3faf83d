#include "engine/render/StaticLayer.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <cstring>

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
        m_Pixels.clear();
        m_PictureBehind = false;
        if (!drawInFrame(io_Device, io_Batch, i_View, i_Background, i_Renderers)) {
            SDL_Renderer* renderer = io_Device.GetRenderer();
            SDL_Texture* target = SDL_GetRenderTarget(renderer);
            SDL_Rect viewport;
            SDL_RenderGetViewport(renderer, &viewport);
            if (SDL_SetRenderTarget(renderer, picture) != 0) {
                m_Drawn.clear();
                return false;
            }
            SDL_RenderSetViewport(renderer, nullptr);
            draw(io_Device, io_Batch, i_View, i_Background, i_Renderers);
            SDL_SetRenderTarget(renderer, target);
            if (SDL_Surface* frame = io_Device.GetDirectTarget()) {
                keepPixels(io_Device, *frame);
            }
            SDL_RenderSetViewport(renderer, &viewport);
        }
        m_Drawn.swap(m_Current);
        m_View = i_View;
        m_Background = i_Background;
    }
    return true;
}

void StaticLayer::draw(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View,
                       SDL_Color i_Background, std::span<const Renderer* const> i_Renderers)
{
    SDL_Renderer* renderer = io_Device.GetRenderer();
    SDL_SetRenderDrawColor(renderer, i_Background.r, i_Background.g, i_Background.b, i_Background.a);
    SDL_RenderClear(renderer);
    io_Batch.Begin(io_Device, i_View);
    for (const Renderer* item : i_Renderers) {
        item->Draw(io_Batch);
    }
    io_Batch.End();
    m_LastDrawCalls = io_Batch.GetDrawCalls();
}

bool StaticLayer::drawInFrame(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View,
                              SDL_Color i_Background, std::span<const Renderer* const> i_Renderers)
{
    // Only where the picture is the whole frame, of its format: SDL then
    // draws the same bytes into the frame as into the texture, which has
    // the same size, and so does the raster (a frame larger than the area
    // would change how SDL clips scaled copies at the area's edge).
    SDL_Surface* frame = io_Device.GetDirectTarget();
    SDL_Renderer* renderer = io_Device.GetRenderer();
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int width = 0;
    int height = 0;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    if (!frame || SDL_QueryTexture(m_Picture, &format, nullptr, &width, &height) != 0 ||
        format != frame->format->format || width != frame->w || height != frame->h || viewport.x != 0 ||
        viewport.y != 0 || viewport.w != width || viewport.h != height) {
        return false;
    }
    draw(io_Device, io_Batch, i_View, i_Background, i_Renderers);
    SDL_RenderFlush(renderer);
    m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const auto* row = static_cast<const std::uint8_t*>(frame->pixels);
    for (int y = 0; y < height; ++y, row += frame->pitch) {
        std::memcpy(m_Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), row, rowBytes);
    }
    m_PixelFormat = format;
    m_PixelSize = {width, height};
    m_PictureBehind = true;
    return true;
}

void StaticLayer::keepPixels(RenderDevice& io_Device, const SDL_Surface& i_Frame)
{
    // The frame is the target (directly drawn into). A picture of its
    // format is read as its bytes stand, which is what SDL's copy writes.
    SDL_Renderer* renderer = io_Device.GetRenderer();
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(m_Picture, &format, nullptr, &width, &height) != 0 || format != i_Frame.format->format) {
        return;
    }
    m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool read = SDL_SetRenderTarget(renderer, m_Picture) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, i_Frame.format->format, m_Pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        SDL_ClearError();
        m_Pixels.clear();
        return;
    }
    m_PixelFormat = i_Frame.format->format;
    m_PixelSize = {width, height};
}

bool StaticLayer::showPixels(RenderDevice& io_Device, SDL_Surface& io_Frame) const
{
    SDL_Renderer* renderer = io_Device.GetRenderer();
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    if (m_Pixels.empty() || io_Frame.format->format != m_PixelFormat || SDL_RenderIsClipEnabled(renderer) ||
        viewport.w != m_PixelSize.x || viewport.h != m_PixelSize.y || viewport.x < 0 || viewport.y < 0 ||
        viewport.x + viewport.w > io_Frame.w || viewport.y + viewport.h > io_Frame.h) {
        return false;
    }
    // What SDL still has queued lies under the picture.
    SDL_RenderFlush(renderer);
    const std::size_t rowBytes = static_cast<std::size_t>(viewport.w) * 4;
    auto* out = static_cast<std::uint8_t*>(io_Frame.pixels) + static_cast<std::ptrdiff_t>(viewport.y) * io_Frame.pitch +
                static_cast<std::ptrdiff_t>(viewport.x) * 4;
    for (int y = 0; y < viewport.h; ++y, out += io_Frame.pitch) {
        std::memcpy(out, m_Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(viewport.w), rowBytes);
    }
    return true;
}

void StaticLayer::Show(RenderDevice& io_Device)
{
    // Into pixels drawn directly, a copy of rows that leaves them in the
    // processor's cache for what is drawn over them next (SDL's copy
    // writes past the cache).
    SDL_Surface* frame = io_Device.GetDirectTarget();
    if (frame && showPixels(io_Device, *frame)) {
        return;
    }
    if (m_PictureBehind) {
        // Drawn in the frame: the texture gets the picture only now.
        SDL_UpdateTexture(m_Picture, nullptr, m_Pixels.data(), m_PixelSize.x * 4);
        m_PictureBehind = false;
    }
    // Without blending and at its own size: for SDL's software renderer a
    // copy of rows too.
    SDL_RenderCopy(io_Device.GetRenderer(), m_Picture, nullptr, nullptr);
}

} // namespace engine
