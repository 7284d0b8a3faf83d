/*
 * Puts the effect templates into a live scene and watches what they do over simulated time. The
 * fixture builds the shared assets and the templates on the engine's asset library, tests
 * instantiate a template and step the engine, and events raised on the shared assets stand in for
 * play. Most effects remove themselves, so the tests hold an engine::Ref to the object and ask
 * whether it is still set after it may have gone.
 */
#include "content/EffectTemplates.h"

#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Scripts/Physics/2D/Explosion2D.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace BrindleLink::Content {
namespace {

class EffectTemplatesTest : public testsupport::EngineTest {
protected:
    // Members of this class are destroyed before those of its base, so without the reset the
    // templates would go while the engine was still alive.
    void TearDown() override { m_Engine.reset(); }

    // Steps in twentieths of a second, rounding up to whole steps. The small tolerance keeps
    // rounding errors in the sum from adding a step: 0.2 seconds is four steps, not five.
    void RunFor(float i_Seconds)
    {
        for (float t = 0.0f; t < i_Seconds - 1e-4f; t += 0.05f) {
            StepSeconds(0.05f);
        }
    }

    // Members are initialised in the order they are declared, and each of these four uses one
    // above it, so the order must stay.
    engine::AssetLibrary& assets = Engine().GetAssets();
    SharedAssets& shared = assets.Create<SharedAssets>("Shared Assets", assets);
    QuillfenSDK::Event& hammerHit = shared.hammerHit;
    EffectTemplates templates{assets, shared};
};

TEST_F(EffectTemplatesTest, EveryTemplateDrawsAPicture)
{
    for (engine::Template* recipe : {&templates.bomb, &templates.hammer, &templates.fragments, &templates.rocketBall,
                                     &templates.bombBall, &templates.discoProjectile, &templates.discoMark, &templates.discoBall}) {
        engine::SceneObject& instance = Scene().Instantiate(*recipe);
        EXPECT_FALSE(instance.GetComponentsInChildren<engine::SpriteRenderer>().empty()) << recipe->GetName();
        Scene().Destroy(instance);
    }
}

TEST_F(EffectTemplatesTest, FragmentsFlyApartAndGo)
{
    engine::SceneObject& burst = Scene().Instantiate(templates.fragments, {2.0f, 3.0f, 0.0f}, engine::math::kIdentity);
    // The plain reference must not be used once the burst has removed itself; the Ref can still be
    // asked.
    engine::Ref<engine::SceneObject> burstRef(burst);
    const auto pieces = burst.GetComponentsInChildren<QuillfenSDK::Rigidbody2D>();
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(EffectTemplates::kFragmentCount));
    RunFor(0.2f);
    for (const auto* piece : pieces) {
        const engine::Vector3 offset = piece->GetTransform().GetPosition() - engine::Vector3(2.0f, 3.0f, 0.0f);
        EXPECT_GT(std::hypot(offset.x, offset.y), 0.3f) << "pushed outwards from 0.2 units";
    }
    RunFor(1.0f);
    EXPECT_FALSE(burstRef.IsSet());
}

TEST_F(EffectTemplatesTest, HammerHitsOnceAtItsClipsEventAndRemovesItself)
{
    int hits = 0;
    hammerHit.m_OnEventRaised.BindCall(hammerHit, [&hits] { ++hits; });
    engine::Ref<engine::SceneObject> hammer(Scene().Instantiate(templates.hammer));
    // Stops one step short of the hit. The next two steps pass over it, and the long run after
    // that shows that it does not come again.
    RunFor(EffectTemplates::kHammerHitTime - 0.05f);
    EXPECT_EQ(hits, 0);
    RunFor(0.1f);
    EXPECT_EQ(hits, 1);
    RunFor(EffectTemplates::kHammerLifetime);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(hammer.IsSet());
}

// Combo balls wait on the track until a ball is collected next to them (a
// collect farther away leaves them be), then play once and remove themselves.
TEST_F(EffectTemplatesTest, ComboBallsGoOffAtACollectNextToThemAndRemoveThemselves)
{
    const engine::Vector3 rocketsAt{-4.0f, 0.0f, 0.0f}, bombAt{0.0f, 0.0f, 0.0f}, discoAt{4.0f, 0.0f, 0.0f};
    auto& rockets = Scene().Instantiate(templates.rocketBall, rocketsAt, engine::math::kIdentity);
    auto& bombBall = Scene().Instantiate(templates.bombBall, bombAt, engine::math::kIdentity);
    auto& disco = Scene().Instantiate(templates.discoBall, discoAt, engine::math::kIdentity);
    engine::Ref<engine::SceneObject> rocketsRef(rockets), bombRef(bombBall), discoRef(disco);
    EXPECT_EQ(rockets.GetComponent<QuillfenSDK::BrindleLink::RocketComboEffect>()->m_Rockets.size(), 4u);
    const float reach = EffectTemplates::kComboTriggerReach;
    // Just out of reach of the rockets. The 3 seconds that follow are longer than the 2.4 seconds
    // in which all three are gone further down, so an effect set off by mistake would have shown.
    shared.ballCollected.Raise({}, rocketsAt + engine::Vector3(0.0f, reach + 0.05f, 0.0f));
    RunFor(3.0f);
    EXPECT_TRUE(rocketsRef.IsSet() && bombRef.IsSet() && discoRef.IsSet()) << "nothing within reach yet";
    RunFrames(1);
    EXPECT_EQ(shared.trackObjects.GetItemCount(), 3) << "on the track once started, and only there";
    EXPECT_EQ(shared.collectables.GetItemCount(), 0);
    for (const engine::Vector3& at : {rocketsAt, bombAt, discoAt}) {
        // The same distance less 0.05 on each side of the limit, so the pair of collects pins the
        // reach to within a tenth of a unit.
        shared.ballCollected.Raise({}, at + engine::Vector3(reach - 0.05f, 0.0f, 0.0f));
    }
    RunFor(0.1f);
    // The three end at different times: the disco ball within 0.1 seconds, the bomb by 1.1 and the
    // rockets by 2.4, counted from the collects.
    EXPECT_FALSE(discoRef.IsSet()) << "no ball to aim at";
    RunFor(1.0f);
    EXPECT_FALSE(bombRef.IsSet());
    EXPECT_FALSE(Scene().FindObjectsOfType<QuillfenSDK::Explosion2D>().empty()) << "the bomb leaves fragments behind";
    RunFor(1.3f);
    EXPECT_FALSE(rocketsRef.IsSet());
}

} // namespace
} // namespace BrindleLink::Content
