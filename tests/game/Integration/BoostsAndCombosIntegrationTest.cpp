/*
 * Runs boosts and combo effects against the playable track loop, with real touches, and checks
 * that every ball they remove is counted once by the level goal. The fixture puts a chain on the
 * track and binds one handler to the collected event, which raises a counter and lowers the goal.
 * Boost tests select a boost and, where it needs a target, tap a ball; combo tests first earn a
 * combo ball through InsertComboBall and then start its effect by hand. Expected counts are worked
 * out from the ball positions before the effect runs, because collected balls are gone afterwards.
 */
#include "Project_Specific/Scripts/Boosts/BombBoost.h"
#include "Project_Specific/Scripts/Boosts/HammerBoost.h"
#include "Project_Specific/Scripts/Boosts/ShuffleBoost.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Combos/Combo.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"

#include "engine/animation/Animator.h"
#include "sdk/Spline_Modules/TrackLoopRig.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace QuillfenSDK::BrindleLink {
namespace {

// The playable track loop (spawned red balls on a curved track, pointer
// input, linking and collecting) with a red goal counted from the collected
// event, as the level wires it. Boosts and combos collect through the
// balls' own Collect, so the goal counts exactly the collected events.
class BoostsAndCombosInPlay : public testsupport::EngineTest {
protected:
    // The balls on this track are red like the goal, so GoalLeft should equal kGoal minus the
    // collected count at any moment.
    static constexpr int kGoal = 40;

    BoostsAndCombosInPlay()
    {
        goals.Add(std::make_shared<LevelGoal>(engine::Ref<CollectableType>(rig.link.types.at("red")), IntVariable(kGoal)));
        // The handler uses the fixture through this, so it must not be called once the fixture's
        // members are gone; TearDown sees to that.
        rig.link.collected.m_OnEventRaised.BindCall(goals, [this](engine::Ref<TypeBase> i_Type, engine::Vector3) {
            ++collected;
            goals.SubtractLevelGoalRequiredAmount(engine::RefCast<CollectableType>(i_Type));
        });
        // Boosts get these two transforms through shared variables, so both must be set before a
        // test selects a boost.
        level.SetValue(&Scene().CreateObject("level").GetTransform());
        spawnPoint.SetValue(&Scene().CreateObject("boost spawn").GetTransform());
        RunFrames(170); // five balls on the track
    }

    // C++ destroys this class's members before those of its base, so without this the engine would
    // outlive the rig that its objects and handlers refer to.
    void TearDown() override { m_Engine.reset(); }

    int GoalLeft() const { return goals.Items.front()->GetRequiredAmount().GetValue(); }

    // Gives the boost exactly one use, so a spent use shows as 0 and one that is still held as 1.
    template <class Boost>
    Boost& MakeBoost(const std::string& i_Name)
    {
        auto& boost = Engine().GetAssets().Create<Boost>(i_Name);
        boost.RemainingUses.SetValue(1);
        boost.m_SelectedBoost = selected;
        boost.LevelTransform = level;
        return boost;
    }

    // A press and a release on a ball, through the touch screen.
    void Tap(const engine::SceneObject& i_Ball)
    {
        const engine::Vector2 at = rig.ScreenPointOf(i_Ball);
        // The press falls in the next frame and the release in the one after, which are the two
        // frames run below. The script stays installed when Tap returns, so it captures by value;
        // later frames match neither branch.
        const std::uint64_t start = Platform().GetFrame() + 1;
        Platform().SetTouchScript([at, start](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) {
            if (i_Frame == start) {
                io_Touches.Down(0, at);
            } else if (i_Frame == start + 1) {
                io_Touches.Up(0, at);
            }
        });
        RunFrames(2);
    }

    bool OnTrack(const engine::Ref<engine::SceneObject>& i_Ball) const { return rig.track.PathPosition(i_Ball).has_value(); }

