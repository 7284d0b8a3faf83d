#pragma once

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A portrait window (resizable, high-DPI aware, vsync unless switched off;
// F11 toggles a borderless window over the whole display; closing it quits).
// Before each frame it waits out the one before at the engine's target
// frame rate, if one is set (so a run ends at its last present). Touches and
// the mouse become the engine's touch list: each finger, and the left mouse
// button where there is no finger, is one touch. Positions are pixels of the
// game area with the origin at its bottom-left; the game area is the largest
// part of the drawable with the reference aspect, centred, with black bars
// around it.
// It runs the same under SDL's offscreen video driver.
class SdlPlatform final : public Platform {
public:
    struct Settings {
        std::string title = "Brindle Link";
        int width = 540;
        int height = 1170;
        bool vsync = true;
    };
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 2340;

    // Opens the window and draws the engine's frames into it. Throws SdlError
    // when there is no display.
    explicit SdlPlatform(Engine& io_Engine, const Settings& i_Settings);
    explicit SdlPlatform(Engine& io_Engine) : SdlPlatform(io_Engine, Settings{}) {}
    // The same in two steps: the window opens without an engine (so it can
    // open while the game is built), and the platform then draws the
    // engine's frames into it.
    static std::shared_ptr<RenderDevice> OpenWindow(const Settings& i_Settings);
    SdlPlatform(Engine& io_Engine, std::shared_ptr<RenderDevice> i_Window);

    bool BeginFrame(Engine& io_Engine) override;
    float GetFrameSeconds() override { return m_FrameSeconds; }
    void EndFrame(Engine& io_Engine) override;

    // Scripted fingers alongside the player's (an autoplayer), run before
    // each frame's touches are committed; their ids must not clash with the
    // real fingers', which count up from 0.
    void SetTouchScript(TouchScript i_Script) { m_Script = std::move(i_Script); }

    // Between the window and a borderless window over its whole display.
    void ToggleFullscreen();
    bool IsFullscreen() const { return m_Windowed.has_value(); }
    SDL_Window* GetWindow() const { return m_Device->GetWindow(); }
    // The game area in drawable pixels (top-left origin, as SDL's).
    const SDL_Rect& GetGameArea() const { return m_Area; }

    // The largest centred rectangle of the reference aspect inside a drawable.
    static SDL_Rect Letterbox(SDL_Point i_Drawable);
    // A drawable pixel (top-left origin) as a game-area screen point (bottom-left origin).
    static Vector2 ToGameArea(Vector2 i_DrawablePixel, const SDL_Rect& i_Area);

private:
    void updateArea(Engine& io_Engine);
    void handle(const SDL_Event& i_Event);
    Vector2 fromWindowPoint(int i_X, int i_Y) const;
    int fingerFor(SDL_FingerID i_Finger);
    int takeFreeId() const;
    void cancelAll();

    std::shared_ptr<RenderDevice> m_Device;
    SDL_Rect m_Area{0, 0, 1, 1};
    TouchTracker m_Touches;
    std::vector<std::pair<SDL_FingerID, int>> m_Fingers; // SDL finger -> touch id
    int m_MouseTouch = -1;                              // touch id of the held left button
    std::array<bool, Input::kMouseButtons> m_Held{};
    std::array<bool, Input::kMouseButtons> m_Down{};
    std::array<bool, Input::kMouseButtons> m_Up{};
    Vector2 m_MousePosition{0.0f};
    TouchScript m_Script;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_LastCounter = 0;
    float m_FrameSeconds = 1.0f / 60.0f;
    std::optional<SDL_Rect> m_Windowed; // where the window was, while it fills the display
    FramePacer m_Pacer;
};

} // namespace engine
