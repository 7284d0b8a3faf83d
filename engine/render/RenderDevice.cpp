#include "engine/render/RenderDevice.h"

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

namespace engine {

SdlError::SdlError(const std::string& i_What) : std::runtime_error(i_What + ": " + SDL_GetError()) {}

namespace {
// SDL counts its subsystem starts, so every device can start and stop video for itself.
void startVideo(const char* i_Driver)
{
    if (i_Driver && !SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, i_Driver, SDL_HINT_OVERRIDE);
    }
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (i_Driver) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (result != 0) {
        throw SdlError("cannot start SDL video");
    }
}

// Without a display server to talk to only the console (KMS) could show a
// window; naming it keeps SDL from probing the others, which print errors.
const char* windowedDriver()
{
#ifdef __EMSCRIPTEN__
    return "emscripten"; // the page's canvas
#endif
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
        return nullptr;
    }
    return "kmsdrm";
}

// SDL falls back to its offscreen or dummy driver by itself when nothing
// else works; a window there is only real when that driver was asked for.
void requireDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool windowless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (windowless && !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        SDL_SetError("only SDL's %s video driver is available", driver);
        throw SdlError("no display");
    }
}

// Whether a window asks for an accelerated renderer first. Where no graphics
// card can be reached (no DRM device, no NVIDIA device) GL would be the
// driver's own software rasteriser: loading it and its compiler is most of a
// windowed launch, and each frame then costs more processor time (across its
// threads) than SDL's software renderer drawing directly into the window's
// pixels. SDL_RENDER_DRIVER, when set, chooses as SDL does.
bool acceleratedFirst()
{
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
    if (chosen && *chosen) {
        return true;
    }
    std::error_code error;
    const std::filesystem::path cards = "/dev/dri";
    return (std::filesystem::exists(cards, error) && !std::filesystem::is_empty(cards, error)) ||
           std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}
} // namespace