    // A combo ball template carrying effect E, wired to the board.
    template <class E>
    engine::Template& ComboTemplate(const std::function<void(E&, engine::SceneObject&)>& i_Wire)
    {
        auto& recipe = Engine().GetAssets().Create<engine::Template>("combo ball");
        // The recipe runs later, when the combo creates its ball, so i_Wire is copied into it
        // rather than referenced.
        recipe.SetRecipe([this, i_Wire](engine::SceneObject& i_Root) {
            auto& effect = i_Root.AddComponent<E>();
            effect.m_AllCollectables = rig.link.collectables;
            i_Wire(effect, i_Root);
        });
        return recipe;
    }

    // Charges a combo, links the first three balls of the chain by touch and
    // lets go: the combo inserts its ball where the link began, then the
    // link is collected.
    template <class E>
    E& InsertComboBall(engine::Template& i_Template)
    {
        // Three points are required and three are set, so the combo is charged before the touch
        // begins and the release alone can set it off.
        auto& combo = Engine().GetAssets().Create<Combo>("combo");
        auto& points = Engine().GetAssets().Create<IntRuntimeScriptableVariable>("combo points");
        combo.m_RequiredComboPoints = 3;
        combo.m_ComboPoints = points;
        combo.m_Template = i_Template;
        combo.m_LinkedObjects = rig.link.linked;
        combo.m_SplineMoverModuleVariable = rig.track.moverVariable;
        points.SetValue(3);
        // Listener components hear an event last subscribed first: this one
        // activates the combo before the collect and the clear of the link.
        Scene().Build("combo trigger", [&](engine::SceneObject& i_Root) {
            auto& listener = i_Root.AddComponent<EventListener>();
            listener.m_Events.emplace_back(rig.released);
            listener.m_OnEventRaised.Bind(combo, &Combo::TryActivate);
        });

        // The chain and the first ball's place are read before the touch, since the link that is
        // about to be collected includes that ball.
        const auto chain = rig.Chain();
        const double firstPlace = *rig.track.PathPosition(chain[0]);
        // Evaluated again in each scripted frame, so the finger follows the balls while the chain
        // keeps moving.
        auto at = [&](std::size_t i) { return rig.ScreenPointOf(*chain[i]); };
        const std::uint64_t start = Platform().GetFrame() + 1;
        // One step per frame: press the first ball, drag to the second, drag to the third, release
        // there. That makes four frames, the number run below.
        Platform().SetTouchScript([&, start](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) {
            switch (i_Frame - start) {
            case 0: io_Touches.Down(0, at(0)); break;
            case 1: io_Touches.Move(0, at(1)); break;
            case 2: io_Touches.Move(0, at(2)); break;
            case 3: io_Touches.Up(0, at(2)); break;
            default: break;
            }
        });
        RunFrames(4);
        // The script refers to locals of this method, so it has to be removed before they go out
        // of scope.
        Platform().SetTouchScript({});
        E* effect = nullptr;
        // The combo makes the ball itself and hands nothing back, so the ball is found as the
        // object on the track that carries the effect.
        for (const auto& object : rig.track.objects.Items) {
            if (object && object->GetComponent<E>()) {
                effect = object->GetComponent<E>();
            }
        }
        // Throws because a fatal gtest assertion returns without a value and cannot be used in a
        // method that returns a reference.
        if (effect == nullptr) {
            throw std::logic_error("the combo ball did not join the chain");
        }
        {
            // The chain moved on during the four frames, so the place may differ by up to one ball
            // spacing.
            EXPECT_NEAR(*rig.track.PathPosition(effect->GetSceneObject()), firstPlace, rig.track.mover->GetSpacing())
                << "where the link began";
        }
        EXPECT_EQ(collected, 3) << "the link itself";
        RunFrames(60); // the chain closes the hole
        // A still board from here on, so the test knows which balls are in reach.
        rig.spawner->SetEnabled(false);
        // With the spawner off as well, positions read after this call still hold while the effect
        // plays, and no ball is added to the count.
        rig.track.mover->EnableMovement(false);
        return *effect;
    }

