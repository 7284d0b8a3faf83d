/*
 * Checks when routines started on a component go on after a wait, and what ends them early. The
 * Runner's routines push a number into marks as they pass each stage, so after stepping the engine
 * a test can read from it which stages ran and in what order.
 */
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Runner final : public engine::Component {
public:
    std::vector<int> marks;

    engine::Routine RealTime()
    {
        marks.push_back(0);
        co_await engine::WaitForSecondsRealtime{0.5f};
        marks.push_back(1);
    }
    engine::Routine GameTime()
    {
        co_await engine::WaitForSeconds{0.5f};
        marks.push_back(2);
    }
    engine::Routine Child()
    {
        co_await engine::WaitForNextFrame{};
        marks.push_back(10);
    }
    engine::Routine Parent()
    {
        co_await Child();
        marks.push_back(11);
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    Runner& runner() { return Scene().CreateObject("runner").AddComponent<Runner>(); }
};

TEST_F(RoutineTest, RealTimeWaitsRunWhileTheClockIsPaused)
{
    Runner& r = runner();
    Engine().GetClock().SetTimeScale(0.0f);
    r.StartRoutine(r.RealTime());
    r.StartRoutine(r.GameTime());
    EXPECT_EQ(r.marks, (std::vector<int>{0})) << "a routine runs up to its first wait at once";
    // 40 steps of 0.02 make 0.8 seconds, past both waits of 0.5, yet only the real-time one ends
    // at time scale 0.
    for (int i = 0; i < 40; ++i) {
        StepSeconds(0.02f);
    }
    EXPECT_EQ(r.marks, (std::vector<int>{0, 1})) << "the game-time wait is held by the paused clock";
    Engine().GetClock().SetTimeScale(1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(r.marks, (std::vector<int>{0, 1, 2}));
}

TEST_F(RoutineTest, NestedRoutineFinishesBeforeItsParentGoesOn)
{
    Runner& r = runner();
    r.StartRoutine(r.Parent());
    EXPECT_TRUE(r.marks.empty());
    // One step is enough for both: the child's wait ends, and the parent goes on in that same step
    // without waiting for another frame.
    StepSeconds(0.016f);
    EXPECT_EQ(r.marks, (std::vector<int>{10, 11}));
}

TEST_F(RoutineTest, StopAllAndDisableEndRoutines)
{
    Runner& r = runner();
    r.StartRoutine(r.GameTime());
    r.StopAllRoutines();
    // Twice the wait in GameTime, so a routine still running would have left its 2.
    StepSeconds(1.0f);
    EXPECT_TRUE(r.marks.empty());

    r.StartRoutine(r.GameTime());
    r.SetEnabled(false);
    // Enabling again must not revive the routine that disabling ended.
    r.SetEnabled(true);
    StepSeconds(1.0f);
    EXPECT_TRUE(r.marks.empty()) << "disabling a component stops its routines";
    r.SetEnabled(false);
    // The component is disabled here, and starting a routine on it is refused with an exception.
    EXPECT_THROW(r.StartRoutine(r.GameTime()), std::logic_error);
}

} // namespace
