/*
 * Checks how SplineMoverModule places, moves, shuffles and retires balls on a track. Tests in the
 * SplineMover fixture insert balls at chosen path positions, step the engine frame by frame, then
 * compare positions, published variables and logged events. A path position is a fraction of the
 * track, 0 at the start and 1 at the end, and balls waiting to enter have negative ones. Tables of
 * placements and movements run through the same fixture. The last suite builds its own long curved
 * track and compares the balls, bit for bit, with a direct evaluation of the spline.
 */
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/SceneObjectRuntimeScriptableCollectionAppender.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "sdk/support/TrackRig.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

// A straight track 8 units long with no gap, so the spacing is 1/8; at a
// frame of 1/8 s a forward speed of 1 moves 1/64 and a reverse speed of 2
// moves 1/32. All of these are exact in binary, so positions are compared
// exactly, counted in 1/64 steps.
constexpr double kStep = 1.0 / 64.0;
constexpr float kFrame = 0.125f;

class SplineMover : public testsupport::EngineTest {
protected:
    // Declared first because the references below are bound from it, and members are initialized
    // in declaration order.
    testsupport::TrackRig rig{Engine(), {testsupport::Knot(0.0f), testsupport::Knot(8.0f)}, 0.0};
    SceneObjectRuntimeScriptableCollection& objects = rig.objects;
    BoolRuntimeScriptableVariable& hasSpace = rig.hasSpace;
    FloatRuntimeScriptableVariable& furthest = rig.furthest;
    FloatScriptableVariable& forwardSpeed = rig.forwardSpeed;
    Vector2RuntimeScriptableVariable& shuffleCenter = rig.shuffleCenter;
    SplineMoverModule* mover = rig.mover;
    testsupport::CallLog log;

    // Both shuffle events are logged from the start, so comparing the whole log also proves that
    // no extra event came. A test that needs the end-of-track event records it itself.
    SplineMover()
    {
        log.Record(mover->OnShuffleTweenStart, "start");
        log.Record(mover->OnShuffleTweenCompleted, "completed");
    }

    engine::Ref<engine::SceneObject> NewBall(const std::string& i_Name) { return Scene().CreateObject(i_Name); }

    // Balls put on the track at these positions, in 1/64 steps.
    std::vector<engine::Ref<engine::SceneObject>> Place(const std::vector<int>& i_Steps)
    {
        std::vector<engine::Ref<engine::SceneObject>> balls;
        for (int steps : i_Steps) {
            balls.push_back(NewBall("ball" + std::to_string(balls.size())));
            // InsertObject takes a fraction of the track, so 32 steps become 0.5, which is x = 4
            // on the 8-unit line. It also adds the ball to `objects`, so no separate Add is
            // needed.
            mover->InsertObject(balls.back(), steps * kStep);
        }
        return balls;
    }

    // Balls that leave the list when destroyed, as the game's balls do.
    std::vector<engine::Ref<engine::SceneObject>> PlaceListed(const std::vector<int>& i_Steps)
    {
        std::vector<engine::Ref<engine::SceneObject>> balls;
        for (int steps : i_Steps) {
            balls.push_back(Scene().Build("listed" + std::to_string(balls.size()), [this](engine::SceneObject& i_Root) {
                auto& appender = i_Root.AddComponent<SceneObjectRuntimeScriptableCollectionAppender>();
                appender.Collection = objects;
                // The appender is here for removal only. If it listed the ball itself, the ball
                // would go one spacing behind the rearmost, and the InsertObject below, which
                // ignores listed balls, would not move it to its place.
                appender.AutoAppend = false;
            }));
            mover->InsertObject(balls.back(), steps * kStep);
        }
        return balls;
    }

    // Empty when the ball is not on the track. Dividing by a power of two is exact here, so
    // results can be compared with plain equality.
    std::optional<double> StepsOf(const engine::Ref<engine::SceneObject>& i_Ball) const
    {
        const auto position = rig.PathPosition(i_Ball);
        return position ? std::optional<double>(*position / kStep) : std::nullopt;
    }

    std::vector<double> StepsOf(const std::vector<engine::Ref<engine::SceneObject>>& i_Balls) const
    {
        std::vector<double> steps;
        for (const auto& ball : i_Balls) {
            // A ball that is off the track keeps its slot as -1000, a value no test expects, so
            // the comparison fails at that ball instead of shifting the ones after it.
            steps.push_back(StepsOf(ball).value_or(-1000.0));
        }
        return steps;
    }

    void Frames(int i_Count)
    {
        for (int i = 0; i < i_Count; ++i) {
            StepSeconds(kFrame);
        }
    }
};