    // Initialised first among the members, after the base has made the engine. The constructor
    // body then binds the rig's events to the goals declared below.
    testsupport::TrackLoopRig rig{Engine()};
    engine::AssetLibrary& assets = Engine().GetAssets();
    LevelGoalRuntimeScriptableCollection& goals = assets.Create<LevelGoalRuntimeScriptableCollection>("goals");
    BoostRuntimeScriptableVariable& selected = assets.Create<BoostRuntimeScriptableVariable>("selected boost");
    TransformRuntimeScriptableVariable& level = assets.Create<TransformRuntimeScriptableVariable>("level transform");
    TransformRuntimeScriptableVariable& spawnPoint = assets.Create<TransformRuntimeScriptableVariable>("boost spawn point");
    int collected = 0;
};

TEST_F(BoostsAndCombosInPlay, BombBoostCollectsAroundThePressedBall)
{
    auto& bomb = MakeBoost<BombBoost>("bomb");
    bomb.m_MouseDownEvent = rig.pressed;
    bomb.m_MouseWorldPosition = rig.link.mouse;
    bomb.m_CollectableObjects = rig.link.collectables;
    bomb.m_EffectRadius = 1.2f;
    bomb.m_BoostSpawnPoint = spawnPoint;
    bomb.m_BombTemplate = assets.Create<engine::Template>("bomb");
    bomb.m_JumpPower = 2.0f;
    bomb.m_JumpDuration = 0.5f;
    bomb.m_RotationSpeed = 360.0f;

    // The expected balls are picked before the tap, while their positions and Refs are valid. The
    // test is the boost's own: flat distance, edge included. An offset of (1.0, 0.5) gives 1.25,
    // within 1.44, and counts; (1.0, 0.7) gives 1.49 and does not.
    const auto chain = rig.Chain();
    std::vector<engine::Ref<engine::SceneObject>> expected;
    const engine::Vector3 spot = chain[2]->GetTransform().GetPosition();
    for (const auto& ball : chain) {
        const engine::Vector3 d = ball->GetTransform().GetPosition() - spot;
        if (d.x * d.x + d.y * d.y <= 1.2f * 1.2f) {
            expected.push_back(ball);
        }
    }
    ASSERT_GE(expected.size(), 2u) << "the pressed ball and a neighbour";
    bomb.TrySelect();
    Tap(*chain[2]);
    EXPECT_EQ(collected, 0) << "the bomb is in the air; the one-ball link was dropped";
    // Long enough for the 0.5 s jump to end, as the bomb collects on landing and not on the press.
    RunFrames(40);
    EXPECT_EQ(collected, static_cast<int>(expected.size()));
    EXPECT_EQ(GoalLeft(), kGoal - collected);
    for (const auto& ball : expected) {
        EXPECT_FALSE(ball.IsSet());
    }
    EXPECT_EQ(bomb.RemainingUses.GetValue(), 0);
}

TEST_F(BoostsAndCombosInPlay, HammerBoostCollectsOnItsAnimationsHit)
{
    auto& hit = assets.Create<Event>("hammer hit");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "hammer";
    // The "Hit" marker sits 0.3 s into the animation. The two frame counts after the tap are
    // chosen to fall on either side of it.
    controller->states.push_back({"smash", {"smash", 0.5f, false, {{0.3f, "Hit"}}}, 1.0f});
    auto& hammerTemplate = assets.Create<engine::Template>("hammer");
    hammerTemplate.SetRecipe([&, controller](engine::SceneObject& i_Root) {
        auto& animator = i_Root.AddComponent<engine::Animator>();
        animator.m_Controller = controller;
        // Turns the animation's marker into the event the boost listens to. This is the only path
        // by which the blow reaches the boost, so the ball must stay until the marker has played.
        animator.m_OnEvent.BindCall(animator, [&hit](const std::string& i_Name) {
            if (i_Name == "Hit") {
                hit.Raise();
            }
        });
        // Removes the hammer after 0.6 s, later than the marker at 0.3 s; an earlier removal would
        // stop the animation before the hit.
        i_Root.GetScene().Destroy(i_Root, 0.6f);
    });
    auto& hammer = MakeBoost<HammerBoost>("hammer");
    hammer.m_MouseDownEvent = rig.pressed;
    hammer.m_MouseWorldPosition = rig.link.mouse;
    hammer.m_CollectableObjects = rig.link.collectables;
    hammer.m_HammerTemplate = hammerTemplate;
    hammer.m_OnHammerHitEvent = hit;

    rig.track.mover->EnableMovement(false); // the ball stays under the hammer
    const auto target = rig.Chain()[1];
    hammer.TrySelect();
    Tap(*target);
    RunFrames(12);
    EXPECT_EQ(collected, 0) << "not before the hit";
    RunFrames(12);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(GoalLeft(), kGoal - 1);
    EXPECT_FALSE(target.IsSet());
    EXPECT_EQ(hammer.RemainingUses.GetValue(), 0);
    RunFrames(20);
    // The hammer is created under the level transform, so a leftover one would show up as a child
    // here.
    EXPECT_EQ(level.GetValue()->GetChildCount(), 0u) << "the hammer removed itself";
}

TEST_F(BoostsAndCombosInPlay, ShuffleBoostShufflesTheChainAndSpendsItsUseAtTheEnd)
{
    auto& command = assets.Create<Event>("shuffle command");
    auto& started = assets.Create<Event>("shuffle started");
    auto& completed = assets.Create<Event>("shuffle completed");
    // Closes the loop the boost depends on: the command starts the mover's shuffle, and the
    // mover's two callbacks come back as the started and completed events. It must be wired before
    // TrySelect, which raises the command at once.
    command.m_OnEventRaised.Bind(*rig.track.mover, &SplineMoverModule::ShufflePositions);
    rig.track.mover->OnShuffleTweenStart.BindCall(started, [&started] { started.Raise(); });
    rig.track.mover->OnShuffleTweenCompleted.BindCall(completed, [&completed] { completed.Raise(); });
    auto& shuffle = MakeBoost<ShuffleBoost>("shuffle");
    shuffle.m_ShuffleCommandEvent = command;
    shuffle.m_ShuffleTweenCompletedEvent = completed;
    shuffle.m_ShuffleTweenStartedEvent = started;

    const auto before = rig.Chain();
    // No tap follows, because this boost needs no target and acts as soon as it is selected.
    shuffle.TrySelect();
    EXPECT_FALSE(rig.track.mover->IsMovementEnabled()) << "the track shuffles";
    // The use is still there while the balls are moving; it goes only when the completed event
    // arrives.
    EXPECT_EQ(shuffle.RemainingUses.GetValue(), 1);
    RunFrames(60);
    EXPECT_TRUE(rig.track.mover->IsMovementEnabled());
    EXPECT_EQ(shuffle.RemainingUses.GetValue(), 0);
    EXPECT_FALSE(selected.GetValue().IsSet());
    EXPECT_EQ(rig.Chain().front(), before.front()) << "the leading ball keeps its place";
}

TEST_F(BoostsAndCombosInPlay, RocketComboCollectsTheBallsOnItsRocketsPaths)
{
    auto& comboTemplate = ComboTemplate<RocketComboEffect>([this](RocketComboEffect& i_Effect, engine::SceneObject& i_Root) {
        i_Effect.m_Visual = &Scene().CreateObject("picture", &i_Root);
        // Four rockets a quarter turn apart cover the whole vertical and horizontal line through
        // the ball.
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            auto& rocket = Scene().CreateObject("rocket", &i_Root);
            rocket.GetTransform().SetLocalRotation(engine::math::Euler({0.0f, 0.0f, angle}));
            Scene().CreateObject("flame", &rocket).SetActive(false);
            i_Effect.m_Rockets.emplace_back(rocket.GetTransform());
        }
    });
    RocketComboEffect& effect = InsertComboBall<RocketComboEffect>(comboTemplate);
    const engine::Vector3 centre = effect.GetTransform().GetPosition();
    int onPaths = 0;
    for (const auto& ball : rig.link.collectables.Items) {
        const engine::Vector3 d = ball->GetTransform().GetPosition() - centre;
        // A ball counts if it is within 0.75 of either line: an offset of (0.5, 4) is near the
        // vertical one and counts, (2, 3) is near neither. A ball near both is counted once, as it
        // can be collected only once.
        onPaths += (std::abs(d.x) <= 0.75f || std::abs(d.y) <= 0.75f) ? 1 : 0;
    }
    // Guards against a board where nothing is in reach, on which the final comparison would prove
    // nothing.
    ASSERT_GT(onPaths, 0);
    engine::Ref<engine::SceneObject> comboBall(effect.GetSceneObject());
    effect.StartSequence();
    // Has to outlast the shake, the flight and the removal of the ball, which is checked last.
    RunFrames(150);
    // The 3 are the linked balls that were collected when the combo ball was earned.
    EXPECT_EQ(collected, 3 + onPaths) << "every ball within reach of a rocket's line";
    EXPECT_EQ(GoalLeft(), kGoal - collected);
    EXPECT_FALSE(comboBall.IsSet());
}

