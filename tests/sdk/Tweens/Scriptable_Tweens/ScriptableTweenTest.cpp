/*
 * Checks the burst and move tween assets, which build a sequence for a transform handed to them
 * instead of living on the object. The fixture gives both a linear 1 s tween, so positions, scales
 * and alphas at each quarter second can be worked out by hand. A test sets the asset's fields,
 * calls Tween, and then either steps the clock or completes the sequence directly. Since the
 * fields belong to the asset, they are set before the Tween call that should use them.
 */
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using QuillfenSDK::BurstScriptableTween;
using QuillfenSDK::MoveScriptableTween;

using testsupport::ExpectNear;

class ScriptableTweenTest : public testsupport::EngineTest {
protected:
    // The references can be bound in the initialiser list because the EngineTest base, which
    // provides Engine() and Scene(), is constructed before the members.
    ScriptableTweenTest()
        : m_Burst(Engine().GetAssets().Create<BurstScriptableTween>("burst"))
        , m_Move(Engine().GetAssets().Create<MoveScriptableTween>("move"))
        , m_Target(Scene().CreateObject("target").GetTransform())
    {
        m_Burst.Duration = 1.0f;
        m_Burst.Ease = engine::Ease::Linear;
        m_Move.Duration = 1.0f;
        m_Move.Ease = engine::Ease::Linear;
    }
    void steps(int i_Count)
    {
        for (int i = 0; i < i_Count; ++i) {
            StepSeconds(0.25f);
        }
    }

    BurstScriptableTween& m_Burst;
    MoveScriptableTween& m_Move;
    engine::Transform& m_Target;
};

TEST_F(ScriptableTweenTest, ANarrowBurstAlongAFixedDirectionMovesExactlyItsRadius)
{
    m_Burst.m_BurstDirection = {0.0f, 1.0f};
    // Equal limits leave the random radius only one possible value, so the end position is exact:
    // (2, 3, 0) plus one unit up is (2, 4, 0).
    m_Burst.m_MinBurstRadius = m_Burst.m_MaxBurstRadius = 1.0f;
    m_Burst.StartDelay = 0.5f;
    m_Burst.EndDelay = 0.25f;
    m_Target.SetPosition({2, 3, 0});
    bool completed = false;
    auto sequence = m_Burst.Tween(m_Target, [&] { completed = true; });
    EXPECT_DOUBLE_EQ(sequence.GetDuration(), 0.5 + 1.0 + 0.25);
    steps(2); // the start delay
    ExpectNear(m_Target.GetPosition(), {2, 3, 0});
    // The four steps of the move bring the object to its end at 1.5 s of 1.75 s. The callback has
    // to wait for the end delay, which takes the one remaining step.
    steps(4);
    ExpectNear(m_Target.GetPosition(), {2, 4, 0});
    EXPECT_FALSE(completed); // the end delay
    steps(1);
    EXPECT_TRUE(completed);
}

TEST_F(ScriptableTweenTest, BurstDirectionsStayInsideTheCone)
{
    m_Burst.m_BurstDirection = {1.0f, 0.0f};
    // This is the full opening of the cone, so a direction may be up to 30 degrees from the axis
    // on either side. The check compares cosines: the dot product with the axis must be at least
    // cos 30, about 0.866.
    m_Burst.m_SpreadAngle = 60.0f;
    m_Burst.m_MinBurstRadius = 1.0f;
    m_Burst.m_MaxBurstRadius = 2.0f;
    auto& center = Engine().GetAssets().Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("center");
    // Below the objects, which start at the origin, so away from the centre means straight up.
    // That differs from m_BurstDirection, and a burst that ignored the centre would fail the
    // check.
    center.SetValue({0.0f, -5.0f});
    for (const bool useCenter : {false, true}) {
        m_Burst.m_UseCustomSpreadCenter = useCenter;
        m_Burst.m_SpreadCenter = &center;
        // Direction and radius are random, so several bursts are tried for each mode, each on a
        // new object so that its position equals the distance moved.
        for (int i = 0; i < 20; ++i) {
            auto& object = Scene().CreateObject("thrown").GetTransform();
            // Complete jumps to the end of the sequence, so no time has to be stepped.
            m_Burst.Tween(object).Complete();
            const Vector3 moved = object.GetPosition();
            const Vector3 axis = useCenter ? Vector3(0, 1, 0) : Vector3(1, 0, 0); // away from the centre
            EXPECT_GE(glm::length(moved), 1.0f - 1e-4f);
            EXPECT_LE(glm::length(moved), 2.0f + 1e-4f);
            EXPECT_GE(glm::dot(glm::normalize(moved), axis), std::cos(glm::radians(30.0f)) - 1e-4f);
        }
    }
}

TEST_F(ScriptableTweenTest, ABurstFromItsOwnCentreStaysInPlace)
{
    auto& center = Engine().GetAssets().Create<QuillfenSDK::Vector2RuntimeScriptableVariable>("center");
    // The same point as the target's position. The direction away from the centre then has zero
    // length and cannot be normalised; the object must stay put, not move by the radius of 3 or
    // end up with invalid coordinates.
    center.SetValue({1.0f, 1.0f});
    m_Burst.m_UseCustomSpreadCenter = true;
    m_Burst.m_SpreadCenter = &center;
    m_Burst.m_SpreadAngle = 90.0f;
    m_Burst.m_MinBurstRadius = m_Burst.m_MaxBurstRadius = 3.0f;
    m_Target.SetPosition({1, 1, 0});
    m_Burst.Tween(m_Target);
    steps(5);
    ExpectNear(m_Target.GetPosition(), {1, 1, 0});
}

