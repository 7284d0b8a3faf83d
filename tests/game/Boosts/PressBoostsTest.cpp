/*
 * Checks two boosts that are selected first and then used by a press on the board: the bomb flies
 * to the press and collects the balls around it on landing, while the hammer is placed on one ball
 * and collects it on a hit event. Both share one press event, one pointer, one ball list and one
 * selected variable, so a press could reach either. A test selects a boost, presses, steps the
 * clock and then compares the callback order in log, the ball names kept by board and the objects
 * left under the level.
 */
#include "Project_Specific/Scripts/Boosts/BombBoost.h"
#include "Project_Specific/Scripts/Boosts/HammerBoost.h"

#include "engine/scene/Scene.h"
#include "game/support/BallBoard.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gmock/gmock.h>

namespace QuillfenSDK::BrindleLink {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bomb and the hammer wait for a press on the board once selected.
class PressBoosts : public testsupport::EngineTest {
protected:
    PressBoosts()
    {
        level.SetValue(&Scene().CreateObject("level").GetTransform());
        auto& spawn = Scene().CreateObject("spawn point");
        spawn.GetTransform().SetPosition({0.0f, -8.0f, 0.0f});
        spawnPoint.SetValue(&spawn.GetTransform());
        for (BoostBase* boost : std::initializer_list<BoostBase*>{&bomb, &hammer}) {
            // Two uses tell the outcomes apart: a finished boost leaves 1, a cancelled one leaves
            // 2.
            boost->RemainingUses.SetValue(2);
            boost->m_SelectedBoost = selected;
            boost->LevelTransform = level;
            // Both boosts write to the same log, so entries carry the boost's name; an unwanted
            // reaction of the other boost would then break the expected list.
            const std::string name = boost->GetName();
            log.Record(boost->OnSelect, name + " select");
            log.Record(boost->OnDeselect, name + " deselect");
            log.Record(boost->OnUseInitiated, name + " initiated");
            log.Record(boost->OnUse, name + " use");
        }
        // Logged without the ball's name: this entry shows when collecting happens among the boost
        // callbacks, and board.CollectedNames() tells which balls went.
        board.Collected.m_OnEventRaised.BindCall(log, [this](engine::Ref<TypeBase>, engine::Vector3) { log.Add("collected"); });

        bomb.m_MouseDownEvent = mouseDown;
        bomb.m_MouseWorldPosition = pointer;
        bomb.m_CollectableObjects = board.Balls;
        bomb.m_BoostSpawnPoint = spawnPoint;
        bomb.m_BombTemplate = bombTemplate;
        bomb.m_JumpPower = 2.0f;
        // The RunFor calls below add up to this one second of flight (0.5 + 0.5 and 0.95 + 0.05),
        // so a new duration needs new steps there.
        bomb.m_JumpDuration = 1.0f;
        bomb.m_DestinationOffset = {0.0f, 0.5f, 0.0f};
        bomb.m_RotationSpeed = 720.0f;

        hammer.m_MouseDownEvent = mouseDown;
        hammer.m_MouseWorldPosition = pointer;
        hammer.m_CollectableObjects = board.Balls;
        hammer.m_HammerTemplate = hammerTemplate;
        hammer.m_OnHammerHitEvent = hammerHit;
    }

    // Members of this class are destroyed before the inherited engine. Dropping the engine here
    // keeps log and board alive for as long as the callbacks bound to them can exist.
    void TearDown() override { m_Engine.reset(); }

    void Press(engine::Vector2 i_At)
    {
        // The position goes first because raising the event runs the handlers, which must find
        // this press in pointer and not the last one.
        pointer.SetValue(i_At);
        mouseDown.Raise();
    }

    void RunFor(float i_Seconds)
    {
        // Adding 0.05f repeatedly drifts a little, so the tolerance prevents an extra step: 0.5 s
        // gives ten steps even if the sum ends just below 0.5.
        for (float t = 0.0f; t < i_Seconds - 1e-4f; t += 0.05f) {
            StepSeconds(0.05f);
        }
    }

    // The scene objects under the level, by name.
    std::vector<std::string> LevelChildren() const
    {
        std::vector<std::string> names;
        for (engine::Transform* child : level.GetValue()->GetChildren()) {
            names.push_back(child->GetSceneObject().GetName());
        }
        return names;
    }

