/*
 * Renders the demo screen offscreen at three sizes and checks both its layout and its pixels. For
 * each test the setup attaches a render device of the case's size, builds the screen, holds a
 * button down and captures one frame. Rectangles are then read from the live screen and colours
 * from the captured frame; they match because no time is stepped after the capture. Layout
 * positions have y growing upwards while image rows run downwards, so pixel reads go through one
 * helper that flips them.
 */
#include "content/UiDemoScreen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using BrindleLink::Content::UiDemoScreen;
using engine::Color;
using engine::Vector2;
using Rect = engine::RectTransform::Rect;

struct ScreenSize {
    const char* name;
    int width;
    int height;
    friend void PrintTo(const ScreenSize& i_Size, std::ostream* o_Out) { *o_Out << i_Size.name; }
};

// The demo screen drawn into a real offscreen frame of a phone's or a
// tablet's size, with its third button held and its fifth locked.
// BRINDLE_SCREENSHOT_DIR=docs/screenshots makes each run write its frame
// there as ui-demo-<width>x<height>.png.
class UiDemoScreens : public testsupport::EngineTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    UiDemoScreen screen;
    engine::Image frame;

    void SetUp() override
    {
        const ScreenSize& size = GetParam();
        Engine().GetSystem<engine::RenderSystem>().Attach(Engine(), engine::RenderDevice::CreateOffscreen(size.width, size.height),
                                                          {0, 0, size.width, size.height});
        screen = UiDemoScreen::Build(Engine());
        // There is no matching release, so the button is still held when the frame is captured.
        screen.held->Press();
        // Twenty steps make a third of a second, time for the press to show in the button's size
        // before the capture.
        for (int i = 0; i < 20; ++i) {
            StepSeconds(1.0f / 60.0f);
        }
        auto& renderer = Engine().GetSystem<engine::RenderSystem>();
        // The order matters: the capture is requested first, the next step draws the frame, and
        // only then can the image be taken.
        renderer.RequestCapture();
        StepSeconds(1.0f / 60.0f);
        frame = renderer.TakeCapture().value_or(engine::Image(1, 1));
        // The name holds only the size, so both tests of one size write the same file and the
        // later run replaces the earlier one.
        if (const char* folder = std::getenv("BRINDLE_SCREENSHOT_DIR")) {
            frame.SavePng(std::filesystem::path(folder) /
                          ("ui-demo-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png"));
        }
    }

    // Flips y, since the image's first row is the top one: in a frame 2340 high, y = 0 reads row
    // 2339 and y = 2339 reads row 0. Fractions are cut off, and the point must lie inside the
    // frame.
    Color at(Vector2 i_Screen) const
    {
        return engine::Image::ToColor(frame.GetPixel(static_cast<int>(i_Screen.x), frame.GetHeight() - 1 - static_cast<int>(i_Screen.y)));
    }
    // A loose range that allows for shading. A colour of (1, 0.6, 0.1) passes, mid grey fails for
    // too little red and white for too much blue.
    static bool orange(const Color& i_Color) { return i_Color.r > 0.75f && i_Color.g > 0.3f && i_Color.b < 0.4f; }
    static Rect rectOf(const engine::Ref<QuillfenSDK::Button>& i_Button)
    {
        return i_Button->GetComponent<engine::RectTransform>()->GetScreenRect();
    }
    Rect screenRect() const { return {Vector2(0.0f), Vector2(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height))}; }
    static bool inside(const Rect& i_Inner, const Rect& i_Outer)
    {
        // Half a pixel of slack absorbs rounding: an inner edge 0.4 outside still counts as
        // inside, one 0.6 outside does not.
        constexpr float kSlack = 0.5f;
        return i_Inner.min.x >= i_Outer.min.x - kSlack && i_Inner.min.y >= i_Outer.min.y - kSlack &&
               i_Inner.max.x <= i_Outer.max.x + kSlack && i_Inner.max.y <= i_Outer.max.y + kSlack;
    }
};

TEST_P(UiDemoScreens, EveryPartIsOnScreenAndNoneOverlaps)
{
    const Rect panel = screen.panel->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_TRUE(inside(panel, screenRect()));
    const auto parts = screen.Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect part = parts[i]->GetScreenRect();
        EXPECT_TRUE(inside(part, panel)) << parts[i]->GetSceneObject().GetName();
        // A part collapsed to no height could pass the other checks, as it lies inside the panel
        // and covers nothing.
        EXPECT_GT(part.Size().y, 10.0f) << parts[i]->GetSceneObject().GetName();
        // Starting at i + 1 compares each pair once and never a part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(part.Overlaps(parts[j]->GetScreenRect()))
                << parts[i]->GetSceneObject().GetName() << " and " << parts[j]->GetSceneObject().GetName();
        }
    }
    // The buttons that show, as the mask cuts them.
    const Rect viewport = screen.viewport->GetScreenRect();
    int shown = 0;
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        const Rect button = rectOf(screen.buttons[i]);
        // Only the sides are checked against the view, because buttons may run past it above or
        // below and be cut by the mask.
        EXPECT_TRUE(button.min.x >= viewport.min.x && button.max.x <= viewport.max.x) << "button " << i;
        // A button that is only partly in view counts as shown.
        shown += button.Overlaps(viewport) ? 1 : 0;
        if (i + 1 < screen.buttons.size()) {
            EXPECT_FALSE(button.Overlaps(rectOf(screen.buttons[i + 1]))) << "buttons " << i << " and " << i + 1;
        }
    }
    EXPECT_GE(shown, 5);
    EXPECT_LT(shown, static_cast<int>(screen.buttons.size())) << "the list is longer than its view";
}