TEST_F(BoostsAndCombosInPlay, BombComboCollectsItsNeighboursInTheChain)
{
    auto& particles = assets.Create<engine::Template>("explosion particles");
    auto& comboTemplate = ComboTemplate<BombComboEffect>([&](BombComboEffect& i_Effect, engine::SceneObject& i_Root) {
        i_Effect.m_Visual = &Scene().CreateObject("picture", &i_Root);
        i_Effect.m_ExplosionRadius = 1.5f;
        i_Effect.m_ExplosionParticles = particles;
    });
    BombComboEffect& effect = InsertComboBall<BombComboEffect>(comboTemplate);
    const engine::Vector3 centre = effect.GetTransform().GetPosition();
    int inReach = 0;
    for (const auto& ball : rig.link.collectables.Items) {
        const engine::Vector3 d = ball->GetTransform().GetPosition() - centre;
        // The comparison binds tighter than the conditional, so this adds 1 or 0 for each ball. An
        // offset of (1, 1) gives 2, within 2.25, and counts; (1.2, 1) gives 2.44 and does not.
        inReach += d.x * d.x + d.y * d.y <= 1.5f * 1.5f ? 1 : 0;
    }
    ASSERT_GT(inReach, 0);
    effect.StartSequence();
    RunFrames(70);
    EXPECT_EQ(collected, 3 + inReach);
    EXPECT_EQ(GoalLeft(), kGoal - collected);
}

