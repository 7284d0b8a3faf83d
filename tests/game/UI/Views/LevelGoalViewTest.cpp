/*
 * Checks a goal slot of the level's goal bar and the list such slots register in. Init binds a
 * slot to a goal; from then on it follows the goal's remaining amount with its number and tick,
 * and the shared selected type with its selected and deselected events. Disabling a slot takes it
 * out of the list and off its goal, and only another Init binds it again. The list answers queries
 * by type from the slots that are bound and still exist.
 */
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"
#include "engine/scene/Scene.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "game/support/GoalBar.h"

#include <gtest/gtest.h>

#include <optional>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

class GoalSlot : public testsupport::EngineTest {
protected:
    testsupport::GoalBar bar{Engine()};
    testsupport::CallLog log;

    // Makes a slot without a goal. The recorders attach before any Init, so the events Init itself
    // raises are logged too. All slots of a test write the same names into one log.
    LevelGoalView& Slot()
    {
        LevelGoalView& view = Scene().Instantiate(engine::ComponentTemplate<LevelGoalView>(bar.slot));
        log.Record(view.OnTypeSelected, "selected");
        log.Record(view.OnTypeDeselected, "deselected");
        log.Record(view.OnTextChanged, "text");
        log.Record(view.OnGoalAchieved, "achieved");
        return view;
    }

    // What the slot shows: the number (when shown) and whether the tick is.
    static std::string Shows(const LevelGoalView& i_View)
    {
        const engine::TextLabel& text = *i_View.m_RequiredAmountText;
        // A hidden number reads as a dash, so the results are "3", "- tick" or a lone "-" when
        // neither is shown.
        const std::string number = text.GetSceneObject().IsActiveSelf() ? text.GetText() : "-";
        return number + (i_View.m_Tick->IsActiveSelf() ? " tick" : "");
    }
};

TEST_F(GoalSlot, NumberCountsDownAndTheTickShowsOncePerInit)
{
    LevelGoalView& view = Slot();
    auto goal = bar.Goal(bar.red, 3);
    view.Init(goal);
    EXPECT_EQ(Shows(view), "3");
    EXPECT_EQ(view.m_IconImage->GetSprite(), bar.red.GetIcon());
    EXPECT_EQ(log.Entries(), Calls{"text"});

    struct Step {
        int amount;
        const char* shows;
        Calls calls;
    };
    // Each step changes the same goal, so the order matters. The tick comes at the first 0 and
    // stays below it, while the text event is raised at every change, even when the number is
    // hidden.
    const Step steps[] = {
        {2, "2", {"text"}},
        {1, "1", {"text"}},
        {0, "- tick", {"achieved", "text"}},
        {-1, "- tick", {"text"}},
        {-2, "- tick", {"text"}},
        {0, "- tick", {"text"}}, // back at 0 after Init's tick: no second achievement
    };
    for (const Step& step : steps) {
        log.Clear();
        goal->GetRequiredAmount().SetValue(step.amount);
        EXPECT_EQ(Shows(view), step.shows) << "at " << step.amount;
        EXPECT_EQ(log.Entries(), step.calls) << "at " << step.amount;
    }

    // A new Init starts over, and the slot follows only its new goal.
    auto next = bar.Goal(bar.blue, 0);
    log.Clear();
    view.Init(next);
    EXPECT_EQ(Shows(view), "- tick");
    EXPECT_EQ(log.Entries(), (Calls{"achieved", "text"})) << "a goal already at 0 ticks at once";
    log.Clear();
    goal->GetRequiredAmount().SetValue(5);
    EXPECT_TRUE(log.Entries().empty()) << "the old goal is no longer followed";
    EXPECT_EQ(Shows(view), "- tick");

    // Compare this with the steps above: falling from 0 to -2 keeps the tick, but starting at -2
    // never showed one.
    view.Init(bar.Goal(bar.green, -2));
    EXPECT_EQ(Shows(view), "-") << "below 0 at Init: neither number nor tick";
}

