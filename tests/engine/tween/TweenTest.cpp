/*
 * Checks single tweens: the values they write over time, their callbacks, and when their handles
 * go inactive. A test starts tweens on scene transforms or plain floats, advances the engine in
 * fixed steps and compares the result with values worked out from the ease. Many tests aim at
 * moments where a tween is disturbed, by a kill from a callback, a destroyed owner, a changed
 * setting or an engine restart. Others hold the in-place and the setter way of writing a float to
 * the same results. Getters and setters capture test locals by reference, so those locals must
 * outlive the steps.
 */
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Vector3;
namespace tween = engine::tween;

class TweenTest : public testsupport::EngineTest {
protected:
    // Makes a new object at each call, even under the same name.
    engine::Transform& object(const char* i_Name = "tweened")
    {
        return Scene().CreateObject(i_Name).GetTransform();
    }
    // A quarter second is exact in binary, so repeated steps add up without rounding and a tween
    // ends on the step one expects.
    void steps(int i_Count, float i_Seconds = 0.25f)
    {
        for (int i = 0; i < i_Count; ++i) {
            StepSeconds(i_Seconds);
        }
    }
};

using testsupport::ExpectNear;

TEST_F(TweenTest, PropertiesReachTheirTargetsThroughTheEase)
{
    auto& t = object();
    t.SetLocalPosition({1, 0, 0});
    float number = 2.0f;
    engine::Color color = engine::Color::Black();

    // At half time the linear tweens are half way, 1 to 3 giving 2, while OutQuad is already at
    // 0.75 and puts the scale at 1.75.
    tween::MoveLocalPosition(t, {3, 0, 0}, 1.0f).SetEase(Ease::Linear);
    tween::ScaleLocal(t, {2, 2, 2}, 1.0f); // default ease: OutQuad
    tween::FloatTo([&] { return number; }, [&](float v) { number = v; }, 4.0f, 1.0f).SetEase(Ease::Linear);
    tween::ColorTo([&] { return color; }, [&](const engine::Color& c) { color = c; }, engine::Color::White(), 1.0f)
        .SetEase(Ease::Linear);

    steps(2); // 0.5 s
    ExpectNear(t.GetLocalPosition(), {2, 0, 0});
    ExpectNear(t.GetLocalScale(), Vector3(1.75f));
    EXPECT_NEAR(number, 3.0f, 1e-4f);
    EXPECT_NEAR(color.g, 0.5f, 1e-4f);
    EXPECT_TRUE(tween::IsTweening(t));

    // Goes to 1.25 s, past the end, where the values must stay on their targets.
    steps(3);
    ExpectNear(t.GetLocalPosition(), {3, 0, 0});
    ExpectNear(t.GetLocalScale(), Vector3(2.0f));
    EXPECT_EQ(color, engine::Color::White());
    EXPECT_FALSE(tween::IsTweening(t));
}

TEST_F(TweenTest, WorldPositionRotationAndJump)
{
    auto& parent = object("parent");
    // The offset parent tells world from local space: a world x of 0 is a local x of -10 for the
    // child.
    parent.SetPosition({10, 0, 0});
    auto& child = Scene().CreateObject("child", &parent.GetSceneObject()).GetTransform();
    const engine::Quaternion turned = engine::math::Euler({0, 0, 90});

    tween::MovePosition(child, {0, 5, 0}, 1.0f);
    tween::Rotate(child, turned, 1.0f);
    auto& jumper = object("jumper");
    float highest = 0.0f;
    // The highest point is gathered in a callback because the jump is back at height 0 when it
    // ends.
    tween::Jump(jumper, {4, 0, 0}, 2.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, jumper.GetPosition().y);
    });
    steps(2);
    EXPECT_NEAR(jumper.GetPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(jumper.GetPosition().y, 2.0f, 1e-4f); // the top of the hop at half time
    steps(2);
    ExpectNear(child.GetPosition(), {0, 5, 0});
    ExpectNear(child.GetLocalPosition(), {-10, 5, 0});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(child.GetRotation(), turned)), 1.0f, 1e-5f);
    ExpectNear(jumper.GetPosition(), {4, 0, 0});
    EXPECT_NEAR(highest, 2.0f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStartsAndRelativeAddsToIt)
{
    auto& t = object();
    // The start value is read when the delay ends, not when the tween is made: the object stands
    // at 5 by then, and the relative target becomes 5 + 1 = 6.
    tween::MoveLocalPosition(t, {1, 0, 0}, 1.0f).SetDelay(0.5f).SetRelative().SetEase(Ease::Linear);
    steps(1);
    t.SetLocalPosition({5, 0, 0}); // moved during the delay
    steps(1);                      // 0.5 s: starts now, from 5
    ExpectNear(t.GetLocalPosition(), {5, 0, 0});
    // The tween ends at 1.5 s, its delay of 0.5 plus its duration of 1.
    steps(4);
    ExpectNear(t.GetLocalPosition(), {6, 0, 0});
}

