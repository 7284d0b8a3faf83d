/*
 * Feeds a touch tracker raw finger events and checks the phases that come back, where one Commit
 * stands for one frame. Down, Move, Up and Cancel only note what happened; Commit turns it into
 * the touches of that frame, so where it falls between the other calls decides the result. Each
 * test has its own tracker.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;

std::vector<TouchPhase> phases(const std::vector<engine::Touch>& i_Touches)
{
    std::vector<TouchPhase> result;
    for (const auto& t : i_Touches) {
        result.push_back(t.phase);
    }
    return result;
}

TEST(TouchTrackerTest, PressHoldMoveLift)
{
    engine::TouchTracker tracker;
    tracker.Down(0, {10, 10});
    EXPECT_EQ(phases(tracker.Commit()), (std::vector{TouchPhase::Began}));
    EXPECT_EQ(phases(tracker.Commit()), (std::vector{TouchPhase::Stationary}));
    tracker.Move(0, {15, 12});
    auto moved = tracker.Commit();
    EXPECT_EQ(phases(moved), (std::vector{TouchPhase::Moved}));
    // The delta spans the two commits: (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(moved[0].deltaPosition, engine::Vector2(5, 2));
    tracker.Up(0, {15, 12});
    EXPECT_EQ(phases(tracker.Commit()), (std::vector{TouchPhase::Ended}));
    EXPECT_TRUE(tracker.Commit().empty());
}

TEST(TouchTrackerTest, TapWithinOneFrameBeginsThenEnds)
{
    engine::TouchTracker tracker;
    tracker.Down(3, {1, 1});
    tracker.Up(3, {1, 1});
    EXPECT_EQ(phases(tracker.Commit()), (std::vector{TouchPhase::Began}));
    // The lift is held back for one commit, so a frame that looks once still sees both phases.
    EXPECT_EQ(phases(tracker.Commit()), (std::vector{TouchPhase::Ended}));
    EXPECT_TRUE(tracker.Commit().empty());
}

TEST(TouchTrackerTest, TwoFingersKeepTheirOrderAndCancel)
{
    engine::TouchTracker tracker;
    tracker.Down(0, {1, 1});
    tracker.Commit();
    tracker.Down(1, {5, 5});
    auto both = tracker.Commit();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].fingerId, 0);
    EXPECT_EQ(both[1].phase, TouchPhase::Began);
    tracker.Cancel(0);
    EXPECT_EQ(phases(tracker.Commit()), (std::vector{TouchPhase::Canceled, TouchPhase::Stationary}));
    // A cancelled touch is reported once and then dropped, which moves finger 1 to the front.
    EXPECT_EQ(tracker.Commit().front().fingerId, 1);
}

} // namespace
