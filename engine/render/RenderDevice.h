#pragma once

#include "engine/core/Object.h"
#include "engine/render/AtlasShelf.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/TextRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Sprite;

// SDL could not give us a window, a renderer or a texture.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& i_What);
};

// An SDL window and its renderer, with the sprite textures made for it. A
// window device draws to the window; an offscreen device draws into pixels
// of a fixed size in memory, so frames can be rendered and read back without
// a display.
class RenderDevice {
public:
    // Who draws an offscreen frame: SDL's software renderer (the same pixels
    // on every machine, no graphics driver loaded), or an accelerated one on
    // a hidden window of SDL's offscreen video driver (for measuring it).
    enum class eRasterizer { Software, Accelerated };

    // Throws SdlError when there is no display or no renderer. Accelerated
    // where a graphics card can be reached; else SDL's software renderer,
    // drawing into the window's pixels as an offscreen frame is drawn.
    // With i_Vsync each present waits for the display's refresh (where the renderer can).
    static std::shared_ptr<RenderDevice> CreateWindowed(const std::string& i_Title, int i_Width, int i_Height,
                                                        bool i_Vsync = true);
    // i_Format: the pixel format of a software frame (a window's is often
    // not RGBA, e.g. XRGB8888 on X11); an accelerated frame is RGBA.
    static std::shared_ptr<RenderDevice> CreateOffscreen(int i_Width, int i_Height,
                                                         eRasterizer i_Rasterizer = eRasterizer::Software,
                                                         Uint32 i_Format = SDL_PIXELFORMAT_RGBA32);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Window* GetWindow() const { return m_Window; }
    SDL_Renderer* GetRenderer() const { return m_Renderer; }
    bool IsOffscreen() const { return m_Surface || m_Target; }
    // False for SDL's software renderer.
    bool IsAccelerated() const { return m_Accelerated; }

    // The drawable size in pixels (high-DPI aware), or the offscreen target's size.
    SDL_Point GetOutputSize() const;

    // Where a sprite's pixels are: a texture and the part of it (fractions).
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        SDL_FRect area{0.0f, 0.0f, 1.0f, 1.0f};
    };
    // The sprite's pixels at a saturation (1: as drawn, 0: grey), uploaded on
    // first use. Small sprites share atlas textures, so a scene of many
    // sprites draws in few calls.
    // What a drawing component keeps of the texture it drew last, so that
    // the next frame finds it with no look-up. Stale once the device has
    // freed any texture since (and for another sprite or saturation).
    struct TextureMemo {
        const RenderDevice* device = nullptr;
        std::uint64_t generation = 0;
        const detail::Lifeline* sprite = nullptr;
        float saturation = 0.0f;
        SpriteTexture texture;
    };
    SpriteTexture GetTexture(const Sprite& i_Sprite, float i_Saturation, TextureMemo* io_Memo = nullptr);
    // Frees the texture space of sprites that have been unloaded; true when
    // there were any.
    bool ForgetUnloadedSprites();
    std::size_t GetTextureCount() const { return m_Textures.size(); }
    // Bytes of pixels uploaded into textures so far (sprites and text).
    std::uint64_t GetUploadedBytes() const { return m_UploadedBytes + m_Text->GetUploadedBytes(); }
    std::size_t GetAtlasPageCount() const { return m_Pages.size(); }

    // A texture of i_Width x i_Height that the renderer can draw into and
    // copy from pixel for pixel, kept between frames (see StaticLayer); made
    // again when the size changes, and then o_Fresh is set (what was drawn
    // into it is gone). Null when the renderer cannot draw into textures.
    SDL_Texture* GetLayerTexture(int i_Width, int i_Height, bool& o_Fresh);

    // Where RenderBatch draws triangles and rectangles itself instead of
    // through SDL (the same pixels, far sooner): the software renderer's
    // offscreen frame or window, while no texture is the target and nothing
    // is scaled. Null otherwise, and while direct drawing is off.
    SDL_Surface* GetDirectTarget() const;
    // On by default; off, every triangle goes through SDL (to compare).
    void SetDirectDrawing(bool i_On) { m_DirectDrawing = i_On; }
    // The pixels of a texture this device made, as uploaded, for drawing
    // triangles directly; empty when it keeps none (not a direct target).
    raster::TexturePixels GetTexturePixels(const SDL_Texture* i_Texture) const;

    // The user interface's text: fonts, line breaking and the cache of
    // rendered strings.
    TextRenderer& GetText() { return *m_Text; }

    // The pixels of an area of what was drawn (top-left origin, as SDL's).
    Image ReadPixels(const SDL_Rect& i_Area) const;
    // Ends a frame drawn into the offscreen target. Nothing is presented
    // there, and SDL keeps queued commands (with their vertices) until a
    // present or a flush: without this the queue grows with every frame.
    void FinishOffscreenFrame();

private:
    struct Key {
        const Sprite* sprite;
        float saturation;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& i_Key) const noexcept;
    };
    // One atlas texture, filled shelf by shelf.
    struct Page {
        SDL_Texture* texture = nullptr;
        AtlasShelf shelf;
        int users = 0;
    };
    struct Entry {
        std::weak_ptr<detail::Lifeline> lifeline;
        SpriteTexture texture;
        Page* page = nullptr; // null: a texture of its own
    };

    // A copy of a texture's pixels for drawing directly. Zeroed by the
    // system page by page as it is first touched, so the unused rest of an
    // atlas page costs nothing.
    struct KeptPixels {
        struct Free {
            void operator()(std::uint8_t* i_Data) const { std::free(i_Data); }
        };
        using Data = std::unique_ptr<std::uint8_t[], Free>;
        Data data;
        int width = 0;
        int height = 0;
    };

    RenderDevice() = default;
    // Accelerated (else, or when that fails, SDL's software renderer), with or without vsync.
    void createRenderer(bool i_Accelerated, bool i_Vsync);
    void finishRenderer();
    SpriteTexture find(const Sprite& i_Sprite, float i_Saturation);
    Entry upload(const Sprite& i_Sprite, const std::vector<Image::Pixel>& i_Pixels);
    void release(const Entry& i_Entry);
    SDL_Texture* makeTexture(int i_Width, int i_Height);
    void update(SDL_Texture* i_Texture, const SDL_Rect& i_Area, const Image::Pixel* i_Pixels);
    void destroy(SDL_Texture* i_Texture);

    bool m_VideoStarted = false;
    bool m_Accelerated = false; // software: textures keep their pixels for drawing directly
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr; // the software renderer's offscreen frame
    SDL_Texture* m_Target = nullptr;  // an accelerated renderer's offscreen frame
    std::unordered_map<Key, Entry, KeyHash> m_Textures;
    std::uint64_t m_Generation = 0; // counts textures freed, for TextureMemo
    std::uint64_t m_UploadedBytes = 0;
    std::vector<std::unique_ptr<Page>> m_Pages;
    std::unique_ptr<TextRenderer> m_Text;
    std::unordered_map<const SDL_Texture*, KeptPixels> m_Kept;
    bool m_DirectDrawing = true;
    SDL_Texture* m_Layer = nullptr;
    SDL_Point m_LayerSize{0, 0}; // also of a texture that could not be made
};

} // namespace engine