TEST_F(BoostsAndCombosInPlay, DiscoBallCollectsEveryBallOfTheGoalsType)
{
    auto& comboTemplate = ComboTemplate<DiscoBallComboEffect>([&](DiscoBallComboEffect& i_Effect, engine::SceneObject&) {
        i_Effect.m_TrailTemplate = assets.Create<engine::Template>("projectile");
        i_Effect.m_CollectableHighlightTemplate = assets.Create<engine::Template>("mark");
        // The effect takes its target type from these goals. Red is the only goal, so the choice
        // is certain and can be checked right after the start.
        i_Effect.m_LevelGoals = goals;
    });
    DiscoBallComboEffect& effect = InsertComboBall<DiscoBallComboEffect>(comboTemplate);
    engine::Ref<engine::SceneObject> discoBall(effect.GetSceneObject());
    // Counted after the link was collected, so its three reds are not included and are added
    // separately below.
    const int reds = rig.link.collectables.GetCountOfTypes(engine::Ref<TypeBase>(rig.link.types.at("red")));
    ASSERT_GT(reds, 0);
    effect.StartSequence();
    EXPECT_EQ(effect.GetTargetType().Get(), rig.link.types.at("red"));
    RunFrames(240);
    EXPECT_EQ(collected, 3 + reds);
    EXPECT_EQ(GoalLeft(), kGoal - collected);
    EXPECT_FALSE(discoBall.IsSet());
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