TEST_F(SplineMover, EmptyTrackHasSpaceAndNoFurthestBall)
{
    ASSERT_EQ(mover->GetSplineLength(), 8.0);
    ASSERT_EQ(mover->GetSpacing(), 0.125);
    // Starts at a nonzero value so the check below proves that the frame wrote 0, not that nothing
    // touched the variable.
    furthest.SetValue(0.5f);
    Frames(1);
    EXPECT_TRUE(hasSpace.GetValue());
    EXPECT_EQ(furthest.GetValue(), 0.0f);
}

struct PlacementCase {
    const char* name;
    // GoogleTest finds PrintTo through the argument's type and prints the case name in failures
    // instead of the raw bytes.
    friend void PrintTo(const PlacementCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<int> inserted; // already on the track, in 1/64 steps
    int added;                 // then listed one after another
    // Holds the inserted balls in insertion order, then the added ones, matching how the test
    // builds its vector.
    std::vector<double> expected;
};

class SplineMoverPlacement : public SplineMover, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SplineMoverPlacement, NewBallsGoOneSpacingBehindTheRearmost)
{
    auto balls = Place(GetParam().inserted);
    for (int i = 0; i < GetParam().added; ++i) {
        balls.push_back(NewBall("added" + std::to_string(i)));
        // Only the list is touched here. The mover has to react to the addition at once, because
        // positions are read without a frame in between.
        objects.Add(balls.back());
    }
    EXPECT_EQ(StepsOf(balls), GetParam().expected);
}

