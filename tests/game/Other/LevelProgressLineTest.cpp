/*
 * Tests a bar whose height is set to reach the centre of a chosen button in a level column, either
 * at once or by a tween. The fixture builds a looping column with a given number of buttons, hands
 * its views and a separate rect to the line, and logs the completion event. The tests read the
 * rect's size after direct updates, during and after tweens, and when the component is disabled
 * midway.
 */
#include "Project_Specific/Scripts/Other/LevelProgressLine.h"

#include "sdk/support/LevelMapRig.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"
#include "support/UiRig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace QuillfenSDK::BrindleLink {
namespace {

// The rig's column stacks 100-high buttons 20 apart from its bottom-left
// origin up: button i's centre is 50 + 120 i above it, in the middle of
// the 200-wide column.
class ProgressLine : public testsupport::EngineTest {
protected:
    testsupport::LevelMapRig map{Engine()};
    testsupport::CallLog log;

    LevelProgressLine& Line(int i_Buttons)
    {
        map.Column([&](LevelDataViewChain& io_Chain) {
            io_Chain.m_LoopLevels = true;
            io_Chain.m_MaxVisibleViews = i_Buttons;
        });
        // The bar starts 12 wide and 5 high, a height no test expects, so each checked height must
        // have been written by the line.
        auto& bar = testsupport::UiElement(Scene(), "line", {0.0f, 0.0f}, {12.0f, 5.0f});
        auto& line = testsupport::Spawn<LevelProgressLine>(Scene(), "progress", [&](LevelProgressLine& io_Line) {
            io_Line.m_Views = map.views;
            io_Line.m_Rect = *bar.GetComponent<engine::RectTransform>();
            io_Line.m_TweenDuration = 1.0f;
            io_Line.m_TweenEase = engine::Ease::Linear;
        });
        log.Record(line.m_OnTweenComlete, "complete");
        RunFrames(1);
        return line;
    }

    static engine::Vector2 Size(const LevelProgressLine& i_Line) { return i_Line.m_Rect->sizeDelta; }
};

TEST_F(ProgressLine, HeightReachesTheButtonAndKeepsTheWidth)
{
    LevelProgressLine& line = Line(4);
    struct Case {
        int button;
        float height;
    };
    // Indices wrap by the number of buttons: 6 in a column of 4 becomes 2, and 50 + 2 * 120 = 290.
    const Case cases[] = {
        {0, 50.0f}, // the first button's own height
        {1, 170.0f},
        {3, 410.0f},
        {4, 50.0f}, // past the column: round again
        {6, 290.0f},
    };
    for (const Case& c : cases) {
        line.UpdateLine(c.button);
        EXPECT_EQ(Size(line), engine::Vector2(12.0f, c.height)) << "button " << c.button;
    }
    // Raises the line to 410 first, so that dropping to 50 shows the call without an index took
    // effect.
    line.UpdateLine(3);
    line.UpdateLine();
    EXPECT_EQ(Size(line).y, 50.0f) << "without an index it targets the first button";
    EXPECT_THROW(line.UpdateLine(-1), std::out_of_range) << "no button stands below the current level";
    EXPECT_EQ(Size(line).y, 50.0f);
}

TEST_F(ProgressLine, SingleButtonGivesNoHeight)
{
    LevelProgressLine& line = Line(1);
    // A lone button yields 0, not the 50 of its centre, and index 5 ends the same way.
    line.UpdateLine(0);
    EXPECT_EQ(Size(line), engine::Vector2(12.0f, 0.0f));
    line.UpdateLine(5);
    EXPECT_EQ(Size(line).y, 0.0f);
}

TEST_F(ProgressLine, AnimatedUpdateGrowsAndCompletesOnce)
{
    LevelProgressLine& line = Line(4);
    line.UpdateLine(0);
    line.UpdateLineByTween(2);
    // Halfway through the 1 s linear tween from 50 to 290 the height is near 170; the loose bounds
    // allow for frame timing. The next 0.6 s passes the end, and the last 0.5 s would expose a
    // second completion.
    StepSeconds(0.5f);
    EXPECT_GT(Size(line).y, 50.0f) << "on its way";
    EXPECT_LT(Size(line).y, 290.0f) << "on its way";
    StepSeconds(0.6f);
    EXPECT_EQ(Size(line).y, 290.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"complete"});
}

TEST_F(ProgressLine, DisablingDuringAnAnimationJumpsToItsEnd)
{
    LevelProgressLine& line = Line(4);
    line.UpdateLine(0);
    line.UpdateLineByTween(1);
    StepSeconds(0.25f);
    line.UpdateLineByTween(3); // the first animation is dropped without completing
    StepSeconds(0.25f);
    EXPECT_TRUE(log.Entries().empty());
    // Disabling has to finish the running tween synchronously, since height and log are checked
    // before another step. Enabling again later must not resume or complete it a second time.
    line.SetEnabled(false);
    EXPECT_EQ(Size(line).y, 410.0f);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"complete"});
    StepSeconds(2.0f);
    line.SetEnabled(true);
    StepSeconds(0.1f);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"complete"}) << "once only";
    EXPECT_EQ(Size(line).y, 410.0f);
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