TEST_F(GoalSlot, SelectedTypeLightsTheSlotOfThatType)
{
    LevelGoalView& unbound = Slot();
    log.Clear();
    bar.selectedType.SetValue(bar.red);
    EXPECT_EQ(log.Entries(), Calls{"deselected"}) << "a slot without a goal is never selected";
    // The first slot shares the log, so it has to be gone before the second is tested; the step of
    // zero seconds lets the destruction take effect.
    Scene().Destroy(unbound.GetSceneObject());
    StepSeconds(0.0f);

    LevelGoalView& view = Slot();
    view.Init(bar.Goal(bar.red, 2));
    struct Change {
        engine::Ref<TypeBase> type;
        const char* call;
    };
    // The variable is already red when this starts, and red is set twice in a row. Each setting
    // must raise an event, so an unchanged value is announced as well. The empty type deselects
    // like a foreign one.
    const Change changes[] = {
        {bar.red, "selected"}, {bar.red, "selected"}, {bar.blue, "deselected"}, {{}, "deselected"}, {bar.red, "selected"},
    };
    for (const Change& change : changes) {
        log.Clear();
        bar.selectedType.SetValue(change.type);
        EXPECT_EQ(log.Entries(), Calls{change.call});
    }

    view.SetEnabled(false);
    log.Clear();
    bar.selectedType.SetValue(bar.red);
    EXPECT_TRUE(log.Entries().empty()) << "a disabled slot does not follow the selection";
}

TEST_F(GoalSlot, DisabledSlotLeavesItsListAndStaysOffItsGoalUntilTheNextInit)
{
    LevelGoalView& view = Slot();
    auto goal = bar.Goal(bar.red, 3);
    view.Init(goal);
    ASSERT_EQ(bar.views.Items, std::vector<engine::Ref<LevelGoalView>>{view});

    // Switching the object off and on brings the slot back into the list, but not back to its
    // goal.
    view.GetSceneObject().SetActive(false);
    EXPECT_TRUE(bar.views.Items.empty());
    view.GetSceneObject().SetActive(true);
    EXPECT_EQ(bar.views.GetItemCount(), 1);
    log.Clear();
    // The missed change is not caught up: the slot keeps showing 3 until it is bound again.
    goal->GetRequiredAmount().SetValue(2);
    EXPECT_EQ(Shows(view), "3") << "enabled again, it waits for Init";
    EXPECT_TRUE(log.Entries().empty());
    view.Init(goal);
    goal->GetRequiredAmount().SetValue(1);
    EXPECT_EQ(Shows(view), "1");
}

TEST_F(GoalSlot, ListQueriesSkipUnboundAndDestroyedSlots)
{
    // Stays in the list ahead of the others for the whole test, so each query has to step over a
    // slot that has no goal.
    Slot(); // never bound
    LevelGoalView& gone = Slot();
    gone.Init(bar.Goal(bar.green, 4));
    LevelGoalView& redDone = Slot();
    redDone.Init(bar.Goal(bar.red, 0));
    LevelGoalView& redOpen = Slot();
    redOpen.Init(bar.Goal(bar.red, 2));
    // Moved aside so that the two red icons lie apart; otherwise finding the wrong red slot would
    // go unnoticed.
    redOpen.GetComponent<engine::RectTransform>()->anchoredPosition = {200.0f, 0.0f};
    LevelGoalView& blue = Slot();
    blue.Init(bar.Goal(bar.blue, 0));
    // This was the only green slot, so green must afterwards answer like a type that never had
    // one.
    Scene().Destroy(gone.GetSceneObject());
    StepSeconds(0.0f);

    struct Case {
        engine::Ref<TypeBase> type;
        // No value means that the lookup must return false and set the position to zero.
        std::optional<engine::Vector3> icon;
        bool notAchieved;
        bool hasView;
    };
    // The empty type must find nothing, although the unbound slot has no type either.
    const Case cases[] = {
        {bar.red, redDone.GetIconPosition(), true, true}, // the first red slot's icon; the second red goal is open
        {bar.blue, blue.GetIconPosition(), false, true},
        {bar.green, std::nullopt, false, false},
        {{}, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.type.IsSet() ? c.type->GetName() : "none";
        // Starts away from zero, so a failed lookup that left the position alone would be caught.
        engine::Vector3 position{9.0f};
        EXPECT_EQ(bar.views.GetViewIconPosition(c.type, position), c.icon.has_value()) << name;
        EXPECT_EQ(position, c.icon.value_or(engine::Vector3(0.0f))) << name;
        EXPECT_EQ(bar.views.IsGoalNotAchieved(c.type), c.notAchieved) << name;
        EXPECT_EQ(bar.views.HasViewOfType(c.type), c.hasView) << name;
    }
    EXPECT_NE(redDone.GetIconPosition(), redOpen.GetIconPosition()) << "icons are where their slots are";
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
