/*
 * Tests the spawners around the level goal bar. One keeps a slot view for each goal in a
 * collection; the other two listen to a collected-ball event and consult those views, sending a
 * flying copy to the icon of a goal still open, or dropping fragments when the ball is not needed.
 * The base fixture supplies the goals, the views and the event, and the derived one adds
 * templates, tweens and a filled bar. Removals are deferred, so the tests run a frame of zero
 * length before counting children.
 */
#include "Project_Specific/Scripts/Spawners/BallFractureSpawner.h"
#include "Project_Specific/Scripts/Spawners/CollectableTypeCollectFeedbackSpawner.h"
#include "Project_Specific/Scripts/Spawners/LevelGoalViewSpawner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"

#include "game/support/GoalBar.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <gtest/gtest.h>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

// A type that is not a ball type.
class OtherType : public TypeBase {};

// Shared by the slot tests and the collected-ball tests. The bar holds the goal list that the view
// spawner reads and the view collection that its slots appear in, which is how the other spawners
// find them.
class GoalSpawners : public testsupport::EngineTest {
protected:
    testsupport::GoalBar bar{Engine()};
    TypeVector3Event& collected = Engine().GetAssets().Create<TypeVector3Event>("collected");
    testsupport::CallLog log;

    // Wires the spawner to the bar's goals and slot template before it is enabled, so goals added
    // earlier get their slots straight away.
    LevelGoalViewSpawner& ViewSpawner()
    {
        return testsupport::Spawn<LevelGoalViewSpawner>(Scene(), "goal bar", [&](LevelGoalViewSpawner& i_Spawner) {
            i_Spawner.m_LevelGoals = bar.goals;
            i_Spawner.m_ViewTemplate = bar.slot;
        });
    }

    // The goals shown by the spawner's slots, in child order.
    static std::vector<std::string> Slots(const LevelGoalViewSpawner& i_Spawner)
    {
        std::vector<std::string> shown;
        for (engine::Transform* child : i_Spawner.GetTransform().GetChildren()) {
            const auto* view = child->GetSceneObject().GetComponent<LevelGoalView>();
            // A child without a view, or a view without a goal, appears as "?", so a half-built
            // slot fails the comparison instead of being skipped.
            shown.push_back(view && view->GetLevelGoal() ? view->GetLevelGoal()->ToString() : "?");
        }
        return shown;
    }
};

TEST_F(GoalSpawners, ViewSpawnerKeepsOneSlotPerGoal)
{
    auto red = bar.Goal(bar.red, 3);
    auto blue = bar.Goal(bar.blue, 4);
    bar.goals.Add(red);
    bar.goals.Add(blue);
    LevelGoalViewSpawner& spawner = ViewSpawner();
    EXPECT_EQ(Slots(spawner), (Calls{"red 3", "blue 4"})) << "enabling shows the goals already there";

    auto green = bar.Goal(bar.green, 5);
    bar.goals.Add(green);
    // Checked without a step in between: a slot for an added goal has to exist as soon as Add
    // returns.
    EXPECT_EQ(Slots(spawner), (Calls{"red 3", "blue 4", "green 5"}));
    EXPECT_EQ(bar.views.GetItemCount(), 3);

    struct Change {
        std::function<void()> change;
        Calls slots; // after the end of the frame
        const char* what;
    };
    // The rows run in order on the same spawner and each starts from the state the last one left.
    // The row that disables it also clears the goals, so the slots kept there are stale until
    // enabling rebuilds them from the list, which by then holds blue alone.
    const Change changes[] = {
        {[&] { bar.goals.Remove(blue); }, {"red 3", "green 5"}, "a removed goal's slot goes"},
        {[&] { bar.goals.Remove(blue); }, {"red 3", "green 5"}, "removing it again changes nothing"},
        {[&] { bar.goals.Clear(); }, {}, "clearing removes every slot"},
        {[&] { bar.goals.Add(red); bar.goals.Add(green); }, {"red 3", "green 5"}, "a rebuild gets new slots"},
        {[&] { spawner.SetEnabled(false); bar.goals.Clear(); }, {"red 3", "green 5"}, "disabled: the slots stay"},
        {[&] { bar.goals.Add(blue); spawner.SetEnabled(true); }, {"blue 4"}, "enabled again: the slots are rebuilt"},
        {[&] { bar.goals.Remove(blue); }, {}, "removing the last goal"},
    };
    for (const Change& c : changes) {
        c.change();
        // Lets the deferred destroys finish without moving time on.
        StepSeconds(0.0f);
        EXPECT_EQ(Slots(spawner), c.slots) << c.what;
        // Children, the spawner's own list and the shared view collection must agree after each
        // change; a removal that missed one of them would show here.
        EXPECT_EQ(spawner.GetViewInstances().size(), c.slots.size()) << c.what;
        EXPECT_EQ(bar.views.GetItemCount(), static_cast<int>(c.slots.size())) << c.what;
    }
}