TEST_F(TweenTest, SnappingRoundsWrittenValues)
{
    auto& t = object();
    tween::MoveLocalPosition(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetSnapping(true);
    // A third of the way to 10 is 3.3, which is written as 3.
    StepSeconds(0.33f);
    EXPECT_EQ(t.GetLocalPosition().x, 3.0f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo)
{
    struct LoopCase {
        engine::LoopType type;
        std::vector<float> expected; // after each 0.25 s step of a 0.5 s tween from 0 to 1
    };
    const std::vector<LoopCase> cases = {
        {engine::LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
        {engine::LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        float value = 0.0f;
        bool completed = false;
        auto handle = tween::FloatTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(2, c.type)
                          .OnComplete([&] { completed = true; });
        // The duration covers both loops, 2 * 0.5.
        EXPECT_DOUBLE_EQ(handle.GetDuration(), 1.0);
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            StepSeconds(0.25f);
            seen.push_back(value);
        }
        // Restart loop 2 starts at 0 again: at exactly 0.5 s the first loop's end
        // is passed and the second loop's start is shown.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i], c.expected[i], 1e-5f) << i;
        }
        EXPECT_TRUE(completed);
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled)
{
    float value = 0.0f;
    auto handle = tween::FloatTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo);
    steps(4 * 7 + 2); // 7.5 s: the eighth half-cycle, going down
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Elapsed time runs on across loops and does not start again with each.
    EXPECT_DOUBLE_EQ(handle.GetElapsed(), 7.5);
    EXPECT_TRUE(handle.IsActive());
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
}

// Completing an endless tween ends the loop it is in: the value lands on
// that loop's end, not on the start of the next.
TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsRunningLoop)
{
    struct EndlessCase {
        engine::LoopType type;
        int quarterSteps; // played before the completion
        float expected;
    };
    // Ten steps are 2.5 s, in the third loop, which runs forward for either type and ends at 1.
    // Six steps are 1.5 s, in the second loop, which a yoyo plays backwards to 0.
    for (const auto& c : {EndlessCase{engine::LoopType::Restart, 10, 1.0f}, EndlessCase{engine::LoopType::Yoyo, 10, 1.0f},
                          EndlessCase{engine::LoopType::Yoyo, 6, 0.0f}}) {
        SCOPED_TRACE(c.quarterSteps);
        float value = 0.0f;
        int completions = 0;
        auto handle = tween::FloatTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, c.type)
                          .OnComplete([&] { ++completions; });
        steps(c.quarterSteps);
        // Completes within the call, with no further update needed.
        handle.Complete();
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompletion)
{
    struct KillCase {
        bool complete;
        float expected;
        int completions;
    };
    // Killed half way, the value stays at 0.5; killed with completion, it jumps to 1 and the
    // completion callback runs once.
    for (const auto& c : {KillCase{false, 0.5f, 0}, KillCase{true, 1.0f, 1}}) {
        auto& t = object();
        int completions = 0;
        int kills = 0;
        auto handle = tween::MoveLocalPosition(t, {1, 0, 0}, 1.0f)
                          .SetEase(Ease::Linear)
                          .OnComplete([&] { ++completions; })
                          .OnKill([&] { ++kills; });
        steps(2);
        handle.Kill(c.complete);
        EXPECT_NEAR(t.GetLocalPosition().x, c.expected, 1e-5f);
        EXPECT_FALSE(handle.IsActive());
        // Runs past the tween's normal end, to show that nothing writes to the object after the
        // kill.
        steps(4);
        EXPECT_NEAR(t.GetLocalPosition().x, c.expected, 1e-5f);
        EXPECT_EQ(completions, c.completions);
        // The kill callback runs once either way, with or without completion.
        EXPECT_EQ(kills, 1);
        handle.Kill(true); // an inactive handle does nothing
        EXPECT_EQ(completions, c.completions);
    }
}

// A tween under way with nothing special about it takes the update's short
// path; whatever its handle changes, or its setter or another tween's
// callback does to it, must still take effect.
TEST_F(TweenTest, ATweenUnderWayFollowsChangesThroughItsHandle)
{
    auto& t = object();
    int updates = 0;
    auto handle = tween::MoveLocalPosition(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    steps(2);
    EXPECT_NEAR(t.GetLocalPosition().x, 0.5f, 1e-5f);
    EXPECT_DOUBLE_EQ(handle.GetElapsed(), 0.5);
    // The second loop is added at half time. The tween goes on from 0.5 s, reaches 1 at 1 s and
    // runs back to 0 at 2 s.
    handle.SetLoops(2, engine::LoopType::Yoyo).OnUpdate([&] { ++updates; });
    EXPECT_DOUBLE_EQ(handle.GetElapsed(), 0.5);
    steps(2);
    EXPECT_NEAR(t.GetLocalPosition().x, 1.0f, 1e-5f);
    EXPECT_DOUBLE_EQ(handle.GetElapsed(), 1.0);
    // Counts the two steps since the callback was set, not those before it.
    EXPECT_EQ(updates, 2);
    steps(2);
    EXPECT_NEAR(t.GetLocalPosition().x, 0.5f, 1e-5f);
    steps(2);
    EXPECT_NEAR(t.GetLocalPosition().x, 0.0f, 1e-5f);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, KillsFromInsideAnUpdateReachTweensUnderWay)
{
    // A setter that kills its own tween: the value stays written, the tween
    // goes once.
    float value = 0.0f;
    int kills = 0;
    // Declared ahead of the tween so that the setter can capture the handle; it is assigned before
    // the first step calls the setter.
    engine::Tween self;
    self = tween::FloatTo([&] { return value; },
                          [&](float i_Value) {
                              value = i_Value;
                              // The first step writes 0.25 and passes; the second writes 0.5 and
                              // kills the tween from inside its own write.
                              if (i_Value >= 0.5f) {
                                  self.Kill();
                              }
                          },
                          1.0f, 1.0f)
               .SetEase(Ease::Linear)
               .OnKill([&] { ++kills; });

    // Another tween's callback counts the tweens of a target it kills; the
    // tween made before that target's has gone, so the update has moved
    // the target's entry up when the callback runs.
    auto& gone = object("gone");
    auto& target = object("target");
    auto first = tween::MoveLocalPosition(gone, {1, 0, 0}, 1.0f);
    tween::MoveLocalPosition(target, {1, 0, 0}, 1.0f);
    // Held back for one step, so that the tweens are already under way when the kill comes.
    bool killNow = false;
    int killed = -1;
    float number = 0.0f;
    tween::FloatTo([&] { return number; }, [&](float i_Value) { number = i_Value; }, 1.0f, 1.0f).OnUpdate([&] {
        if (killNow) {
            killed = tween::KillTweensOf(target);
        }
    });

    steps(1);
    first.Kill();
    killNow = true;
    steps(1);
    // The target has exactly one tween, which must be neither missed nor counted twice.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween::IsTweening(target));
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_FALSE(self.IsActive());
    steps(2);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    // The kill from the setter reports once, and later updates do not repeat it.
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillTweensOfATargetLeavesOthersRunning)
{
    auto& a = object("a");
    auto& b = object("b");
    tween::MoveLocalPosition(a, {1, 0, 0}, 1.0f);
    tween::ScaleLocal(a, {2, 2, 2}, 1.0f);
    auto other = tween::MoveLocalPosition(b, {1, 0, 0}, 1.0f);
    steps(1);
    // Returns how many tweens were killed. The argument completes them first, so the scale lands
    // on 2 after a single step.
    EXPECT_EQ(tween::KillTweensOf(a, true), 2);
    ExpectNear(a.GetLocalScale(), Vector3(2.0f));
    EXPECT_FALSE(tween::IsTweening(a));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(tween::KillTweensOf(a), 0);
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunWhileTheGameClockStands)
{
    auto& scaled = object("scaled");
    auto& unscaled = object("unscaled");
    int calls = 0;
    tween::MoveLocalPosition(scaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    tween::MoveLocalPosition(unscaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    tween::DelayedCall(0.5f, [&] { ++calls; });
    // Delayed calls run on unscaled time unless told otherwise, so this one is put on the game
    // clock. Adding 100 tells the two apart: a total of 1 means only the unscaled call ran.
    auto gameTimeCall = tween::DelayedCall(0.5f, [&] { calls += 100; }).SetUpdate(false);
    Engine().GetClock().SetTimeScale(0.0f);
    steps(1);
    EXPECT_EQ(calls, 0);
    steps(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(unscaled.GetLocalPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(scaled.GetLocalPosition().x, 0.0f);
    // Its time has not come, as the game clock stands still, but it is still waiting.
    EXPECT_TRUE(gameTimeCall.IsActive());
}

// The update reads an owner's lifeline only once some object has been
// destroyed; one destroyed by a callback within the update counts at once,
// for the tweens after it in the same update.
TEST_F(TweenTest, AnOwnerDestroyedDuringTheUpdateStopsTheTweensAfterIt)
{
    float field = 0.0f;
    float viaSetter = 0.0f;
    float moving = 0.0f;
    auto owner = std::make_unique<engine::Object>("owner");
    // Made first, so that it is updated ahead of the two tweens that the owner belongs to. It ends
    // on the second step and destroys the owner in the middle of that update.
    tween::FloatTo(moving, 1.0f, 0.5f).OnComplete([&] { owner.reset(); });
    auto inPlace = tween::FloatTo(field, 1.0f, 2.0f, owner.get());
    auto throughSetter =
        tween::FloatTo([&] { return viaSetter; }, [&](float v) { viaSetter = v; }, 1.0f, 2.0f, owner.get());
    steps(1);
    // Taken after the first step. Both values must still be the same after the second, which shows
    // that the tweens wrote nothing once the owner was gone.
    const float before = field;
    EXPECT_GT(before, 0.0f);
    EXPECT_EQ(viaSetter, before);
    steps(1); // the first tween ends and destroys the owner
    EXPECT_EQ(owner, nullptr);
    EXPECT_FALSE(inPlace.IsActive());
    EXPECT_FALSE(throughSetter.IsActive());
    EXPECT_EQ(field, before);
    EXPECT_EQ(viaSetter, before);
}

TEST_F(TweenTest, AKilledDelayedCallNeverRuns)
{
    int calls = 0;
    auto call = tween::DelayedCall(0.25f, [&] { ++calls; });
    // Killed before the first update, so the call has not even started to wait.
    call.Kill();
    steps(4);
    EXPECT_EQ(calls, 0);
}

// A float written in place goes the update's shortest way; one written
// through a setter goes through the tween's node. Frame by frame they agree
// to the bit: across a delay (also one lengthened under way), on either
// clock, with overshooting eases, to the last frame.
TEST_F(TweenTest, AFieldTweenWritesWhatASetterTweenWrites)
{
    struct Case {
        const char* name;
        Ease ease;
        float duration;
        float delay;
        bool unscaled;
        bool owned;
        float laterDelay; // set at the fifth frame when above 0
    };
    const Case cases[] = {
        {"linear", Ease::Linear, 1.0f, 0.0f, false, false, 0.0f},
        {"sine, owned", Ease::InOutSine, 0.7f, 0.0f, false, true, 0.0f},
        {"back, delayed", Ease::OutBack, 0.9f, 0.3f, false, true, 0.0f},
        {"elastic, unscaled", Ease::OutElastic, 1.3f, 0.1f, true, false, 0.0f},
        {"default ease, delayed, unscaled", Ease::Unset, 0.5f, 0.45f, true, true, 0.0f},
        {"delay lengthened under way", Ease::InQuad, 0.6f, 0.0f, false, true, 0.5f},
    };
    // At half speed the two clocks drift apart, so a tween that follows the wrong one takes a
    // different time.
    Engine().GetClock().SetTimeScale(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object* owner = c.owned ? &Scene().CreateObject("owner") : nullptr;
        float field = 0.25f;
        float viaSetter = 0.25f;
        bool fieldDone = false;
        bool setterDone = false;
        auto inPlace = tween::FloatTo(field, 2.0f, c.duration, owner);
        auto throughSetter = tween::FloatTo([&] { return viaSetter; }, [&](float v) { viaSetter = v; }, 2.0f,
                                            c.duration, owner);
        inPlace.SetEase(c.ease).SetDelay(c.delay).SetUpdate(c.unscaled).OnComplete([&] { fieldDone = true; });
        throughSetter.SetEase(c.ease).SetDelay(c.delay).SetUpdate(c.unscaled).OnComplete([&] { setterDone = true; });
        // The limit stops a tween that never ends. 200 frames are about 5 s; the slowest row, 0.9
        // s after a delay of 0.3 s at half speed, needs about 2.4 s.
        for (int frame = 0; frame < 200 && !(fieldDone && setterDone); ++frame) {
            if (frame == 5 && c.laterDelay > 0.0f) {
                // Both tweens are changed between the same two frames, otherwise they could not be
                // compared.
                inPlace.SetDelay(c.laterDelay);
                throughSetter.SetDelay(c.laterDelay);
            }
            // Frame lengths vary from about 22 to 28 ms, so delays and ends fall inside frames and
            // not neatly on their edges.
            StepSeconds(1.0f / 45.0f + 0.001f * float(frame % 7));
            // Compared exactly on purpose: even a last-bit difference between the two ways of
            // writing is a failure.
            ASSERT_EQ(field, viaSetter) << "frame " << frame;
            ASSERT_EQ(fieldDone, setterDone) << "frame " << frame;
            ASSERT_EQ(inPlace.GetElapsed(), throughSetter.GetElapsed()) << "frame " << frame;
        }
        EXPECT_TRUE(fieldDone);
        // The last write is the target itself, with no rounding left over from the ease.
        EXPECT_EQ(field, 2.0f);
    }
}

TEST_F(TweenTest, ATweenOfADestroyedObjectStopsWithoutCompleting)
{
    auto& t = object();
    int completions = 0;
    int kills = 0;
    auto handle = tween::MoveLocalPosition(t, {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] {
        ++kills;
    });
    float number = 0.0f;
    auto owned = tween::FloatTo([&] { return number; }, [&](float v) { number = v; }, 1.0f, 1.0f, &t.GetSceneObject());
    float field = 0.0f; // outlives its owner here, so the test can look at it
    auto fieldOwned = tween::FloatTo(field, 1.0f, 1.0f, &t.GetSceneObject());
    steps(1);
    Scene().Destroy(t.GetSceneObject());
    steps(1); // destroyed at the end of this frame
    // Read only after the frame that destroys the object, since the tweens may still write during
    // it.
    const float frozen = number;
    const float frozenField = field;
    steps(4);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(fieldOwned.IsActive());
    EXPECT_EQ(completions, 0);
    // Losing the target counts as a kill and not as a completion.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(number, frozen);
    EXPECT_EQ(field, frozenField);
}

TEST_F(TweenTest, ShakesAndPunchesStayWithinTheirStrengthAndEndWhereTheyBegan)
{
    auto& shaken = object("shaken");
    shaken.SetPosition({1, 1, 0});
    auto& punched = object("punched");
    float furthestShake = 0.0f;
    float largestScale = 1.0f;
    float smallestScale = 1.0f;
    // The strength along z is 0, so z must stay exactly 0 throughout.
    tween::ShakePosition(shaken, 1.0f, {0.5f, 0.5f, 0.0f}, 20.0f, 90.0f).SetEase(Ease::Linear).OnUpdate([&] {
        furthestShake = std::max(furthestShake, glm::length(shaken.GetPosition() - Vector3(1, 1, 0)));
        EXPECT_EQ(shaken.GetPosition().z, 0.0f);
    });
    tween::PunchScale(punched, {0.5f, 0.5f, 0.5f}, 1.0f, 2.0f, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        largestScale = std::max(largestScale, punched.GetLocalScale().x);
        smallestScale = std::min(smallestScale, punched.GetLocalScale().x);
    });
    steps(100, 0.01f);
    // 0.01 is not exact in binary, so a hundred steps may fall just short of 1 s; one more takes
    // the tweens past their end.
    steps(1, 0.01f);
    ExpectNear(shaken.GetPosition(), {1, 1, 0});
    ExpectNear(punched.GetLocalScale(), Vector3(1.0f));
    EXPECT_GT(furthestShake, 0.1f);
    // With 0.5 on both x and y, the furthest point is the corner, 0.5 * sqrt(2) or about 0.71
    // away.
    EXPECT_LE(furthestShake, 0.5f * std::sqrt(2.0f) + 1e-4f);
    // The punch must reach more than half its strength of 0.5 and never exceed it.
    EXPECT_GT(largestScale, 1.25f);
    EXPECT_LE(largestScale, 1.5f);
    EXPECT_LT(smallestScale, 1.0f);            // swings back past the start ...
    EXPECT_GT(smallestScale, 1.0f - 0.5f * 0.5f); // ... by at most the elasticity
}

TEST_F(TweenTest, PoolSlotsAreReusedAndOldHandlesStayInactive)
{
    tween::SetCapacity(50, 10);
    auto& system = Engine().GetSystem<engine::TweenSystem>();
    // The two capacities share one pool: 50 + 10 slots.
    EXPECT_GE(system.GetPoolSize(), 60u);
    float number = 0.0f;
    auto first = tween::FloatTo([&] { return number; }, [&](float v) { number = v; }, 1.0f, 0.25f);
    steps(1);
    EXPECT_FALSE(first.IsActive());
    const std::size_t poolSize = system.GetPoolSize();
    for (int i = 0; i < 100; ++i) {
        tween::FloatTo([&] { return number; }, [&](float v) { number = v; }, 1.0f, 1.0f);
    }
    // Its slot is free for one of the new tweens, and the old handle must not take that tween for
    // its own.
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(system.GetActiveCount(), 100u);
    // A hundred running tweens need a slot each, so the pool has to grow when it starts out
    // smaller.
    EXPECT_GE(system.GetPoolSize(), std::max<std::size_t>(poolSize, 100u));
}

TEST_F(TweenTest, HandlesFromAnEarlierEngineAreInactive)
{
    float number = 0.0f;
    auto handle = tween::FloatTo([&] { return number; }, [&](float v) { number = v; }, 1.0f, 1.0f);
    Restart();
    // The new engine's first tween may land where the old one was, so the old handle has to notice
    // the change of engine.
    tween::FloatTo([&] { return number; }, [&](float v) { number = v; }, 1.0f, 1.0f);
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);
    // No step has been taken, so 1 here would mean that the old handle completed a tween.
    EXPECT_EQ(number, 0.0f);
}

} // namespace
