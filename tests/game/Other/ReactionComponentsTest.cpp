/*
 * Tests three small components that answer a call by raising an event: one when a position is near
 * enough, one when damage arrives outside a cooldown, and one when it destroys its first child.
 * Each test builds its component in a scene, records the event in a call log, and counts the
 * entries after each call or group of calls. Clearing the log between cases keeps the counts
 * independent.
 */
#include "Project_Specific/Scripts/Other/ChildKiller.h"
#include "Project_Specific/Scripts/Other/DamageableObject.h"
#include "Project_Specific/Scripts/Other/DistanceChecker.h"

#include "engine/scene/Scene.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"

namespace QuillfenSDK::BrindleLink {
namespace {

class ReactionComponents : public testsupport::EngineTest {};

TEST_F(ReactionComponents, DistanceCheckerFiresWithinItsReachInThreeDimensions)
{
    testsupport::CallLog log;
    DistanceChecker* checker = nullptr;
    Scene().Build("checker", [&](engine::SceneObject& i_Root) {
        i_Root.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        checker = &i_Root.AddComponent<DistanceChecker>();
        // Set inside the build callback because the component takes its reach while being created;
        // the later change to 100 must have no effect.
        checker->m_Distance = 1.5f;
        log.Record(checker->m_OnCloseEnough, "close");
    });
    checker->m_Distance = 100.0f; // read once, at creation
    struct Case {
        engine::Vector3 offset;
        bool fires;
    };
    // The reach is inclusive and uses all three axes. Offset (0.9, 1.2, 0) has length sqrt(0.81 +
    // 1.44) = 1.5 and fires; (1, 1, 0.6) has about 1.54 and does not, though no single axis
    // exceeds 1.5.
    for (const Case& c : {Case{{1.5f, 0.0f, 0.0f}, true}, Case{{0.0f, -1.51f, 0.0f}, false}, Case{{0.0f, 0.0f, 1.5f}, true},
                          Case{{0.0f, 0.0f, 1.51f}, false}, Case{{0.9f, 1.2f, 0.0f}, true}, Case{{1.0f, 1.0f, 0.6f}, false}}) {
        log.Clear();
        checker->Check({}, engine::Vector3(1.0f, 2.0f, 3.0f) + c.offset);
        EXPECT_EQ(log.Entries().size(), c.fires ? 1u : 0u) << engine::ToString(c.offset);
    }
}

TEST_F(ReactionComponents, DamageIsAcceptedOncePerCooldownOfRealTime)
{
    testsupport::CallLog log;
    DamageableObject* damageable = nullptr;
    Scene().Build("damageable", [&](engine::SceneObject& i_Root) {
        damageable = &i_Root.AddComponent<DamageableObject>();
        damageable->m_DamageCooldown = 0.5f;
        log.Record(damageable->m_OnDamage, "damage");
    });
    // A stopped game clock: the cooldown follows real time regardless.
    Engine().GetClock().SetTimeScale(0.0f);
    struct Case {
        float realTime;
        bool accepted;
    };
    // The first call, at 0.2 s, is refused although nothing was hit before, as 0.5 s have not yet
    // passed on the clock. The refusal at 10.3 does not restart the cooldown: 10.6 is accepted
    // because it counts from 10.0.
    for (const Case& c : {Case{0.2f, false}, Case{10.0f, true}, Case{10.3f, false}, Case{10.6f, true}, Case{11.0f, false}}) {
        // The times are absolute, so the step is the difference from the unscaled clock.
        StepSeconds(c.realTime - Engine().GetClock().GetUnscaledTime());
        log.Clear();
        damageable->Damage();
        EXPECT_EQ(log.Entries().size(), c.accepted ? 1u : 0u) << "at " << c.realTime << " s";
    }
    // The refused call at 11.0 leaves the stored time at the last accepted hit.
    EXPECT_NEAR(damageable->GetLastDamageTakenTime(), 10.6f, 1e-4f);
}

TEST_F(ReactionComponents, ChildKillerPeelsOneChildPerFrame)
{
    testsupport::CallLog log;
    ChildKiller* killer = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> children;
    Scene().Build("layers", [&](engine::SceneObject& i_Root) {
        killer = &i_Root.AddComponent<ChildKiller>();
        log.Record(killer->m_OnKill, "kill");
        for (const char* name : {"outer", "middle", "inner"}) {
            children.emplace_back(Scene().CreateObject(name, &i_Root));
        }
    });
    for (std::size_t call = 0; call < children.size(); ++call) {
        killer->KillFirstChild();
        // The destroy takes effect with the frame, so a step is needed before the references are
        // read as unset.
        StepSeconds(0.02f);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // After call 0 the outer child is gone and indices 1 and 2 remain; children leave in
            // the order they were created.
            EXPECT_EQ(children[i].IsSet(), i > call) << "after call " << call;
        }
    }
    EXPECT_EQ(log.Entries().size(), 3u);

    log.Clear();
    killer->KillFirstChild();
    EXPECT_TRUE(log.Entries().empty()) << "nothing left to kill";

    engine::SceneObject& last = Scene().CreateObject("late", &killer->GetSceneObject());
    killer->KillFirstChild();
    killer->KillFirstChild();
    EXPECT_EQ(log.Entries().size(), 2u) << "the deferred destroy lets a second call in the frame hit the same child";
    engine::Ref<engine::SceneObject> lastRef(last);
    StepSeconds(0.02f);
    EXPECT_FALSE(lastRef.IsSet());
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