// One spacing is 8 steps. With balls at 20 and 30 the rearmost is 20, so two more go to 12 and 4.
// With 10, 40 and 25 inserted the rearmost is 10, not the last one inserted, so the next goes to
// 2.
INSTANTIATE_TEST_SUITE_P(Cases, SplineMoverPlacement, ::testing::Values(
    PlacementCase{"FirstBallAtTheStart", {}, 1, {0}},
    PlacementCase{"FurtherBallsWaitBelowZero", {}, 3, {0, -8, -16}},
    PlacementCase{"BehindAChainThatHasMoved", {20, 30}, 2, {20, 30, 12, 4}},
    PlacementCase{"InsertKeepsTheLinksSorted", {10, 40, 25}, 1, {10, 40, 25, 2}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

struct MovementCase {
    const char* name;
    friend void PrintTo(const MovementCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<int> placed;
    // Index into `placed` of a ball taken off before the first frame, or empty to keep them all.
    std::optional<std::size_t> removed;
    int frames;
    std::vector<double> expected; // the balls left, in placing order
};

class SplineMoverMovement : public SplineMover, public ::testing::WithParamInterface<MovementCase> {};

TEST_P(SplineMoverMovement, MovesTheChain)
{
    auto balls = Place(GetParam().placed);
    if (GetParam().removed) {
        objects.Remove(balls[*GetParam().removed]);
        // The local vector drops the same ball, so the remaining entries line up with `expected`.
        balls.erase(balls.begin() + static_cast<std::ptrdiff_t>(*GetParam().removed));
    }
    Frames(GetParam().frames);
    EXPECT_EQ(StepsOf(balls), GetParam().expected);
}

// The results fit a gap measured after the ball behind has moved. From 33 and 24, the rear ball
// goes to 25 and the gap is exactly 8, so the front advances to 34. From 34 and 24 the gap is 9,
// so the front rolls back 2 towards 32 but stops at 33, one spacing in front of 25.
INSTANTIATE_TEST_SUITE_P(Cases, SplineMoverMovement, ::testing::Values(
    MovementCase{"ChainAdvancesTogether", {32, 24, 16}, {}, 3, {35, 27, 19}},
    MovementCase{"HoleExactlyOneSpacingWideIsNoHole", {33, 24}, {}, 1, {34, 25}},
    MovementCase{"WiderHoleRollsBackToExactlyOneSpacing", {34, 24}, {}, 1, {33, 25}},
    // 40 and 32 roll back 2 a frame while 16 advances 1; they meet at one spacing.
    MovementCase{"SectionInFrontOfAHoleRollsBackTogether", {40, 32, 24, 16}, 2, 3, {35, 27, 19}},
    MovementCase{"ClosedHoleAdvancesAgain", {40, 32, 24, 16}, 2, 10, {42, 34, 26}},
    MovementCase{"LosingTheLeadingBallLeavesNoHole", {40, 32, 24}, 0, 2, {34, 26}},
    MovementCase{"LosingTheRearmostBallLeavesNoHole", {40, 32, 24}, 2, 2, {42, 34}},
    MovementCase{"BallsBelowZeroKeepMoving", {0, -8, -16}, {}, 2, {2, -6, -14}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(SplineMover, HasSpaceOnceTheRearmostBallHasMovedOneSpacing)
{
    // The rearmost ball is at 7, 8 and 9 after the three frames. Space is reported from exactly 8
    // steps, one spacing, and the leading ball ends at 14 + 3 = 17.
    Place({14, 6});
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(hasSpace.GetValue());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(furthest.GetValue(), static_cast<float>(17 * kStep));
}

TEST_F(SplineMover, BallsSitOnTheSplineFacingAlongIt)
{
    const auto balls = Place({32, -8});
    const engine::Transform& middle = balls[0]->GetTransform();
    // 32 of 64 steps is half of the 8-unit track.
    EXPECT_EQ(middle.GetPosition(), engine::Vector3(4.0f, 0.0f, 0.0f));
    // Up along the direction of travel, forward away from the viewer.
    testsupport::ExpectNear(middle.GetUp(), engine::math::kRight, 1e-5f);
    testsupport::ExpectNear(middle.GetForward(), engine::math::kForward, 1e-5f);
    // A ball waiting below zero is shown at the very start of the spline, although its path
    // position stays negative.
    EXPECT_EQ(balls[1]->GetTransform().GetPosition(), engine::Vector3(0.0f));
}

TEST_F(SplineMover, InsertingAListedBallChangesNothing)
{
    const auto balls = Place({20});
    // The second position differs from the first, so a repeated insert that moved the ball would
    // show up. The count shows that it was not listed twice either.
    mover->InsertObject(balls[0], 40 * kStep);
    EXPECT_EQ(StepsOf(balls[0]), 20.0);
    EXPECT_EQ(objects.GetItemCount(), 1);
}

TEST_F(SplineMover, InsertAtABallsPlaceSharesItAndListsTheNewBall)
{
    const auto balls = Place({30, 22});
    double position = 0.0;
    // Taking the position from the mover and passing it straight back gives a true tie, with no
    // rounding between the two balls.
    ASSERT_TRUE(mover->GetObjectPathPosition(balls[1], position));
    const auto inserted = NewBall("special");
    mover->InsertObject(inserted, position);
    EXPECT_EQ(StepsOf(inserted), 22.0);
    EXPECT_EQ(inserted->GetTransform().GetPosition(), balls[1]->GetTransform().GetPosition());
    EXPECT_EQ(objects.Items.back(), inserted);

    // Once the old ball leaves, the chain moves on as one.
    objects.Remove(balls[1]);
    // With the old ball gone, 30 and 22 are exactly one spacing apart, so there is no hole and
    // both advance one step.
    Frames(1);
    EXPECT_EQ(StepsOf(std::vector{balls[0], inserted}), (std::vector<double>{31, 23}));
}

TEST_F(SplineMover, UnlistedBallHasNoPathPosition)
{
    // A nonzero start value shows that a failed lookup resets the output to 0. The ball exists in
    // the scene but was never added to the list.
    double position = 5.0;
    EXPECT_FALSE(mover->GetObjectPathPosition(NewBall("stray"), position));
    EXPECT_EQ(position, 0.0);
}

TEST_F(SplineMover, HaltedChainStaysWhereItIs)
{
    const auto balls = Place({20});
    mover->EnableMovement(false);
    // Time spent halted is not made up later: after two halted frames, one moving frame advances
    // the ball by a single step.
    Frames(2);
    EXPECT_EQ(StepsOf(balls[0]), 20.0);
    mover->EnableMovement(true);
    Frames(1);
    EXPECT_EQ(StepsOf(balls[0]), 21.0);
}

TEST_F(SplineMover, ClearingTheListDropsEveryLink)
{
    const auto balls = Place({20, 12});
    // Clearing the list does not destroy the balls, so the missing position shows that the mover
    // dropped its links, and did so before the next frame.
    objects.Clear();
    EXPECT_EQ(StepsOf(balls[0]), std::nullopt);
    Frames(1);
    EXPECT_TRUE(hasSpace.GetValue());
}

TEST_F(SplineMover, FirstBallAtTheEndIsReportedOncePerBuild)
{
    log.Record(mover->OnObjectReachedSplineEnd, "end");
    forwardSpeed.m_Value = 4.0f; // 4 steps a frame: 61 would pass the end, and lands on it
    // These balls need the appender, since the mover destroys them at the end and the item counts
    // below rely on destroyed balls leaving the list.
    const auto balls = PlaceListed({61, 53, 45});

    Frames(1);
    EXPECT_FALSE(balls[0]) << "destroyed at the end of the frame";
    EXPECT_EQ(objects.GetItemCount(), 2);
    EXPECT_EQ(furthest.GetValue(), 1.0f);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"end"}));

    // After the first frame the others are at 57 and 49. The second ball goes to 61 and then stops
    // at the end, while the third reaches 61 in the last of these frames.
    Frames(3);
    EXPECT_FALSE(balls[1]);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"end"})) << "a second ball is destroyed without a report";

    // A new build arms the report again.
    mover->GetSceneObject().SetActive(false);
    mover->GetSceneObject().SetActive(true);
    Frames(2);
    EXPECT_FALSE(balls[2]);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"end", "end"}));
    EXPECT_EQ(objects.GetItemCount(), 0);
}

