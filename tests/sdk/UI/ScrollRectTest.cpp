/*
 * Raises the pointer events a ScrollRect is wired to and checks where its content ends up
 * vertically. scroll() creates the content and the wired ScrollRect and must run before y(), which
 * reads that content. The drag cases share one body that presses, drags and releases, while the
 * glide tests go on to step the engine and watch the content slow down, stop or meet a limit.
 */
#include "sdk/Scripts/UI/Scroll_Rect/ScrollRect.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <functional>
#include <vector>

namespace {

using QuillfenSDK::ScrollRect;

class ScrollRects : public testsupport::EngineTest {
protected:
    QuillfenSDK::Event& down = Engine().GetAssets().Create<QuillfenSDK::Event>("down");
    QuillfenSDK::Vector2Event& drag = Engine().GetAssets().Create<QuillfenSDK::Vector2Event>("drag");
    QuillfenSDK::Event& up = Engine().GetAssets().Create<QuillfenSDK::Event>("up");
    engine::RectTransform* content = nullptr;

    ScrollRect& scroll(float i_StartY, const std::function<void(ScrollRect&)>& i_Configure)
    {
        content = &Scene().CreateObject("content").AddComponent<engine::RectTransform>();
        content->anchoredPosition = {7.0f, i_StartY};
        return testsupport::Spawn<ScrollRect>(Scene(), "scroll", [&](ScrollRect& i_Scroll) {
            i_Scroll.m_Target = content;
            i_Scroll.m_OnPointerDownEvent = down;
            i_Scroll.m_OnPointerDragDeltaEvent = drag;
            i_Scroll.m_OnPointerUpEvent = up;
            i_Configure(i_Scroll);
        });
    }
    float y() const { return content->anchoredPosition.y; }
};

struct DragCase {
    const char* name;
    float start;
    std::function<void(ScrollRect&)> configure;
    std::vector<float> drags; // vertical deltas, one report each
    float expected;
    friend void PrintTo(const DragCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class ScrollDrags : public ScrollRects, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrags, MoveTheContentWithinItsLimits)
{
    scroll(GetParam().start, GetParam().configure);
    down.Raise();
    for (float delta : GetParam().drags) {
        // The sideways 3 is there for the check on x below: content that followed both axes would
        // leave 7.
        drag.Raise({3.0f, delta});
    }
    up.Raise();
    EXPECT_FLOAT_EQ(y(), GetParam().expected);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 7.0f) << "only the vertical axis moves";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollDrags, ::testing::Values(
    DragCase{"SensitivityScalesTheDelta", 0, [](ScrollRect& s) { s.m_ScrollSensitivity = 2; }, {10}, 20},
    DragCase{"EveryReportMoves", 0, [](ScrollRect&) {}, {10, 5, -3}, 12},
    DragCase{"LowLimitStops", -480,
             [](ScrollRect& s) {
                 s.m_HasLowLimit = true;
                 s.m_LowLimit = -500;
             },
             {-40}, -500},
    DragCase{"HighLimitStops", 0,
             [](ScrollRect& s) {
                 s.m_HasHighLimit = true;
                 s.m_HighLimit = 15;
             },
             {10, 10}, 15},
    DragCase{"CrossedLimitsTheHighOneWins", 0,
             [](ScrollRect& s) {
                 // The low limit lies above the high one, so no position satisfies both; from 0
                 // the content must end at the high limit, 50.
                 s.m_HasLowLimit = s.m_HasHighLimit = true;
                 s.m_LowLimit = 100;
                 s.m_HighLimit = 50;
             },
             {}, 50},
    DragCase{"EnablingSnapsContentInside", 900,
             [](ScrollRect& s) {
                 // With no drag reports, the content must come down from 900 to 600 without being
                 // moved by the pointer.
                 s.m_HasHighLimit = true;
                 s.m_HighLimit = 600;
             },
             {}, 600}));

TEST_F(ScrollRects, GlidesOnUnscaledTimeAndStopsAfterItsVelocityDecays)
{
    ScrollRect& rect = scroll(0, [](ScrollRect& s) {
        s.m_HasInertia = true;
        // Each step of 1/60 s takes 60 / 60 = 1 off the velocity of 6 before the content moves,
        // giving moves of 5, 4, 3, 2, 1 and then 0.
        s.m_DecelerationRate = 60;
        s.m_HasLowLimit = s.m_HasHighLimit = true;
        s.m_LowLimit = -1000;
        s.m_HighLimit = 1000;
    });
    // Scaled time stands still from here on, so a glide that used it would not move at all.
    Engine().GetClock().SetTimeScale(0.0f);
    down.Raise();
    drag.Raise({0, 6});
    up.Raise();
    EXPECT_FLOAT_EQ(y(), 6);
    std::vector<float> moves;
    for (int frame = 0; frame < 12; ++frame) {
        const float before = y();
        StepSeconds(1.0f / 60.0f);
        moves.push_back(y() - before);
    }
    EXPECT_FLOAT_EQ(moves[0], 5.0f) << "slowed first, then moved";
    EXPECT_FLOAT_EQ(moves[1], 4.0f);
    EXPECT_FLOAT_EQ(moves[4], 1.0f);
    EXPECT_NEAR(moves[5], 0.0f, 1e-4f) << "stopped after 0.1 s of unscaled time, though the game is paused";
    EXPECT_FLOAT_EQ(rect.m_Velocity, 0.0f);
    EXPECT_FLOAT_EQ(y(), 6 + 5 + 4 + 3 + 2 + 1);

    drag.Raise({0, 30});
    StepSeconds(1.0f / 60.0f);
    // A velocity of 30 would need about 30 frames to run down, so only the press can explain
    // content that stays put in the next step.
    down.Raise();
    const float held = y();
    StepSeconds(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(y(), held) << "a press stops a glide at once";
}

TEST_F(ScrollRects, GlideAgainstALimitKeepsClamping)
{
    scroll(990, [](ScrollRect& s) {
        s.m_HasInertia = true;
        s.m_DecelerationRate = 60;
        s.m_HasHighLimit = true;
        s.m_HighLimit = 1000;
    });
    // 990 + 6 is 996; the first glide step of 5 would already reach 1001, so the limit has to hold
    // during the glide too.
    drag.Raise({0, 6});
    up.Raise();
    for (int frame = 0; frame < 10; ++frame) {
        StepSeconds(1.0f / 60.0f);
        EXPECT_LE(y(), 1000.0f);
    }
    EXPECT_FLOAT_EQ(y(), 1000.0f);
}

} // namespace
