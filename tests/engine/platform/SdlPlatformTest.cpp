/*
 * Runs the SDL platform layer against a real window and checks what reaches the engine: the game
 * area, touches, mouse state, frame pacing, captures and fullscreen. Tests put events into SDL's
 * queue, and the next frame takes them in, steps the engine and ends, after which input and screen
 * are read. Letterbox and ToGameArea are static and are checked with plain numbers, without a
 * window. The order matters throughout: an event pushed after a frame shows only in the following
 * one.
 */
#include "engine/camera/Camera.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

#include <array>

namespace {

using engine::SdlPlatform;
using engine::TouchPhase;
using engine::Vector2;

TEST(SdlPlatformLetterboxTest, KeepsTheReferenceAspectCentred)
{
    struct Case {
        SDL_Point drawable;
        SDL_Rect area;
    };
    // The smaller of the two scales decides. For 1000x1170 the height allows 1170 * 1080 / 2340 =
    // 540 columns, and the 460 left over make bars of 230. For 540x1500 the width allows 1170
    // rows, which leaves 165 above and below.
    const Case cases[] = {
        {{1080, 2340}, {0, 0, 1080, 2340}}, // exact
        {{540, 1170}, {0, 0, 540, 1170}},
        {{1000, 1170}, {230, 0, 540, 1170}}, // too wide: bars left and right
        {{540, 1500}, {0, 165, 540, 1170}},  // too tall: bars above and below
        {{0, 0}, {0, 0, 1, 1}},              // minimised: never empty
    };
    for (const Case& c : cases) {
        const SDL_Rect area = SdlPlatform::Letterbox(c.drawable);
        EXPECT_TRUE(SDL_RectEquals(&area, &c.area))
            << c.drawable.x << "x" << c.drawable.y << " gave " << area.x << "," << area.y << " " << area.w << "x" << area.h;
    }
    // Top-left drawable pixels become bottom-left game-area points.
    const SDL_Rect area{230, 0, 540, 1170};
    // The bar is taken off x and y is turned over: (230 - 230, 1170 - 1170) is the origin, and
    // (770 - 230, 1170 - 0) is the far corner.
    EXPECT_EQ(SdlPlatform::ToGameArea({230.0f, 1170.0f}, area), Vector2(0.0f, 0.0f));
    EXPECT_EQ(SdlPlatform::ToGameArea({770.0f, 0.0f}, area), Vector2(540.0f, 1170.0f));
}

// A real window on SDL's offscreen video driver, fed with SDL events.
class SdlPlatformTest : public testsupport::EngineTest {
protected:
    // The base class is built first, so Engine() can be used here; the window is also destroyed
    // before the engine it was made with.
    SdlPlatformTest() : m_Window(Engine()) {}

    // Queues a mouse event in window pixels, counted from the top left. SDL_Event is a union whose
    // motion and button parts keep x and y in different places, so the type decides which part is
    // filled. Motion ignores i_Button.
    void push(Uint32 i_Type, Uint8 i_Button, int i_X, int i_Y)
    {
        SDL_Event event{};
        event.type = i_Type;
        if (i_Type == SDL_MOUSEMOTION) {
            event.motion.x = i_X;
            event.motion.y = i_Y;
        } else {
            event.button.button = i_Button;
            event.button.x = i_X;
            event.button.y = i_Y;
        }
        SDL_PushEvent(&event);
    }
    // Finger positions are fractions of the window from 0 to 1, as SDL reports them, not pixels.
    void pushFinger(Uint32 i_Type, SDL_FingerID i_Finger, float i_X, float i_Y)
    {
        SDL_Event event{};
        event.type = i_Type;
        event.tfinger.fingerId = i_Finger;
        event.tfinger.x = i_X;
        event.tfinger.y = i_Y;
        SDL_PushEvent(&event);
    }
    // One turn of the loop by hand. The ASSERT leaves only this function when BeginFrame returns
    // false, so the test that called it carries on with its own checks.
    void frame()
    {
        ASSERT_TRUE(m_Window.BeginFrame(Engine()));
        Engine().Step(m_Window.GetFrameSeconds());
        m_Window.EndFrame(Engine());
    }
    const engine::Input& input() { return Engine().GetInput(); }

