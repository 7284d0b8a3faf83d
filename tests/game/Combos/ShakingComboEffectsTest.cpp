/*
 * Plays the rocket and bomb combo effects on a hand-placed board and checks, at set game times,
 * which balls were collected and which objects remain. The fixture builds a combo ball whose
 * effect works on board.Balls, a test calls StartSequence, and RunUntil steps the clock to each
 * moment of interest. Refs to the ball and its rockets are taken early, because a finished effect
 * takes both out of the scene and IsSet is then the way to see it.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"

#include "game/support/BallBoard.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gmock/gmock.h>

namespace QuillfenSDK::BrindleLink {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The expected times and positions below all follow one timetable: rockets leave at 0.8 s, move 10
// units a second and stop after 14 units, at 2.2 s.
class ShakingComboEffects : public testsupport::EngineTest {
protected:
    // Steps 0.1 s frames until i_Seconds of game time have passed in all.
    void RunUntil(double i_Seconds)
    {
        // The target is an absolute clock time, not a span, so a call for a time already reached
        // steps nothing. The 1e-6 absorbs rounding in the summed 0.1 s steps; without it a clock
        // at 0.79999999 would run one frame too many for 0.8.
        while (Engine().GetClock().GetTimeAsDouble() + 1e-6 < i_Seconds) {
            StepSeconds(0.1f);
        }
    }

    // A combo ball at i_Position with its picture as a child.
    template <class Effect>
    Effect& ComboBall(engine::Vector3 i_Position, const std::function<void(Effect&, engine::SceneObject&)>& i_Configure)
    {
        // Filled in by the build callback, which has to run before Build returns because the
        // pointer is dereferenced right after it.
        Effect* effect = nullptr;
        Scene().Build("combo", [&](engine::SceneObject& i_Root) {
            i_Root.GetTransform().SetPosition(i_Position);
            effect = &i_Root.AddComponent<Effect>();
            effect->m_AllCollectables = &board.Balls;
            effect->m_Visual = &Scene().CreateObject("visual", &i_Root);
            // Runs last, so a test's own settings can build on the list and the picture and
            // override them.
            i_Configure(*effect, i_Root);
        });
        return *effect;
    }

    // Makes one rocket per direction, each flying along its own up axis: the identity goes towards
    // +y, a turn of -90 degrees about z towards +x.
    RocketComboEffect& RocketBall(const std::vector<engine::Quaternion>& i_Directions)
    {
        return ComboBall<RocketComboEffect>({0, 0, 0}, [&](RocketComboEffect& i_Effect, engine::SceneObject& i_Root) {
            for (const engine::Quaternion& direction : i_Directions) {
                auto& rocket = Scene().CreateObject("rocket", &i_Root);
                rocket.GetTransform().SetRotation(direction);
                // The flame is the rocket's first child and starts dark, so a test can find it
                // with GetChild(0) and see it being lit.
                Scene().CreateObject("flame", &rocket).SetActive(false);
                i_Effect.m_Rockets.emplace_back(rocket.GetTransform());
            }
        });
    }

    testsupport::BallBoard board{Engine()};
};

TEST_F(ShakingComboEffects, RocketsLeaveAtPointEightSecondsAndCollectAlongTheirPaths)
{
    // Half a unit from the start point, so inside the 0.75 reach of both rockets before either has
    // moved.
    board.Ball("at the start", {0.0f, 0.5f, 0.0f});
    board.Ball("0.75 beside the path", {0.75f, 5.0f, 0.0f});
    board.Ball("0.76 beside the path", {-0.76f, 5.0f, 0.0f});
    board.Ball("on the right-hand path", {9.0f, 0.0f, 0.0f}, "blue");
    // A rocket ends at y = 14 and reaches 0.75 further, to 14.75, so a ball at 16 stays.
    board.Ball("beyond the reach", {0.0f, 16.0f, 0.0f});
    RocketComboEffect& effect = RocketBall({engine::math::kIdentity, engine::math::Euler({0, 0, -90})});
    // A copy of the list, since the effect that owns the original is destroyed before the last
    // checks read it.
    const std::vector<engine::Ref<engine::Transform>> rockets = effect.m_Rockets;
    engine::Ref<engine::SceneObject> comboBall(effect.GetSceneObject()), visual(effect.m_Visual);
    effect.StartSequence();

    RunUntil(0.7);
    EXPECT_THAT(board.CollectedNames(), IsEmpty()) << "nothing before the rockets leave";
    EXPECT_FALSE(rockets[0]->GetChild(0).GetSceneObject().IsActiveSelf());
    EXPECT_EQ(rockets[0]->GetParent(), nullptr) << "detached when the sequence is built";
    RunUntil(0.8);
    EXPECT_THAT(board.CollectedNames(), ElementsAre("at the start")) << "both rockets reach it in one frame; it counts once";
    EXPECT_TRUE(rockets[0]->GetChild(0).GetSceneObject().IsActiveSelf()) << "the flame lights as the rocket starts";
    RunUntil(1.0);
    EXPECT_FALSE(visual->IsActiveSelf()) << "the picture goes when the shake ends";
    RunUntil(2.2);
    EXPECT_THAT(board.CollectedNames(),
                UnorderedElementsAre("at the start", "0.75 beside the path", "on the right-hand path"));
    // 1.4 s of flight at 10 units a second, along +x because of the -90 degree turn.
    testsupport::ExpectNear(rockets[1]->GetPosition(), {14.0f, 0.0f, 0.0f}, 1e-3f);
    EXPECT_TRUE(comboBall.IsSet());
    RunUntil(2.4);
    EXPECT_FALSE(comboBall.IsSet());
    EXPECT_FALSE(rockets[0].IsSet());
    EXPECT_FALSE(rockets[1].IsSet());
}

TEST_F(ShakingComboEffects, RocketRestartKillsTheFirstRunAndFliesOnFromWhereTheRocketsAre)
{
    RocketComboEffect& effect = RocketBall({engine::math::kIdentity});
    engine::Ref<engine::Transform> rocket = effect.m_Rockets[0];
    engine::Ref<engine::SceneObject> comboBall(effect.GetSceneObject());
    effect.StartSequence();
    RunUntil(1.0);
    const float reached = rocket->GetPosition().y;
    // 0.2 s after leaving at 0.8 s, at 10 units a second.
    EXPECT_NEAR(reached, 2.0f, 1e-3f);

    effect.StartSequence();
    RunUntil(1.7);
    // The second run is still shaking, as its rockets leave at 1.8 s. Had the first flight gone
    // on, the rocket would be at y = 9 by now.
    EXPECT_NEAR(rocket->GetPosition().y, reached, 1e-4f) << "the first flight stopped where it was";
    EXPECT_TRUE(comboBall.IsSet()) << "the killed run did not finish the effect";
    RunUntil(3.2);
    // The new flight covers its full 14 units from y = 2, between 1.8 s and 3.2 s, so it ends at
    // 16. It does not start again from the ball.
    EXPECT_NEAR(rocket->GetPosition().y, reached + 14.0f, 1e-3f);
    RunUntil(3.4);
    EXPECT_FALSE(comboBall.IsSet());
}

TEST_F(ShakingComboEffects, DisablingARocketBallStopsItsRockets)
{
    // Still out of reach at 1.0 s, when the rocket is at y = 2; an unstopped flight would collect
    // it at about 1.3 s.
    board.Ball("ahead", {0.0f, 6.0f, 0.0f});
    RocketComboEffect& effect = RocketBall({engine::math::kIdentity});
    engine::Ref<engine::Transform> rocket = effect.m_Rockets[0];
    effect.StartSequence();
    RunUntil(1.0);
    // The rocket is no longer a child of the ball, so switching the ball off does not reach it
    // through the hierarchy; the effect itself has to stop the flight.
    effect.GetSceneObject().SetActive(false);
    RunUntil(3.0);
    EXPECT_THAT(board.CollectedNames(), IsEmpty());
    EXPECT_NEAR(rocket->GetPosition().y, 2.0f, 1e-3f) << "a detached rocket stays where it stopped";
}

// The rockets fly free of the ball, so they must not outlive it: a ball
// collected mid-flight or a level thrown away would leave them in the scene.
TEST_F(ShakingComboEffects, RocketsGoWithTheirBallOrItsLevel)
{
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "the level goes" : "the ball goes");
        engine::SceneObject& levelObject = Scene().CreateObject("level");
        engine::Ref<engine::SceneObject> levelRef(levelObject);
        RocketComboEffect& effect = RocketBall({engine::math::kIdentity, engine::math::Euler({0, 0, 90})});
        effect.GetTransform().SetParent(&levelObject.GetTransform(), true);
        const std::vector<engine::Ref<engine::Transform>> rockets = effect.m_Rockets;
        effect.StartSequence();
        // The second pass starts with the clock already advanced, so the target is counted from
        // now. One second in, the rockets are between leaving and arriving.
        RunUntil(Engine().GetClock().GetTimeAsDouble() + 1.0);
        ASSERT_TRUE(rockets[0].IsSet() && rockets[1].IsSet());
        Scene().Destroy(level ? levelObject : effect.GetSceneObject());
        StepSeconds(0.1f);
        EXPECT_FALSE(rockets[0].IsSet() || rockets[1].IsSet());
        // In the first pass only the ball was destroyed, so the level is removed here before the
        // next pass builds another.
        if (levelRef) {
            Scene().Destroy(*levelRef);
            StepSeconds(0.1f);
        }
    }
}

TEST_F(ShakingComboEffects, BombCollectsWithinItsRadiusAfterTheShakeAndLeavesParticles)
{
    auto& particles = Engine().GetAssets().Create<engine::Template>("particles");
    // The bomb sits at (1, 1) with radius 2. This ball is exactly 2 away, the next one 2.01, and
    // the third is 2 away in x and y although its depth makes the true distance about 5.4.
    board.Ball("at 2", {3.0f, 1.0f, 0.0f});
    board.Ball("at 2.01", {1.0f, -1.01f, 0.0f}, "blue");
    board.Ball("at 2 with depth", {1.0f, 3.0f, 5.0f}, "green");
    BombComboEffect& effect = ComboBall<BombComboEffect>({1.0f, 1.0f, 0.0f}, [&](BombComboEffect& i_Effect, engine::SceneObject&) {
        i_Effect.m_ShakeDuration = 0.5f;
        i_Effect.m_ExplosionRadius = 2.0f;
        i_Effect.m_ExplosionParticles = &particles;
    });
    engine::Ref<engine::SceneObject> comboBall(effect.GetSceneObject()), visual(effect.m_Visual);
    // Counted before the start, while the ball, its picture and all three board balls exist, as
    // the sum at the end assumes.
    const std::size_t objectsBefore = Scene().GetObjectCount();
    effect.StartSequence();

    RunUntil(0.4);
    EXPECT_THAT(board.CollectedNames(), IsEmpty());
    testsupport::ExpectNear(visual->GetTransform().GetLocalScale(), {1.4f, 1.4f, 1.4f}); // swells linearly
    RunUntil(0.5);
    EXPECT_THAT(board.CollectedNames(), ElementsAre("at 2", "at 2 with depth")) << "planar radius, test <=";
    // The particles must be a root object: as a child of the ball they would be destroyed with it
    // one frame later.
    const auto roots = Scene().GetRoots();
    const auto left = std::find_if(roots.begin(), roots.end(), [](engine::Transform* t) { return t->GetSceneObject().GetName() == "particles"; });
    ASSERT_NE(left, roots.end()) << "particles at the root";
    testsupport::ExpectNear((*left)->GetPosition(), {1.0f, 1.0f, 0.0f});
    StepSeconds(0.1f);
    EXPECT_FALSE(comboBall.IsSet());
    EXPECT_EQ(Scene().GetObjectCount(), objectsBefore - 2 - 2 + 1) << "ball, picture and two balls gone; particles stay";
}

TEST_F(ShakingComboEffects, DisablingABombDuringItsShakeCollectsNothing)
{
    auto& particles = Engine().GetAssets().Create<engine::Template>("particles");
    board.Ball("near", {0.5f, 0.0f, 0.0f});
    // The shake length keeps its default here. It has to lie between 0.5 s and 2.0 s, so that the
    // ball is disabled mid-shake and the explosion would have been due before the last check.
    BombComboEffect& effect = ComboBall<BombComboEffect>({0, 0, 0}, [&](BombComboEffect& i_Effect, engine::SceneObject&) {
        i_Effect.m_ExplosionRadius = 2.0f;
        i_Effect.m_ExplosionParticles = &particles;
    });
    effect.StartSequence();
    RunUntil(0.5);
    // A disabled ball still counts as an object, so an unchanged number means that nothing was
    // spawned or destroyed.
    const std::size_t objects = Scene().GetObjectCount();
    effect.GetSceneObject().SetActive(false);
    RunUntil(2.0);
    EXPECT_THAT(board.CollectedNames(), IsEmpty());
    EXPECT_EQ(Scene().GetObjectCount(), objects) << "no particles";
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