    // Members are initialised in the order they are declared, so assets has to stay above the
    // variables, events and boosts it creates.
    engine::AssetLibrary& assets = Engine().GetAssets();
    BoostRuntimeScriptableVariable& selected = assets.Create<BoostRuntimeScriptableVariable>("selected");
    TransformRuntimeScriptableVariable& level = assets.Create<TransformRuntimeScriptableVariable>("level transform");
    TransformRuntimeScriptableVariable& spawnPoint = assets.Create<TransformRuntimeScriptableVariable>("spawn point");
    Event& mouseDown = assets.Create<Event>("mouse down");
    Event& hammerHit = assets.Create<Event>("hammer hit");
    Vector2RuntimeScriptableVariable& pointer = assets.Create<Vector2RuntimeScriptableVariable>("pointer");
    engine::Template& bombTemplate = assets.Create<engine::Template>("bomb");
    engine::Template& hammerTemplate = assets.Create<engine::Template>("hammer");
    BombBoost& bomb = assets.Create<BombBoost>("bomb");
    HammerBoost& hammer = assets.Create<HammerBoost>("hammer");
    testsupport::CallLog log;
    testsupport::BallBoard board{Engine()};
};

TEST_F(PressBoosts, BombCollectsTheBallsInReachOfThePressWhenItLands)
{
    // Distances from the later press at (5, 2): near 1, at the radius 3, beyond 3.01, drifting in
    // 3.5, leaving 1. The reach of 3 is inclusive, so the ball exactly on it counts.
    board.Ball("near", {5.0f, 1.0f, 0.0f});
    board.Ball("at the radius", {5.0f, 5.0f, 0.0f});
    board.Ball("beyond", {8.01f, 2.0f, 0.0f});
    auto& drifting = board.Ball("drifting in", {5.0f, -1.5f, 0.0f});
    auto& leaving = board.Ball("leaving", {4.0f, 2.0f, 0.0f});
    bomb.TrySelect();
    Press({-20.0f, 0.0f});
    EXPECT_EQ(selected.GetValue().Get(), &bomb) << "a press without balls in reach keeps the bomb waiting";
    EXPECT_THAT(LevelChildren(), IsEmpty());

    Press({5.0f, 2.0f});
    EXPECT_THAT(LevelChildren(), ElementsAre("bomb"));
    EXPECT_TRUE(bomb.GetIsEffectActive());
    // The two balls swap roles in flight: one moves onto the press spot and the other far away.
    // The targets are fixed at the press, so the first is spared and the second is still
    // collected.
    drifting.GetTransform().SetPosition({5.0f, 2.0f, 0.0f});
    leaving.GetTransform().SetPosition({-30.0f, 0.0f, 0.0f});
    Press({5.0f, -1.5f});
    EXPECT_THAT(LevelChildren(), ElementsAre("bomb")) << "presses during the flight do nothing";
    engine::Transform& thrown = *level.GetValue()->GetChildren().front();
    RunFor(0.5f);
    // The flight starts at y -8 and ends at 2 + 0.5 = 2.5, so the straight line is at -2.75
    // halfway. The bomb has to be more than 1.5 above that.
    EXPECT_GT(thrown.GetPosition().y, -2.75f + 1.5f) << "above the straight line halfway: hopping";
    EXPECT_NE(thrown.GetRotation(), engine::math::kIdentity) << "spinning";
    EXPECT_THAT(board.CollectedNames(), IsEmpty());
    RunFor(0.5f);

    EXPECT_THAT(board.CollectedNames(), ElementsAre("near", "at the radius", "leaving")) << "the targets of the press, in list order";
    // The use is reported after the last ball is collected, and the deselect comes after the use.
    EXPECT_THAT(log.Entries(), ElementsAre("bomb select", "bomb initiated", "collected", "collected", "collected", "bomb use",
                                           "bomb deselect"));
    EXPECT_EQ(bomb.RemainingUses.GetValue(), 1);
    EXPECT_FALSE(selected.GetValue().IsSet());
    EXPECT_FALSE(bomb.GetIsEffectActive());
    StepSeconds(0.05f);
    EXPECT_THAT(LevelChildren(), IsEmpty()) << "the bomb goes when it lands";
    log.Clear();
    Press({5.0f, 2.0f});
    EXPECT_THAT(log.Entries(), IsEmpty()) << "the used boost no longer hears presses";
}

TEST_F(PressBoosts, BombLandsAtTheOffsetSpotAndSkipsTargetsThatWentFirst)
{
    auto& gone = board.Ball("gone", {0.0f, 0.0f, 0.0f});
    board.Ball("stays", {1.0f, 0.0f, 0.0f});
    bomb.TrySelect();
    Press({0.0f, 0.0f});
    // A Ref is held because the bomb is looked at again after more frames have run.
    engine::Ref<engine::SceneObject> thrown(level.GetValue()->GetChildren().front()->GetSceneObject());
    testsupport::ExpectNear(thrown->GetTransform().GetPosition(), {0.0f, -8.0f, 0.0f});
    // The ball collects itself in mid-flight, which puts its name on the board's list before the
    // bomb lands. The landing must then add the other target and not this one a second time.
    gone.Collect();
    RunFor(0.95f);
    // The landing spot is (0, 0.5). At 0.95 s the straight line from -8 has reached 0.075 and the
    // hop adds some height, hence the wide tolerance around 0.25.
    testsupport::ExpectNear(thrown->GetTransform().GetPosition(), {0.0f, 0.25f, 0.0f}, 0.5f);
    RunFor(0.05f);
    EXPECT_THAT(board.CollectedNames(), ElementsAre("gone", "stays"));
    EXPECT_EQ(bomb.RemainingUses.GetValue(), 1) << "the use is spent though a target went";
}

TEST_F(PressBoosts, PressingTheButtonAgainCancelsAWaitingBoost)
{
    board.Ball("ball", {0.0f, 0.0f, 0.0f});
    for (BoostBase* boost : std::initializer_list<BoostBase*>{&bomb, &hammer}) {
        log.Clear();
        boost->TrySelect();
        // The second call takes the selection back, so the press on the ball that follows must
        // find no boost waiting.
        boost->TrySelect();
        Press({0.0f, 0.0f});
        // Longer than the bomb's one-second flight, so a bomb thrown by mistake would have landed
        // and shown in the log.
        RunFor(1.5f);
        const std::string name = boost->GetName();
        EXPECT_THAT(log.Entries(), ElementsAre(name + " select", name + " deselect"));
        EXPECT_EQ(boost->RemainingUses.GetValue(), 2);
        EXPECT_THAT(LevelChildren(), IsEmpty());
    }
}

TEST_F(PressBoosts, HammerTakesTheBallWithinHalfAUnitOfThePress)
{
    struct Case {
        float distance;
        bool places;
    };
    // The miss has to come first: a placed hammer stays under the level and keeps the boost
    // active, which would spoil a later round. The distance 0.5 is exact in binary, so the second
    // round tests the very edge of the reach.
    for (const Case& c : {Case{0.51f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.distance);
        board.Ball("target", {2.0f, 3.0f, 0.0f});
        hammer.TrySelect();
        Press({2.0f + c.distance, 3.0f});
        EXPECT_EQ(LevelChildren().size(), c.places ? 1u : 0u);
        EXPECT_EQ(hammer.GetIsEffectActive(), c.places);
        EXPECT_EQ(selected.GetValue().Get(), &hammer) << "selected until the hit";
        if (!c.places) {
            // The hammer is still waiting after a miss. This call cancels it, so that TrySelect in
            // the next round selects it instead of switching it off.
            hammer.TrySelect();
        }
    }
}

TEST_F(PressBoosts, HammerCollectsOnTheHitEventOnce)
{
    board.Ball("other", {-5.0f, 0.0f, 0.0f});
    // The ball lies at depth 4 while a press has only x and y. It is still found 0.2 from the
    // press, so depth does not count towards the distance, yet the hammer is placed at the ball's
    // full position.
    board.Ball("smashed", {2.0f, 3.0f, 4.0f});
    hammer.TrySelect();
    Press({2.2f, 3.0f});
    ASSERT_EQ(hammer.GetSelectedCollectable()->GetSceneObject().GetName(), "smashed");
    const engine::Transform& placed = *level.GetValue()->GetChildren().front();
    testsupport::ExpectNear(placed.GetPosition(), {2.0f, 3.0f, 4.0f});
    // A press on another ball after the hammer is placed must neither move the choice nor collect
    // that ball.
    Press({-5.0f, 0.0f});
    RunFor(1.0f);
    EXPECT_THAT(board.CollectedNames(), IsEmpty()) << "placing the hammer collects nothing";

    hammerHit.Raise();
    // The second hit finds the boost finished: one ball is collected and one use is spent, not
    // two.
    hammerHit.Raise();
    EXPECT_THAT(board.CollectedNames(), ElementsAre("smashed"));
    EXPECT_THAT(log.Entries(), ElementsAre("hammer select", "hammer initiated", "collected", "hammer use", "hammer deselect"));
    EXPECT_EQ(hammer.RemainingUses.GetValue(), 1);
    EXPECT_THAT(LevelChildren(), ElementsAre("hammer")) << "the hammer removes itself, not the boost";
}

TEST_F(PressBoosts, HammerWhoseBallWentStillSpendsItsUse)
{
    auto& ball = board.Ball("ball", {0.0f, 0.0f, 0.0f});
    hammer.TrySelect();
    Press({0.0f, 0.0f});
    ball.Collect();
    // A frame passes so that the collected ball can leave the scene before the hit arrives.
    StepSeconds(0.05f);
    hammerHit.Raise();
    // The one entry comes from the ball's own Collect(); the hit adds none but still ends the
    // boost and spends the use.
    EXPECT_THAT(board.CollectedNames(), ElementsAre("ball"));
    EXPECT_EQ(hammer.RemainingUses.GetValue(), 1);
    EXPECT_FALSE(selected.GetValue().IsSet());
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