// Flying copies and fragments of collected balls, on a bar with an open red
// goal, an achieved blue one, and no green one.
class CollectedBalls : public GoalSpawners {
protected:
    BurstScriptableTween& burst = Engine().GetAssets().Create<BurstScriptableTween>("burst");
    MoveScriptableTween& move = Engine().GetAssets().Create<MoveScriptableTween>("move");
    engine::Template& copy = Engine().GetAssets().Create<engine::Template>("flying copy");
    engine::Template& fragments = Engine().GetAssets().Create<engine::Template>("fragments");
    std::shared_ptr<LevelGoal> redGoal = bar.Goal(bar.red, 2);

    void SetUp() override
    {
        // Even run one after the other, the two tweens take 0.2 + 0.3 = 0.5 s, which the frame
        // loop in the landing test outlasts.
        burst.Duration = 0.2f;
        move.Duration = 0.3f;
        copy.SetRecipe([this](engine::SceneObject& i_Root) {
            auto& feedback = i_Root.AddComponent<CollectableTypeCollectFeedback>();
            feedback.m_BurstTween = burst;
            feedback.m_MoveTween = move;
            feedback.m_Renderer = i_Root.AddComponent<engine::SpriteRenderer>();
            // The log entry carries the type as well, as in "landed:red", so the tests see which
            // ball landed and how often.
            log.Record(feedback.m_OnTweenCompleted, "landed");
        });
        fragments.SetRecipe([](engine::SceneObject& i_Root) { i_Root.SetName("fragments"); });
        bar.goals.Add(redGoal);
        bar.goals.Add(bar.Goal(bar.blue, 0));
        // Called for its effect: it fills bar.views with slots for red and blue, which the
        // feedback and fracture spawners look up. It has to follow the two Add calls only in so
        // far as enabling picks up goals already present.
        ViewSpawner();
    }

    CollectableTypeCollectFeedbackSpawner& FeedbackSpawner()
    {
        return testsupport::Spawn<CollectableTypeCollectFeedbackSpawner>(Scene(), "copies", [&](auto& i_Spawner) {
            i_Spawner.m_Template = copy;
            i_Spawner.m_CollectedTypeEvent = collected;
            i_Spawner.m_LevelGoalViews = bar.views;
        });
    }

    BallFractureSpawner& FractureSpawner()
    {
        return testsupport::Spawn<BallFractureSpawner>(Scene(), "fracture", [&](BallFractureSpawner& i_Spawner) {
            // Blue is left out on purpose of the cases below: a blue ball has no template to break
            // into, even though its goal is achieved.
            for (CollectableType* type : {&bar.red, &bar.green}) {
                i_Spawner.m_Templates.emplace_back(engine::Ref<TypeBase>(type), engine::Ref<engine::Template>(fragments));
            }
            i_Spawner.m_CollectedTypeEvent = collected;
            i_Spawner.m_LevelGoalViews = bar.views;
        });
    }

    // The position is returned through the second argument and relies on the red slot that SetUp
    // creates.
    engine::Vector3 RedIcon() const
    {
        engine::Vector3 icon;
        bar.views.GetViewIconPosition(engine::Ref<TypeBase>(bar.red), icon);
        return icon;
    }
};