    SdlPlatform m_Window;
};

TEST_F(SdlPlatformTest, ReportsTheGameAreaToTheScreen)
{
    EXPECT_EQ(Engine().GetScreen().GetWidth(), 540);
    EXPECT_EQ(Engine().GetScreen().GetHeight(), 1170);

    auto& camera = Scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    // The height still fits 540 columns, so the bars are (800 - 540) / 2 = 130 wide on each side.
    SDL_SetWindowSize(m_Window.GetWindow(), 800, 1170);
    // These are the steps of frame() without EndFrame, so the pixels below are read while the
    // frame is still open.
    ASSERT_TRUE(m_Window.BeginFrame(Engine()));
    Engine().Step(1.0f / 60.0f);
    EXPECT_EQ(Engine().GetScreen().GetWidth(), 540) << "letterboxed, not stretched";
    EXPECT_EQ(m_Window.GetGameArea().x, 130);

    // A window's own alpha means nothing; compare colours.
    const engine::Image whole = Engine().GetSystem<engine::RenderSystem>().GetDevice()->ReadPixels({0, 0, 800, 1170});
    // Row 585 is halfway down. The game area covers columns 130 to 669, so 60 and 740 fall in the
    // bars and 400 in the middle.
    auto rgb = [&](int i_X) {
        const auto& p = whole.GetPixel(i_X, 585);
        return std::array<int, 3>{p.r, p.g, p.b};
    };
    EXPECT_EQ(rgb(60), (std::array<int, 3>{0, 0, 0})) << "bar";
    EXPECT_EQ(rgb(400), (std::array<int, 3>{0, 255, 0})) << "game area";
    EXPECT_EQ(rgb(740), (std::array<int, 3>{0, 0, 0})) << "bar";
}

TEST_F(SdlPlatformTest, LeftMouseButtonIsTheFirstTouch)
{
    // Window row 1070 is 1170 - 1070 = 100 above the bottom, the y expected below.
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 1070);
    frame();
    ASSERT_EQ(input().GetTouchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().GetTouch(0).position, Vector2(100.0f, 100.0f)) << "origin bottom-left";
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_EQ(input().GetMousePosition(), Vector2(100.0f, 100.0f));

    // With no new event the press is held: the button still counts as down, but the press itself
    // is reported for one frame only.
    frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(input().GetMouseButton(0));
    EXPECT_FALSE(input().GetMouseButtonDown(0));

    // Moving from row 1070 up to 1020 makes y grow, so both parts of the delta are +50.
    push(SDL_MOUSEMOTION, 0, 150, 1020);
    frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, Vector2(50.0f, 50.0f));

    push(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 1020);
    frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    // The touch stays for the frame that reports Ended and is gone in the next.
    frame();
    EXPECT_EQ(input().GetTouchCount(), 0);

    // Other buttons are mouse state only, not touches.
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    frame();
    EXPECT_EQ(input().GetTouchCount(), 0);
    // The engine numbers the right button 1, while SDL's own constant for it is 3.
    EXPECT_TRUE(input().GetMouseButton(1));
}

TEST_F(SdlPlatformTest, FingersAreTouchesAndLosingFocusCancelsThem)
{
    // SDL's finger ids can be any number; the engine hands out small ones in order of arrival, so
    // 77 becomes 0 and 91 becomes 1. Half of 540x1170 is (270, 585), and (0, 1) is the bottom-left
    // corner, the engine's origin.
    pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 91, 0.0f, 1.0f);
    frame();
    ASSERT_EQ(input().GetTouchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(input().GetTouch(0).position, Vector2(270.0f, 585.0f));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(input().GetTouch(1).position, Vector2(0.0f, 0.0f));

    // While a finger is down the mouse makes no touch of its own.
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    pushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    frame();
    // A touch made by the mouse press would raise this count to 3.
    ASSERT_EQ(input().GetTouchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);

    // Finger 77 has already ended, so only 91 is left to cancel. It keeps its id 1 although it is
    // now at index 0.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    frame();
    ASSERT_EQ(input().GetTouchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Canceled);
}

