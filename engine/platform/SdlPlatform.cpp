#include "engine/platform/SdlPlatform.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Longer gaps (a debugger, a dragged window) count as one slow frame, so the
// game does not jump ahead.
constexpr float kLongestFrame = 0.25f;

// The window's size, shrunk (keeping its aspect) to fit the screen it opens
// on. In a browser the page sizes the canvas.
SDL_Point fittedWindowSize(const SdlPlatform::Settings& i_Settings)
{
    SDL_Point size{i_Settings.width, i_Settings.height};
    SDL_Rect usable;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "emscripten") != 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        usable.h > 0 && size.y > usable.h) {
        const float shrink = 0.92f * static_cast<float>(usable.h) / static_cast<float>(size.y);
        size = {static_cast<int>(std::lround(static_cast<float>(size.x) * shrink)),
                static_cast<int>(std::lround(static_cast<float>(size.y) * shrink))};
    }
    return size;
}

int mouseButtonIndex(Uint8 i_Button)
{
    switch (i_Button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}
} // namespace

SdlPlatform::SdlPlatform(Engine& io_Engine, const Settings& i_Settings) : SdlPlatform(io_Engine, OpenWindow(i_Settings)) {}

std::shared_ptr<RenderDevice> SdlPlatform::OpenWindow(const Settings& i_Settings)
{
    auto device = RenderDevice::CreateWindowed(i_Settings.title, i_Settings.width, i_Settings.height, i_Settings.vsync);
    const SDL_Point size = fittedWindowSize(i_Settings);
    if (size.x != i_Settings.width || size.y != i_Settings.height) {
        SDL_SetWindowSize(device->GetWindow(), size.x, size.y);
        SDL_SetWindowPosition(device->GetWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return device;
}

SdlPlatform::SdlPlatform(Engine& io_Engine, std::shared_ptr<RenderDevice> i_Window) : m_Device(std::move(i_Window))
{
    // Touches arrive as touches; the mouse is handled on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    updateArea(io_Engine);
    m_LastCounter = SDL_GetPerformanceCounter();
}

SDL_Rect SdlPlatform::Letterbox(SDL_Point i_Drawable)
{
    const int width = std::max(i_Drawable.x, 1);
    const int height = std::max(i_Drawable.y, 1);
    // Compare width/height with the reference aspect without rounding.
    if (static_cast<long long>(width) * kReferenceHeight > static_cast<long long>(height) * kReferenceWidth) {
        const int w = std::max(1, static_cast<int>(static_cast<long long>(height) * kReferenceWidth / kReferenceHeight));
        return {(width - w) / 2, 0, w, height};
    }
    const int h = std::max(1, static_cast<int>(static_cast<long long>(width) * kReferenceHeight / kReferenceWidth));
    return {0, (height - h) / 2, width, h};
}

Vector2 SdlPlatform::ToGameArea(Vector2 i_DrawablePixel, const SDL_Rect& i_Area)
{
    return {i_DrawablePixel.x - static_cast<float>(i_Area.x),
            static_cast<float>(i_Area.h) - (i_DrawablePixel.y - static_cast<float>(i_Area.y))};
}

void SdlPlatform::updateArea(Engine& io_Engine)
{
    m_Area = Letterbox(m_Device->GetOutputSize());
    io_Engine.GetSystem<RenderSystem>().Attach(io_Engine, m_Device, m_Area);
}

Vector2 SdlPlatform::fromWindowPoint(int i_X, int i_Y) const
{
    // Window points and drawable pixels differ on high-DPI screens.
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(m_Device->GetWindow(), &windowW, &windowH);
    const SDL_Point drawable = m_Device->GetOutputSize();
    const Vector2 pixel(static_cast<float>(i_X) * static_cast<float>(drawable.x) / static_cast<float>(std::max(windowW, 1)),
                        static_cast<float>(i_Y) * static_cast<float>(drawable.y) / static_cast<float>(std::max(windowH, 1)));
    return ToGameArea(pixel, m_Area);
}

int SdlPlatform::takeFreeId() const
{
    int id = 0;
    while (m_MouseTouch == id ||
           std::any_of(m_Fingers.begin(), m_Fingers.end(), [&](const auto& i_Pair) { return i_Pair.second == id; })) {
        ++id;
    }
    return id;
}

int SdlPlatform::fingerFor(SDL_FingerID i_Finger)
{
    auto found = std::find_if(m_Fingers.begin(), m_Fingers.end(), [&](const auto& i_Pair) { return i_Pair.first == i_Finger; });
    return found == m_Fingers.end() ? -1 : found->second;
}

void SdlPlatform::cancelAll()
{
    for (const auto& [finger, id] : m_Fingers) {
        m_Touches.Cancel(id);
    }
    m_Fingers.clear();
    if (m_MouseTouch >= 0) {
        m_Touches.Cancel(m_MouseTouch);
        m_MouseTouch = -1;
    }
}

void SdlPlatform::ToggleFullscreen()
{
    // A borderless window over the whole display, sized by hand. A window
    // system that ignores the fullscreen request (no window manager, or one
    // without that support) would leave the window as it was while SDL
    // takes it for display-sized, and the game would draw a display-sized
    // frame into the small window: a zoomed-in corner of it until the next
    // resize. A real resize is one every window system carries out and
    // reports back, so the drawable and the game area always agree.
    SDL_Window* window = m_Device->GetWindow();
    if (m_Windowed) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, m_Windowed->w, m_Windowed->h);
        SDL_SetWindowPosition(window, m_Windowed->x, m_Windowed->y);
        m_Windowed.reset();
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
        return; // no display to fill: stay windowed
    }
    SDL_Rect windowed;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    m_Windowed = windowed;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

void SdlPlatform::handle(const SDL_Event& i_Event)
{
    switch (i_Event.type) {
    case SDL_KEYDOWN:
        if (i_Event.key.keysym.sym == SDLK_F11 && !i_Event.key.repeat) {
            ToggleFullscreen();
        }
        break;
    case SDL_WINDOWEVENT:
        if (i_Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            cancelAll();
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_Point drawable = m_Device->GetOutputSize();
        const Vector2 position = ToGameArea(
            {i_Event.tfinger.x * static_cast<float>(drawable.x), i_Event.tfinger.y * static_cast<float>(drawable.y)},
            m_Area);
        int id = fingerFor(i_Event.tfinger.fingerId);
        if (i_Event.type == SDL_FINGERDOWN && id < 0) {
            id = takeFreeId();
            m_Fingers.emplace_back(i_Event.tfinger.fingerId, id);
            m_Touches.Down(id, position);
        } else if (id >= 0 && i_Event.type == SDL_FINGERMOTION) {
            m_Touches.Move(id, position);
        } else if (id >= 0 && i_Event.type == SDL_FINGERUP) {
            m_Touches.Up(id, position);
            std::erase_if(m_Fingers, [&](const auto& i_Pair) { return i_Pair.second == id; });
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (i_Event.motion.which != SDL_TOUCH_MOUSEID) {
            m_MousePosition = fromWindowPoint(i_Event.motion.x, i_Event.motion.y);
            if (m_MouseTouch >= 0) {
                m_Touches.Move(m_MouseTouch, m_MousePosition);
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = mouseButtonIndex(i_Event.button.button);
        if (i_Event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
            break;
        }
        const bool down = i_Event.type == SDL_MOUSEBUTTONDOWN;
        m_MousePosition = fromWindowPoint(i_Event.button.x, i_Event.button.y);
        (down ? m_Down : m_Up)[static_cast<std::size_t>(button)] = true;
        m_Held[static_cast<std::size_t>(button)] = down;
        if (button == 0 && down && m_MouseTouch < 0 && m_Fingers.empty()) {
            m_MouseTouch = takeFreeId();
            m_Touches.Down(m_MouseTouch, m_MousePosition);
        } else if (button == 0 && !down && m_MouseTouch >= 0) {
            m_Touches.Up(m_MouseTouch, m_MousePosition);
            m_MouseTouch = -1;
        }
        break;
    }
    default:
        break;
    }
}

bool SdlPlatform::BeginFrame(Engine& io_Engine)
{
#ifndef __EMSCRIPTEN__
    // The frame before is waited out here, not after its present, so a run
    // ends at its last present (a quit after N frames, a closed window). In a
    // page the browser's animation frame sets the pace; waiting as well
    // would miss every other one.
    if (m_Frame > 0) {
        m_Pacer.Wait(io_Engine.GetTargetFrameRate());
    }
#endif
    const std::uint64_t now = SDL_GetPerformanceCounter();
    m_FrameSeconds = std::clamp(static_cast<float>(static_cast<double>(now - m_LastCounter) /
                                                   static_cast<double>(SDL_GetPerformanceFrequency())),
                                0.0f, kLongestFrame);
    m_LastCounter = now;

    m_Down.fill(false);
    m_Up.fill(false);
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            keepRunning = false;
        }
        handle(event);
    }
    // The drawable changes with resizes, fullscreen and moves between screens.
    const SDL_Rect area = Letterbox(m_Device->GetOutputSize());
    if (!SDL_RectEquals(&area, &m_Area)) {
        updateArea(io_Engine);
    }

    ++m_Frame;
    if (m_Script) {
        m_Script(m_Frame, m_Touches);
    }
    Input& input = io_Engine.GetInput();
    input.SetTouches(m_Touches.Commit());
    input.SetMousePosition(m_MousePosition);
    for (int i = 0; i < Input::kMouseButtons; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A click within one frame still counts as held in it.
        input.SetMouseButton(i, m_Held[index] || m_Down[index], m_Down[index], m_Up[index]);
    }
    return keepRunning;
}

void SdlPlatform::EndFrame(Engine&)
{
    SDL_RenderPresent(m_Device->GetRenderer());
}

} // namespace engine
