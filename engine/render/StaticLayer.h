#pragma once

#include "engine/math/Math.h"
#include "engine/render/RenderBatch.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Material;
class Renderer;
class RenderDevice;

// The picture of the static renderers at the bottom of the draw order over
// the background, kept in a texture of the device between frames: drawn
// again only when one of them changes (what it draws, its transform, its
// material), when they are others, or when the view or the background does.
// Each frame starts by copying it, which costs far less than drawing a
// full-screen backdrop and a long track again (most of all for SDL's
// software renderer). Where the frame's pixels are drawn into directly, a
// copy of the picture in memory is copied row by row instead, and where the
// picture is the whole frame it is drawn in the frame itself (directly, as
// the rest of the frame is, where SDL could only draw into the texture
// through its own slow paths) and kept from there.
class StaticLayer {
public:
    // Brings the picture up to date for i_Renderers (drawn in order) over
    // i_Background; the area it is for has the size i_View.size. i_Stale:
    // something the renderers draw with changed without them knowing (a
    // sprite was unloaded). Returns false when the device cannot keep a
    // picture.
    bool Draw(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View, SDL_Color i_Background,
              std::span<const Renderer* const> i_Renderers, bool i_Stale);

    // Copies the picture into the device's current viewport (after a Draw
    // that returned true), replacing what is there.
    void Show(RenderDevice& io_Device);

    // Geometry calls made for the picture this frame (0 when it was kept).
    int GetLastDrawCalls() const { return m_LastDrawCalls; }

private:
    struct Mark {
        const Renderer* renderer;
        std::uint64_t version;
        const Material* material;
        Matrix4 world;
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    void redraw(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View,
                std::span<const Renderer* const> i_Renderers);

    // The background and the renderers into the renderer's target.
    void draw(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View, SDL_Color i_Background,
              std::span<const Renderer* const> i_Renderers);
    // The picture drawn in the frame and m_Pixels taken from there; false,
    // having drawn nothing, where that would not give the texture's bytes.
    bool drawInFrame(RenderDevice& io_Device, RenderBatch& io_Batch, const RenderBatch::View& i_View,
                     SDL_Color i_Background, std::span<const Renderer* const> i_Renderers);
    // Where the device's pixels can be drawn into directly: a copy of the
    // picture in their format, read back once it is drawn.
    void keepPixels(RenderDevice& io_Device, const SDL_Surface& i_Frame);
    // Copies m_Pixels into the frame; false when they do not fit its viewport.
    bool showPixels(RenderDevice& io_Device, SDL_Surface& io_Frame) const;

    std::vector<Mark> m_Drawn;
    std::vector<Mark> m_Current;
    RenderBatch::View m_View;
    SDL_Color m_Background{0, 0, 0, 0};
    SDL_Texture* m_Picture = nullptr;
    std::vector<std::uint32_t> m_Pixels; // empty while there is no copy
    bool m_PictureBehind = false;        // m_Pixels not yet in m_Picture (drawn in the frame)
    Uint32 m_PixelFormat = SDL_PIXELFORMAT_UNKNOWN;
    SDL_Point m_PixelSize{0, 0};
    int m_LastDrawCalls = 0;
};

} // namespace engine