std::shared_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& i_Title, int i_Width, int i_Height, bool i_Vsync)
{
    std::shared_ptr<RenderDevice> device(new RenderDevice());
    startVideo(windowedDriver());
    device->m_VideoStarted = true;
    requireDisplay();
    device->m_Window = SDL_CreateWindow(i_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, i_Width,
                                        i_Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device->m_Window) {
        throw SdlError("cannot open a window");
    }
    const bool accelerated = acceleratedFirst();
    if (!accelerated) {
        // The window's pixels go to the display as they are, not through a
        // GL texture (which would load the driver after all).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    device->createRenderer(accelerated, i_Vsync);
    return device;
}

std::shared_ptr<RenderDevice> RenderDevice::CreateOffscreen(int i_Width, int i_Height, eRasterizer i_Rasterizer,
                                                            Uint32 i_Format)
{
    const std::string size = std::to_string(i_Width) + "x" + std::to_string(i_Height);
    if (i_Width <= 0 || i_Height <= 0) {
        SDL_SetError("the size is not positive");
        throw SdlError("cannot make a " + size + " offscreen frame");
    }
    std::shared_ptr<RenderDevice> device(new RenderDevice());
    if (i_Rasterizer == eRasterizer::Software) {
        // SDL's software renderer straight into pixels in memory: it draws the
        // same pixels on every machine and needs no video driver, window or
        // graphics library (behind the offscreen video driver a GL renderer,
        // EGL on a threaded software rasteriser, also keeps growing by itself).
        device->m_Surface = SDL_CreateRGBSurfaceWithFormat(0, i_Width, i_Height, 32, i_Format);
        if (!device->m_Surface) {
            throw SdlError("cannot make a " + size + " offscreen frame");
        }
        device->m_Renderer = SDL_CreateSoftwareRenderer(device->m_Surface);
        if (!device->m_Renderer) {
            throw SdlError("cannot create a software renderer");
        }
        device->finishRenderer();
        return device;
    }
    startVideo("offscreen");
    device->m_VideoStarted = true;
    device->m_Window = SDL_CreateWindow("offscreen", 0, 0, i_Width, i_Height, SDL_WINDOW_HIDDEN);
    if (!device->m_Window) {
        throw SdlError("cannot create an offscreen window");
    }
    device->createRenderer(true, false);
    if (!device->IsAccelerated()) {
        SDL_SetError("only the software renderer is available");
        throw SdlError("no accelerated renderer for an offscreen window");
    }
    device->m_Target = SDL_CreateTexture(device->m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, i_Width,
                                         i_Height);
    if (!device->m_Target || SDL_SetRenderTarget(device->m_Renderer, device->m_Target) != 0) {
        throw SdlError("cannot create a " + size + " offscreen target");
    }
    return device;
}

void RenderDevice::FinishOffscreenFrame()
{
    if (IsOffscreen()) {
        SDL_RenderFlush(m_Renderer);
    }
}

void RenderDevice::createRenderer(bool i_Accelerated, bool i_Vsync)
{
    const Uint32 vsync = i_Vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (i_Accelerated) {
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | vsync | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m_Renderer) {
        // No GPU (a plain X server, the offscreen driver): SDL's software renderer draws the same.
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE | vsync | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m_Renderer) {
        throw SdlError("cannot create a renderer");
    }
    finishRenderer();
}

void RenderDevice::finishRenderer()
{
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    m_Accelerated = SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    m_Text = std::make_unique<TextRenderer>(m_Renderer, m_Accelerated);
}

RenderDevice::~RenderDevice()
{
    m_Text.reset();
    for (auto& [key, entry] : m_Textures) {
        if (!entry.page) {
            destroy(entry.texture.texture);
        }
    }
    for (const auto& page : m_Pages) {
        destroy(page->texture);
    }
    if (m_Layer) {
        SDL_DestroyTexture(m_Layer);
    }
    if (m_Target) {
        SDL_DestroyTexture(m_Target);
    }
    if (m_Renderer) {
        SDL_DestroyRenderer(m_Renderer);
    }
    if (m_Surface) {
        SDL_FreeSurface(m_Surface);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    if (m_VideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

SDL_Point RenderDevice::GetOutputSize() const
{
    SDL_Point size{1, 1};
    if (m_Surface) {
        size = {m_Surface->w, m_Surface->h};
    } else if (m_Target) {
        SDL_QueryTexture(m_Target, nullptr, nullptr, &size.x, &size.y);
    } else {
        SDL_GetRendererOutputSize(m_Renderer, &size.x, &size.y);
    }
    return size;
}

std::size_t RenderDevice::KeyHash::operator()(const Key& i_Key) const noexcept
{
    return std::hash<const void*>()(i_Key.sprite) ^ (std::hash<float>()(i_Key.saturation) << 1);
}

namespace {
// The first atlas page is smaller: it holds what the first screen shows, and
// a 2048 x 2048 texture costs SDL's software renderer about 10 ms to make
// (it clears 16 MiB), a fair part of a launch. Later pages are full size.
constexpr int kFirstPageSize = 1024;
constexpr int kPageSize = 2048;
constexpr int kLargestAtlasSprite = 512;
// Border pixels repeated around each atlas entry, so filtering at a sprite's
// edge never picks up its neighbour.
constexpr int kPadding = 2;

SDL_Texture* createTexture(SDL_Renderer* i_Renderer, int i_Width, int i_Height)
{
    SDL_Texture* texture = SDL_CreateTexture(i_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, i_Width, i_Height);
    if (!texture) {
        throw SdlError("cannot create a " + std::to_string(i_Width) + "x" + std::to_string(i_Height) + " texture");
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
} // namespace

RenderDevice::SpriteTexture RenderDevice::GetTexture(const Sprite& i_Sprite, float i_Saturation, TextureMemo* io_Memo)
{
    // The entry keeps the sprite's lifeline allocated, so while no texture
    // has been freed the same lifeline address is the same sprite.
    const detail::Lifeline* lifeline = i_Sprite.GetLifeline().get();
    if (io_Memo && io_Memo->device == this && io_Memo->generation == m_Generation && io_Memo->sprite == lifeline &&
        io_Memo->saturation == i_Saturation) {
        return io_Memo->texture;
    }
    const SpriteTexture texture = find(i_Sprite, i_Saturation);
    if (io_Memo) {
        *io_Memo = {this, m_Generation, lifeline, i_Saturation, texture};
    }
    return texture;
}

RenderDevice::SpriteTexture RenderDevice::find(const Sprite& i_Sprite, float i_Saturation)
{
    const Key key{&i_Sprite, i_Saturation};
    auto found = m_Textures.find(key);
    if (found != m_Textures.end()) {
        // Another sprite may since have been loaded at the same address.
        if (found->second.lifeline.lock() == i_Sprite.GetLifeline()) {
            return found->second.texture;
        }
        release(found->second);
        m_Textures.erase(found);
    }

    std::vector<Image::Pixel> pixels = i_Sprite.GetImage().GetPixels();
    if (i_Saturation < 1.0f) {
        const Material look(i_Saturation, Color::White());
        for (Image::Pixel& pixel : pixels) {
            pixel = Image::ToPixel(look.Apply(Image::ToColor(pixel)));
        }
    }
    const Entry entry = upload(i_Sprite, pixels);
    m_Textures.emplace(key, entry);
    return entry.texture;
}

RenderDevice::Entry RenderDevice::upload(const Sprite& i_Sprite, const std::vector<Image::Pixel>& i_Pixels)
{
    const int width = i_Sprite.GetImage().GetWidth();
    const int height = i_Sprite.GetImage().GetHeight();
    Entry entry{i_Sprite.GetLifeline(), {}, nullptr};
    if (width > kLargestAtlasSprite || height > kLargestAtlasSprite) {
        entry.texture.texture = makeTexture(width, height);
        update(entry.texture.texture, {0, 0, width, height}, i_Pixels.data());
        return entry;
    }

    const int paddedW = width + 2 * kPadding;
    const int paddedH = height + 2 * kPadding;
    Page* page = m_Pages.empty() ? nullptr : m_Pages.back().get();
    SDL_Point at{0, 0};
    if (!page || !page->shelf.Place(paddedW, paddedH, at)) {
        const int size = m_Pages.empty() ? kFirstPageSize : kPageSize;
        m_Pages.push_back(std::make_unique<Page>(Page{makeTexture(size, size), AtlasShelf(size), 0}));
        page = m_Pages.back().get();
        page->shelf.Place(paddedW, paddedH, at);
    }

    std::vector<Image::Pixel> padded;
    PadEdges(i_Pixels.data(), width, height, width, kPadding, padded);
    const SDL_Rect place{at.x, at.y, paddedW, paddedH};
    update(page->texture, place, padded.data());
    ++page->users;

    const float size = static_cast<float>(page->shelf.GetSize());
    entry.page = page;
    entry.texture = {page->texture,
                     {static_cast<float>(place.x + kPadding) / size, static_cast<float>(place.y + kPadding) / size,
                      static_cast<float>(width) / size, static_cast<float>(height) / size}};
    return entry;
}

void RenderDevice::release(const Entry& i_Entry)
{
    ++m_Generation;
    if (!i_Entry.page) {
        destroy(i_Entry.texture.texture);
        return;
    }
    // A page is given back once no sprite uses it any more.
    if (--i_Entry.page->users == 0) {
        destroy(i_Entry.page->texture);
        std::erase_if(m_Pages, [&](const auto& i_Page) { return i_Page.get() == i_Entry.page; });
    }
}

SDL_Texture* RenderDevice::makeTexture(int i_Width, int i_Height)
{
    SDL_Texture* texture = createTexture(m_Renderer, i_Width, i_Height);
    if (!m_Accelerated) {
        const std::size_t bytes = static_cast<std::size_t>(i_Width) * static_cast<std::size_t>(i_Height) * 4;
        KeptPixels kept{KeptPixels::Data(static_cast<std::uint8_t*>(std::calloc(bytes, 1))), i_Width, i_Height};
        if (!kept.data) {
            SDL_DestroyTexture(texture);
            throw SdlError("no memory for a " + std::to_string(i_Width) + "x" + std::to_string(i_Height) + " texture");
        }
        m_Kept.emplace(texture, std::move(kept));
    }
    return texture;
}

void RenderDevice::update(SDL_Texture* i_Texture, const SDL_Rect& i_Area, const Image::Pixel* i_Pixels)
{
    const int rowBytes = i_Area.w * static_cast<int>(sizeof(Image::Pixel));
    SDL_UpdateTexture(i_Texture, &i_Area, i_Pixels, rowBytes);
    m_UploadedBytes += static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(i_Area.h);
    const auto kept = m_Kept.find(i_Texture);
    if (kept == m_Kept.end()) {
        return;
    }
    const auto* from = reinterpret_cast<const std::uint8_t*>(i_Pixels);
    for (int y = 0; y < i_Area.h; ++y) {
        const std::size_t at = (static_cast<std::size_t>(i_Area.y + y) * static_cast<std::size_t>(kept->second.width) +
                                static_cast<std::size_t>(i_Area.x)) * 4;
        std::memcpy(kept->second.data.get() + at, from + static_cast<std::ptrdiff_t>(y) * rowBytes,
                    static_cast<std::size_t>(rowBytes));
    }
}

void RenderDevice::destroy(SDL_Texture* i_Texture)
{
    m_Kept.erase(i_Texture);
    SDL_DestroyTexture(i_Texture);
}

raster::TexturePixels RenderDevice::GetTexturePixels(const SDL_Texture* i_Texture) const
{
    const auto kept = m_Kept.find(i_Texture);
    if (kept == m_Kept.end()) {
        return m_Text ? m_Text->GetPixels(i_Texture) : raster::TexturePixels{};
    }
    return {kept->second.data.get(), kept->second.width, kept->second.height};
}

SDL_Surface* RenderDevice::GetDirectTarget() const
{
    if (m_Accelerated || !m_DirectDrawing || SDL_GetRenderTarget(m_Renderer)) {
        return nullptr;
    }
    // A window's software renderer draws into the window's own pixels (made
    // again after a resize, when SDL's renderer takes the new ones too).
    SDL_Surface* surface = m_Surface ? m_Surface : SDL_GetWindowSurface(m_Window);
    if (!surface || !raster::CanDrawInto(*surface)) {
        return nullptr;
    }
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
    return scaleX == 1.0f && scaleY == 1.0f ? surface : nullptr;
}

bool RenderDevice::ForgetUnloadedSprites()
{
    bool forgot = false;
    for (auto it = m_Textures.begin(); it != m_Textures.end();) {
        const auto lifeline = it->second.lifeline.lock();
        if (lifeline && lifeline->alive) {
            ++it;
            continue;
        }
        release(it->second);
        it = m_Textures.erase(it);
        forgot = true;
    }
    return forgot;
}

SDL_Texture* RenderDevice::GetLayerTexture(int i_Width, int i_Height, bool& o_Fresh)
{
    o_Fresh = false;
    if (m_LayerSize.x == i_Width && m_LayerSize.y == i_Height) {
        return m_Layer;
    }
    if (m_Layer) {
        SDL_DestroyTexture(m_Layer);
        m_Layer = nullptr;
    }
    m_LayerSize = {i_Width, i_Height};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_Renderer, &info);
    if ((info.flags & SDL_RENDERER_TARGETTEXTURE) == 0 || i_Width <= 0 || i_Height <= 0) {
        return nullptr;
    }
    // The output's own format, so a copy changes no pixel (and SDL's software
    // renderer copies rows as they are).
    const Uint32 format = m_Surface                       ? m_Surface->format->format
                          : m_Window && !IsAccelerated() ? SDL_GetWindowPixelFormat(m_Window)
                                                         : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    m_Layer = SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, i_Width, i_Height);
    if (!m_Layer) {
        // Drawing goes on without a kept picture.
        SDL_ClearError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_Layer, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_Layer, SDL_ScaleModeNearest);
    o_Fresh = true;
    return m_Layer;
}

Image RenderDevice::ReadPixels(const SDL_Rect& i_Area) const
{
    Image image(i_Area.w, i_Area.h);
    if (SDL_RenderReadPixels(m_Renderer, &i_Area, SDL_PIXELFORMAT_RGBA32, image.GetPixels().data(),
                             i_Area.w * static_cast<int>(sizeof(Image::Pixel))) != 0) {
        throw SdlError("cannot read back the frame");
    }
    // The frame as a display shows it: blending leaves the frame's own alpha
    // a little under opaque where see-through pieces were drawn, which a
    // screen ignores but a picture file would not.
    for (Image::Pixel& pixel : image.GetPixels()) {
        pixel.a = 255;
    }
    return image;
}

} // namespace engine
