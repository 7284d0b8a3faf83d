/*
 * Runs the whole loop of one track with spawner, mover, pointer input, linking and collecting
 * wired together by TrackLoopRig. The fixture adds counters for the end-of-track and collected
 * events. The single test advances in stages that depend on each other: it lets a chain form,
 * scripts a touch across its middle, then watches the hole close and the chain run off the end.
 */
#include "sdk/Spline_Modules/TrackLoopRig.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace QuillfenSDK {
namespace {

class TrackLoop : public testsupport::EngineTest {
protected:
    testsupport::TrackLoopRig rig{Engine()};
    int ends = 0;
    int collected = 0;

    TrackLoop()
    {
        rig.track.mover->OnObjectReachedSplineEnd.BindCall(*rig.track.mover, [this] { ++ends; });
        rig.link.collected.m_OnEventRaised.BindCall(rig.link.collected, [this](engine::Ref<TypeBase>, engine::Vector3) { ++collected; });
    }

    // Throws if the ball is not on the track, so a lost ball fails the test instead of comparing
    // as some number.
    double PathOf(const engine::Ref<engine::SceneObject>& i_Ball) const { return rig.track.PathPosition(i_Ball).value(); }
};

// Spawned balls travel a curved track; a scripted finger drags across three
// of them and lifts; they are collected, the ball in front rolls back until
// the hole is closed, and the first ball to reach the end is reported once.
TEST_F(TrackLoop, SpawnTravelLinkCollectCloseTheHoleAndReachTheEnd)
{
    RunFrames(170); // 2.83 s: spawns at 0, 0.6, ..., 2.4
    EXPECT_EQ(rig.spawned, 5);
    const auto chain = rig.Chain();
    ASSERT_EQ(chain.size(), 5u);
    const double spacing = rig.track.mover->GetSpacing();
    // Each new ball is listed one spacing behind the rearmost, so the distances match the spacing
    // whatever the spawn interval is. The tolerance covers rounding from the repeated moves.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        EXPECT_NEAR(PathOf(chain[i - 1]) - PathOf(chain[i]), spacing, 1e-9) << "tight chain at " << i;
    }

    const std::vector victims{chain[1], chain[2], chain[3]};
    const engine::Ref<engine::SceneObject> front = chain[0];
    const engine::Ref<engine::SceneObject> behind = chain[4];
    // The script sees absolute frame numbers, so step 0 is the next frame to run. The subtraction
    // is unsigned, so any earlier frame would wrap to a huge value and fall into the default case.
    const std::uint64_t start = Platform().GetFrame() + 1;
    // Evaluated when a step runs, so the finger follows balls that keep moving. No step after the
    // release uses it, as the victims are gone by then.
    auto at = [&](std::size_t i) { return rig.ScreenPointOf(*victims[i]); };
    Platform().SetTouchScript([&](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) {
        switch (i_Frame - start) {
        case 0: io_Touches.Down(0, at(0)); break;
        case 1: io_Touches.Move(0, (at(0) + at(1)) * 0.5f); break;
        case 2: io_Touches.Move(0, at(1)); break;
        case 3: io_Touches.Move(0, (at(1) + at(2)) * 0.5f); break;
        case 4: io_Touches.Move(0, at(2)); break;
        case 5: io_Touches.Up(0, at(2)); break;
        default: break;
        }
    });
    // Steps 0 to 4 leave the finger down on the third ball. The sixth frame lifts it, which
    // collects exactly the minimum of three.
    RunFrames(5);
    EXPECT_EQ(rig.link.Linked(), victims[0]->GetName() + "," + victims[1]->GetName() + "," + victims[2]->GetName());
    RunFrames(1);
    EXPECT_EQ(collected, 3);
    for (const auto& victim : victims) {
        EXPECT_FALSE(victim) << "collected balls are destroyed";
    }
    EXPECT_EQ(rig.link.linked.GetItemCount(), 0);

    const double frontAtRelease = PathOf(front);
    // One second. If a spacing were one unit, the hole of 3 extra units would close at 4 + 2 = 6
    // units a second. The front would lose 2 units in half a second and regain 1, so it is still
    // behind its old place.
    RunFrames(60);
    EXPECT_LT(PathOf(front), frontAtRelease) << "the ball in front of the hole rolled back";
    EXPECT_NEAR(PathOf(front) - PathOf(behind), spacing, 1e-9) << "and stopped one spacing in front";

    EXPECT_EQ(ends, 0);
    RunFrames(600);
    EXPECT_FALSE(front) << "the leading ball reached the end";
    EXPECT_EQ(ends, 1);
    const int onTrack = rig.track.objects.GetItemCount();
    // Spawned balls that are neither listed nor among the three collected have run off the end. At
    // least two did, yet only one report came.
    EXPECT_GE(rig.spawned - onTrack - 3, 2) << "more balls reached the end, unreported";
}

} // namespace
} // namespace QuillfenSDK