TEST_F(ScriptableTweenTest, TheScaleStepSetsTheStartAtOnceAndEndsWithTheMove)
{
    // Expected scales of an object that starts at 2, read right after the build, at 0.5 s and at 1
    // s. In the second case the scale tween occupies only the last half second, so at 0.5 s it is
    // still at its start of 0.
    struct ScaleCase {
        bool relative;
        float scaleDelay;
        Vector3 atBuild;
        Vector3 halfway; // after 0.5 s of a 1 s move
        Vector3 atEnd;
    };
    const std::vector<ScaleCase> cases = {
        // Relative from 0 to 1 on an object of scale 2: vanishes, grows back to 2.
        {true, 0.0f, Vector3(0.0f), Vector3(1.0f), Vector3(2.0f)},
        {false, 0.5f, Vector3(0.0f), Vector3(0.0f), Vector3(1.0f)},
        // A delay of 1 leaves a scale tween of no length at the end of the move.
        {false, 1.0f, Vector3(0.0f), Vector3(0.0f), Vector3(1.0f)},
    };
    for (const auto& c : cases) {
        auto& object = Scene().CreateObject("scaled").GetTransform();
        object.SetLocalScale(Vector3(2.0f));
        m_Burst.m_DOScale = true;
        m_Burst.m_RelativeScale = c.relative;
        m_Burst.m_ScaleDelay = c.scaleDelay;
        m_Burst.m_StartScale = 0.0f;
        m_Burst.m_EndScale = 1.0f;
        m_Burst.m_ScaleEase = engine::Ease::Linear;
        // The duration stays 1 s whatever the scale delay, so the scale step fits inside the move
        // and does not lengthen it. The returned sequence is not kept, yet the steps below still
        // advance it.
        EXPECT_DOUBLE_EQ(m_Burst.Tween(object).GetDuration(), 1.0);
        ExpectNear(object.GetLocalScale(), c.atBuild);
        steps(2);
        ExpectNear(object.GetLocalScale(), c.halfway);
        steps(2);
        ExpectNear(object.GetLocalScale(), c.atEnd);
    }
}

TEST_F(ScriptableTweenTest, AMoveFadesOutExactlyOnArrival)
{
    auto& group = Scene().CreateObject("icon").AddComponent<engine::CanvasGroup>();
    // Counted from the start of the move, not of the sequence. With the start delay the fade runs
    // from 0.75 s to 1.25 s, so it gets the half second that is left and ends together with the
    // move.
    m_Move.m_FadeDelay = 0.5f;
    m_Move.StartDelay = 0.25f;
    const engine::Quaternion turned = engine::math::Euler({0, 0, 90});
    bool completed = false;
    auto sequence = m_Move.Tween(m_Target, {4, 0, 0}, turned, &group, [&] { completed = true; });
    EXPECT_DOUBLE_EQ(sequence.GetDuration(), 1.25);
    steps(3); // 0.5 s into the move: the fade starts now
    ExpectNear(m_Target.GetPosition(), {2, 0, 0});
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    steps(1);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    steps(1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    ExpectNear(m_Target.GetPosition(), {4, 0, 0});
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared: 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(m_Target.GetRotation(), turned)), 1.0f, 1e-5f);
}

TEST_F(ScriptableTweenTest, BuildsDrawTheirOwnRandomStartDelays)
{
    m_Move.RandomStartDelay = true;
    m_Move.MinStartDelay = 0.0f;
    m_Move.MaxStartDelay = 10.0f;
    auto& other = Scene().CreateObject("other").GetTransform();
    auto first = m_Move.Tween(m_Target, {1, 0, 0}, engine::math::kIdentity);
    // Has to be read before the next build, because the asset gives the delay of its latest draw.
    // The duration checks below tie each value to its own sequence.
    const float firstDelay = m_Move.GetSequenceDelay();
    auto second = m_Move.Tween(other, {1, 0, 0}, engine::math::kIdentity);
    const float secondDelay = m_Move.GetSequenceDelay();
    EXPECT_NE(firstDelay, secondDelay);
    EXPECT_DOUBLE_EQ(first.GetDuration(), firstDelay + 1.0);
    EXPECT_DOUBLE_EQ(second.GetDuration(), secondDelay + 1.0);
    for (const float delay : {firstDelay, secondDelay}) {
        EXPECT_GE(delay, 0.0f);
        EXPECT_LE(delay, 10.0f);
    }
}

TEST_F(ScriptableTweenTest, BurstThenMoveChainInsideALargerSequence)
{
    m_Burst.m_BurstDirection = {1.0f, 0.0f};
    m_Burst.m_MinBurstRadius = m_Burst.m_MaxBurstRadius = 1.0f;
    auto whole = engine::tween::NewSequence();
    // Both parts are built while the object is still at the origin. The move must therefore take
    // its start when its turn comes: halfway from (1, 0, 0) to (0, 5, 0) is (0.5, 2.5, 0), while a
    // start stored at build time would give x = 0.
    whole.Append(m_Burst.Tween(m_Target)).Append(m_Move.Tween(m_Target, {0, 5, 0}, engine::math::kIdentity));
    EXPECT_DOUBLE_EQ(whole.GetDuration(), 2.0);
    steps(4);
    ExpectNear(m_Target.GetPosition(), {1, 0, 0});
    steps(2); // the move starts from where the burst left the object
    ExpectNear(m_Target.GetPosition(), {0.5f, 2.5f, 0});
    steps(2);
    ExpectNear(m_Target.GetPosition(), {0, 5, 0});
    EXPECT_FALSE(whole.IsActive());
}

} // namespace