TEST_F(CollectedBalls, BallOfAnOpenGoalFliesToItsIconAndLands)
{
    auto& spawner = FeedbackSpawner();
    OtherType& other = Engine().GetAssets().Create<OtherType>("other");
    const engine::Vector3 at{1.0f, -2.0f, 0.0f};
    // Three different reasons for no copy: blue's goal is already at 0, green has no goal, and the
    // last type is not a ball type at all.
    for (TypeBase* type : std::initializer_list<TypeBase*>{&bar.blue, &bar.green, &other}) {
        collected.Raise(type, at);
        EXPECT_EQ(spawner.GetTransform().GetChildCount(), 0u) << type->GetName() << ": no open goal, no copy";
    }

    collected.Raise(engine::Ref<TypeBase>(bar.red), at);
    ASSERT_EQ(spawner.GetTransform().GetChildCount(), 1u);
    auto& flying = *spawner.GetTransform().GetChild(0).GetSceneObject().GetComponent<CollectableTypeCollectFeedback>();
    EXPECT_EQ(flying.GetTransform().GetPosition(), at);
    EXPECT_EQ(flying.GetValue(), engine::Ref<CollectableType>(bar.red));
    EXPECT_EQ(flying.m_Renderer->GetSprite(), bar.red.GetIcon()) << "shows the ball's icon";

    // 40 frames of 1/60 s are about 0.67 s, longer than the 0.5 s of both tweens, with room for
    // the landed copy to be removed.
    for (int frame = 0; frame < 40; ++frame) {
        StepSeconds(1.0f / 60.0f);
    }
    EXPECT_EQ(log.Entries(), Calls{"landed:red"});
    EXPECT_EQ(spawner.GetTransform().GetChildCount(), 0u) << "gone once landed";
}

TEST_F(CollectedBalls, CopyCutShortStillLandsOnce)
{
    auto& spawner = FeedbackSpawner();
    collected.Raise(engine::Ref<TypeBase>(bar.red), {});
    // At 0.1 s the flight is still under way, since the burst alone lasts 0.2 s.
    StepSeconds(0.1f);
    engine::SceneObject& flying = spawner.GetTransform().GetChild(0).GetSceneObject();
    const engine::Vector3 icon = RedIcon();
    // Disabling must move the copy to its goal and raise the event before the call returns. The
    // object itself goes with the next frame, which must not raise the event again.
    flying.SetActive(false);
    EXPECT_EQ(log.Entries(), Calls{"landed:red"}) << "a disable completes the flight";
    EXPECT_EQ(flying.GetTransform().GetPosition(), icon) << "at its destination";
    StepSeconds(0.0f);
    EXPECT_EQ(spawner.GetTransform().GetChildCount(), 0u);
    EXPECT_EQ(log.Entries(), Calls{"landed:red"}) << "and only once";
}

TEST_F(CollectedBalls, BallsWithoutAnOpenGoalBreakIntoFragments)
{
    auto& spawner = FractureSpawner();
    struct Case {
        std::function<void()> before;
        engine::Ref<TypeBase> type;
        bool breaks;
        const char* what;
    };
    // The second row lowers the red goal's required amount to 0, and it stays so for the rows
    // after it. The same red ball thus goes from needed to breakable without any change to the
    // spawner.
    const Case cases[] = {
        {{}, bar.red, false, "still needed for its goal"},
        {[&] { redGoal->GetRequiredAmount().SetValue(0); }, bar.red, true, "its goal achieved"},
        {{}, bar.green, true, "no goal of its type"},
        {{}, bar.blue, false, "no fragments for the type"},
    };
    const engine::Vector3 at{0.5f, 1.5f, 0.0f};
    for (const Case& c : cases) {
        if (c.before) {
            c.before();
        }
        collected.Raise(c.type, at);
        // The fragments are expected as soon as Raise returns; reading the count once also guards
        // the GetChild call below.
        const std::size_t count = spawner.GetTransform().GetChildCount();
        EXPECT_EQ(count, c.breaks ? 1u : 0u) << c.what;
        if (count == 1) {
            engine::SceneObject& made = spawner.GetTransform().GetChild(0).GetSceneObject();
            EXPECT_EQ(made.GetName(), "fragments");
            EXPECT_EQ(made.GetTransform().GetPosition(), at);
            // Clears the fragments, with the frame below completing the destroy, so the next row
            // starts from no children.
            Scene().Destroy(made);
        }
        StepSeconds(0.0f);
    }

    spawner.SetEnabled(false);
    // Green broke into fragments in the table above, so no child here can be put down to the
    // spawner being disabled.
    collected.Raise(engine::Ref<TypeBase>(bar.green), at);
    EXPECT_EQ(spawner.GetTransform().GetChildCount(), 0u) << "a disabled spawner does not listen";
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