TEST_F(SplineMover, ShuffleOfOneBallCompletesAtTheNextUpdate)
{
    const auto balls = Place({20});
    mover->ShufflePositions();
    // Completion never comes inside the call, so it can be subscribed to afterwards.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"start"}));
    EXPECT_FALSE(mover->IsMovementEnabled());

    // The frame that completes the shuffle turns movement back on but does not move the chain, so
    // the ball is still at 20 and first advances in the frame after.
    Frames(1);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"start", "completed"}));
    EXPECT_TRUE(mover->IsMovementEnabled());
    EXPECT_EQ(StepsOf(balls[0]), 20.0);
    Frames(1);
    EXPECT_EQ(StepsOf(balls[0]), 21.0);
}

TEST_F(SplineMover, ShuffleSwapsEveryPlaceButTheLeadingOne)
{
    const auto balls = Place({40, 32, 24, 16, 8});
    std::vector<double> atCompletion;
    // Positions are captured inside the event because the chain may already have moved on by the
    // time the frames below have run.
    mover->OnShuffleTweenCompleted.BindCall(log, [&] { atCompletion = StepsOf(balls); });
    mover->ShufflePositions();
    // The mean of the five places is 24 steps, and 24/64 of 8 units is 3.
    EXPECT_EQ(shuffleCenter.GetValue(), engine::Vector2(3.0f, 0.0f));

    Frames(2);
    EXPECT_EQ(StepsOf(balls), (std::vector<double>{40, 32, 24, 16, 8})); // halted meanwhile
    Frames(8);
    ASSERT_EQ(log.Entries(), (std::vector<std::string>{"start", "completed"}));
    ASSERT_EQ(atCompletion.size(), 5u);
    EXPECT_EQ(atCompletion[0], 40.0);
    std::vector<double> others(atCompletion.begin() + 1, atCompletion.end());
    // The test does not depend on which ball got which place. Sorting leaves the claim that the
    // four places behind the leader were handed out once each.
    std::ranges::sort(others);
    EXPECT_EQ(others, (std::vector<double>{8, 16, 24, 32}));

    // The movement after completion puts every ball back on the spline.
    for (const auto& ball : balls) {
        EXPECT_EQ(ball->GetTransform().GetPosition(), engine::Vector3(8.0f * static_cast<float>(*StepsOf(ball) * kStep), 0.0f, 0.0f))
            << ball->GetName();
    }
}

TEST_F(SplineMover, ShuffleIgnoredWhileRunningOrWithoutBalls)
{
    // With no balls the call must not halt movement, because no completion would follow to turn it
    // back on.
    mover->ShufflePositions();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(mover->IsMovementEnabled());

    Place({40, 32, 24});
    mover->ShufflePositions();
    Frames(1);
    // This call falls inside the running shuffle. Had it been queued or restarted, the log would
    // hold a second start.
    mover->ShufflePositions();
    Frames(10);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"start", "completed"}));
}

TEST_F(SplineMover, DisablingDuringAShuffleDropsItAndStaysHalted)
{
    const auto balls = Place({40, 32, 24});
    mover->ShufflePositions();
    Frames(1);
    mover->GetSceneObject().SetActive(false);
    mover->GetSceneObject().SetActive(true);
    // Ten frames are enough for an undisturbed shuffle to complete, as the swap test shows. Here
    // no completion comes, so nothing turns movement back on and the places stay unswapped.
    Frames(10);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"start"}));
    EXPECT_FALSE(mover->IsMovementEnabled());
    EXPECT_EQ(StepsOf(balls), (std::vector<double>{40, 32, 24}));
}