// Measured by the loop's own clock, the frame seconds it hands the engine.
// A paced frame waits until its slot is over and sleeps never end early, so
// on average frames are not shorter than the target however busy the
// machine; how close they come is what the frame pacing benchmark shows.
TEST_F(SdlPlatformTest, HoldsTheFrameLoopToTheTargetFrameRate)
{
    for (const int rate : {60, 30}) {
        Engine().SetTargetFrameRate(rate);
        float seconds = 0.0f;
        int measured = 0;
        engine::RunOptions options;
        options.maxFrames = 12;
        options.afterFrame = [&](engine::Engine&, std::uint64_t i_Frame) {
            if (i_Frame >= 3) { // the first two frames still started at the old pace
                seconds += m_Window.GetFrameSeconds();
                ++measured;
            }
        };
        engine::Run(Engine(), m_Window, options);
        // This compares an average, so one short frame does no harm if others make up for it. The
        // limits are 0.9 / 60 = 0.015 s and 0.9 / 30 = 0.03 s.
        EXPECT_GE(seconds / static_cast<float>(measured), 0.9f / static_cast<float>(rate)) << rate << " frames per second";
    }
}

TEST_F(SdlPlatformTest, RendersFramesAndQuitsWhenTheWindowCloses)
{
    auto& camera = Scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    auto& system = Engine().GetSystem<engine::RenderSystem>();
    // The capture has to be requested before the frame is drawn and can be taken only afterwards.
    system.RequestCapture();
    frame();
    const auto captured = system.TakeCapture();
    ASSERT_TRUE(captured.has_value());
    EXPECT_EQ(captured->GetWidth(), 540);
    EXPECT_EQ(captured->GetPixel(270, 600), engine::Image::ToPixel({0.0f, 1.0f, 0.0f, 1.0f}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine::RunOptions options;
    // An upper bound, so that a missed close request fails the check below instead of looping for
    // ever.
    options.maxFrames = 100;
    EXPECT_EQ(engine::Run(Engine(), m_Window, options), 0u) << "the close request ends the loop";
}

} // namespace

// F11 fills the display and the game area follows at once, drawn whole
// (no corner of a larger frame); F11 again brings the window back.
TEST_F(SdlPlatformTest, FullscreenFillsTheDisplayAndComesBack)
{
    auto& camera = Scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // Only the key press is sent, without a release: the press alone switches the mode.
    const auto pressF11 = [] {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&event);
    };
    const auto size = [this] {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(m_Window.GetWindow(), &w, &h);
        return std::array<int, 2>{w, h};
    };
    // Reads back the whole output at its present size on every call, so it works before and after
    // the switch. Its coordinates are output pixels with the bars included.
    const auto greenAt = [this](int i_X, int i_Y) {
        const auto& device = *Engine().GetSystem<engine::RenderSystem>().GetDevice();
        const SDL_Point output = device.GetOutputSize();
        const engine::Image whole = device.ReadPixels({0, 0, output.x, output.y});
        const auto& p = whole.GetPixel(i_X, i_Y);
        return p.r == 0 && p.g == 255 && p.b == 0;
    };

    pressF11();
    frame();
    EXPECT_TRUE(m_Window.IsFullscreen());
    EXPECT_EQ(size(), (std::array<int, 2>{display.w, display.h}));
    const SDL_Rect area = SdlPlatform::Letterbox({display.w, display.h});
    EXPECT_TRUE(SDL_RectEquals(&m_Window.GetGameArea(), &area));
    EXPECT_EQ(Engine().GetScreen().GetWidth(), area.w);
    EXPECT_EQ(Engine().GetScreen().GetHeight(), area.h);
    // The window was already fullscreen before this frame began, so the pixels read next come from
    // a frame made wholly at that size.
    frame();
    EXPECT_TRUE(greenAt(area.x + 2, area.y + 2)) << "the area's top-left corner is drawn";
    // The last column is area.x + area.w - 1, so -3 lies two pixels inside it, just as +2 does on
    // the other side.
    EXPECT_TRUE(greenAt(area.x + area.w - 3, area.y + area.h - 3)) << "and its bottom-right one";

    pressF11();
    frame();
    EXPECT_FALSE(m_Window.IsFullscreen());
    EXPECT_EQ(size(), (std::array<int, 2>{540, 1170}));
    EXPECT_EQ(Engine().GetScreen().GetWidth(), 540);
    EXPECT_EQ(Engine().GetScreen().GetHeight(), 1170);
}