TEST_P(UiDemoScreens, PixelsShowTheSlicedPanelMaskTextFillHeldAndGreyed)
{
    const Rect panel = screen.panel->GetComponent<engine::RectTransform>()->GetScreenRect();
    const Color inPanel = at({panel.min.x + 0.5f * panel.Size().x, panel.max.y - 20.0f});
    EXPECT_GT(inPanel.b, inPanel.g) << "the panel's violet near its top edge";
    // Three pixels in from the corner, a rounded panel lets what lies behind it show, so the
    // colour must differ from the one sampled inside.
    const Color corner = at({panel.min.x + 3.0f, panel.max.y - 3.0f});
    EXPECT_GT(std::abs(corner.b - inPanel.b) + std::abs(corner.g - inPanel.g), 0.15f) << "its corner is rounded off";

    // Masked: the button that the view's lower edge cuts is drawn above the edge only.
    const Rect viewport = screen.viewport->GetScreenRect();
    const engine::Ref<QuillfenSDK::Button>* cut = nullptr;
    for (const auto& button : screen.buttons) {
        const Rect rect = rectOf(button);
        // The margins make sure both samples below fall within the button's own rectangle. With
        // the view's edge at 500, a button from 480 to 560 qualifies, and the samples at 520 and
        // 496 both lie on it; only the mask can keep the second from being orange.
        if (rect.min.y < viewport.min.y - 8.0f && rect.max.y > viewport.min.y + 30.0f) {
            cut = &button;
        }
    }
    ASSERT_NE(cut, nullptr) << "a button straddles the view's lower edge";
    const float x = rectOf(*cut).min.x + 40.0f;
    EXPECT_TRUE(orange(at({x, viewport.min.y + 20.0f})));
    EXPECT_FALSE(orange(at({x, viewport.min.y - 4.0f})));
    EXPECT_TRUE(orange(at({rectOf(screen.buttons[0]).min.x + 30.0f, rectOf(screen.buttons[0]).Center().y})));

    // The message wraps onto more than one line, with glyphs in its upper and lower part.
    EXPECT_GE(screen.message->GetDrawnLineCount(), 2);
    const Rect message = screen.message->GetComponent<engine::RectTransform>()->GetScreenRect();
    // Counts bright samples in a band of the message, given as fractions of its height from the
    // bottom. It reads every second pixel both ways, so 20 samples stand for roughly 80 pixels.
    const auto light = [&](float i_Low, float i_High) {
        int count = 0;
        for (float y = message.min.y + message.Size().y * i_Low; y < message.min.y + message.Size().y * i_High; y += 2.0f) {
            for (float x = message.min.x; x < message.max.x; x += 2.0f) {
                const Color c = at({x, y});
                count += c.r > 0.85f && c.g > 0.85f ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(light(0.0f, 0.5f), 20);
    EXPECT_GT(light(0.5f, 1.0f), 20);

    // The bar is filled to 13 of 20.
    const Rect bar = screen.bar->GetScreenRect();
    // 13 of 20 is 0.65 of the width, so the sample at 0.3 lies in the filled part and the one at
    // 0.9 beyond it.
    const Color filled = at({bar.min.x + 0.3f * bar.Size().x, bar.Center().y});
    const Color empty = at({bar.min.x + 0.9f * bar.Size().x, bar.Center().y});
    EXPECT_GT(filled.g, 0.8f);
    EXPECT_LT(empty.g, 0.4f);

    // Held: drawn smaller than its neighbour; locked: grey.
    const Rect held = rectOf(screen.held);
    const Rect neighbour = rectOf(screen.buttons[1]);
    EXPECT_LT(held.Size().x, 0.95f * neighbour.Size().x);
    EXPECT_TRUE(orange(at({neighbour.min.x + 6.0f, neighbour.Center().y})));
    // Uses the neighbour's left edge with the held button's height. If a button 600 wide shrinks
    // about its centre to under 570, its edge moves in by more than 15 pixels, past the 6 sampled
    // here.
    EXPECT_FALSE(orange(at({neighbour.min.x + 6.0f, held.Center().y}))) << "the held button's edge has moved in";
    // Grey has red and blue close together, whereas a colour that passes as orange has them more
    // than 0.35 apart. The lower limit on red rules out plain black.
    const Color locked = at({rectOf(screen.disabled).min.x + 30.0f, rectOf(screen.disabled).Center().y});
    EXPECT_LT(std::abs(locked.r - locked.b), 0.1f) << "greyed";
    EXPECT_GT(locked.r, 0.3f);
}

// Both tests run at each size, and each run builds and captures its own screen.
INSTANTIATE_TEST_SUITE_P(Screens, UiDemoScreens, ::testing::Values(ScreenSize{"Phone1080x2340", 1080, 2340},
                                                                   ScreenSize{"Phone1080x1920", 1080, 1920},
                                                                   ScreenSize{"Tablet1536x2048", 1536, 2048}));

} // namespace