TEST_F(SplineMover, BallLeavingDuringAShuffleIsSkipped)
{
    const auto balls = Place({40, 32, 24, 16});
    std::optional<double> leaderAtCompletion;
    mover->OnShuffleTweenCompleted.BindCall(log, [&] { leaderAtCompletion = StepsOf(balls[0]); });
    mover->ShufflePositions();
    Frames(1);
    // Balls made by NewBall carry no appender, so destroying one would not take it off the list.
    // It has to be removed by hand first.
    objects.Remove(balls[2]);
    Scene().Destroy(*balls[2]);
    Frames(10);
    ASSERT_EQ(log.Entries(), (std::vector<std::string>{"start", "completed"}));
    EXPECT_EQ(objects.GetItemCount(), 3);
    EXPECT_EQ(leaderAtCompletion, 40.0);
    // Where these two end up depends on the shuffle, so only their being on the track is checked.
    EXPECT_TRUE(StepsOf(balls[1]) && StepsOf(balls[3]));
}

// Each ball sits exactly (to the bit) where the spline and the look rotation
// put its path position, one ball at a time, however the frame placed them:
// chains longer than one batch, holes rolling back, balls waiting below the
// start, a destroyed ball left in the list, the leader reaching the end, on
// a flat track (turns about z) and a raised one (full look rotations).
struct TrackCase {
    const char* name;
    float rise; // z of every other knot
};

// A value's bits, so equal means equal to the bit (signs of zero too).
template <class T>
std::array<std::uint32_t, sizeof(T) / 4> bits(const T& i_Value)
{
    // bit_cast needs a trivially copyable type of matching size, so a type whose size is not a
    // multiple of four bytes does not compile here.
    return std::bit_cast<std::array<std::uint32_t, sizeof(T) / 4>>(i_Value);
}

class SplineMoverPlacesLikeOneByOne : public testsupport::EngineTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(SplineMoverPlacesLikeOneByOne, EveryBallAfterEachFrame)
{
    std::vector<engine::SplineKnot> knots;
    for (int i = 0; i <= 40; ++i) {
        const float z = i % 2 == 1 ? GetParam().rise : 0.0f;
        knots.push_back({{3.0f * float(i), 4.0f * std::sin(0.7f * float(i)), z}, std::nullopt});
    }
    testsupport::TrackRig rig{Engine(), std::move(knots)};
    rig.forwardSpeed.m_Value = 5.0f;
    rig.reverseSpeed.m_Value = 7.0f;
    const engine::Spline spline = rig.container->GetSpline();
    std::vector<engine::Ref<engine::SceneObject>> balls;
    // The leader has a thousandth of the track left, so it gets to the end within the ten frames
    // even though closing the gaps first rolls it back.
    double place = 0.999;
    for (int i = 0; i < 330; ++i) {
        balls.push_back(Scene().CreateObject("ball"));
        rig.mover->InsertObject(balls.back(), place);
        // Two gaps a little wide: each closes in a frame.
        place -= rig.mover->GetSpacing() * (i == 20 || i == 90 ? 1.3 : 1.0);
    }
    // Destroyed balls left in the list: one before the first frame, one on the way.
    Scene().Destroy(*balls[150]);
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 4) {
            Scene().Destroy(*balls[200]);
        }
        StepSeconds(0.05f);
        for (const auto& ball : balls) {
            const auto pathPosition = rig.PathPosition(ball);
            // Destroyed balls and balls without a path position have no pose to compare.
            if (!ball || !pathPosition) {
                continue;
            }
            engine::Vector3 position, tangent, up;
            // The position is narrowed to float before evaluating. The match to the bit depends on
            // this, so the reference calculation must keep its order and its precision.
            spline.Evaluate(static_cast<float>(*pathPosition), position, tangent, up);
            // Forward is the reverse of the spline's up, and up is the tangent, so a ball's up
            // axis points along its travel.
            const engine::Quaternion rotation = engine::math::LookRotation(-up, tangent);
            const engine::Transform& transform = ball->GetTransform();
            ASSERT_EQ(bits(transform.GetLocalPosition()), bits(position)) << "frame " << frame << " at " << *pathPosition;
            ASSERT_EQ(bits(transform.GetLocalRotation()), bits(rotation)) << "frame " << frame << " at " << *pathPosition;
        }
    }
    EXPECT_FALSE(balls[0]) << "the leader reached the end";
}

INSTANTIATE_TEST_SUITE_P(Tracks, SplineMoverPlacesLikeOneByOne,
                         ::testing::Values(TrackCase{"Flat", 0.0f}, TrackCase{"Raised", 1.5f}),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

} // namespace
} // namespace QuillfenSDK
