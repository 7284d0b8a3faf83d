/*
 * Checks that the goal slot matching the type of the current link is lit for as long as the link
 * lasts. Balls enter and leave the linked list, the type setter turns that list into the selected
 * type variable, and the red and blue slots answer each change of the variable with a lit or an
 * off event. The log collects those events under the slot's name, and one table of steps walks
 * through a link's whole life.
 */
#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"
#include "sdk/Scripts/Systems/Link_System/LinkablesTypeSetter.h"

#include "game/support/GoalBar.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

// A red and a blue slot whose selected type follows the linked list, as the
// balls' link callbacks fill it.
class GoalSlotLight : public testsupport::EngineTest {
protected:
    testsupport::GoalBar bar{Engine()};
    LinkableObjectRuntimeScriptableCollection& linked = Engine().GetAssets().Create<LinkableObjectRuntimeScriptableCollection>("linked");
    testsupport::CallLog log;
    LinkablesTypeSetter* setter = nullptr;

    // The slots come before the setter, so they already listen when it first writes the type.
    // Whatever this setup raises is cleared, and each test starts with an empty log.
    GoalSlotLight()
    {
        slot("red", bar.red);
        slot("blue", bar.blue);
        setter = &testsupport::Spawn<LinkablesTypeSetter>(Scene(), "link type", [&](LinkablesTypeSetter& io_Setter) {
            io_Setter.m_Collection = linked;
            io_Setter.m_TypeVariable = bar.selectedType;
        });
        log.Clear();
    }

    // The amount of 3 just keeps the goal open; these tests never change it. The name becomes the
    // prefix of the log entries.
    void slot(const std::string& i_Name, CollectableType& i_Type)
    {
        LevelGoalView& view = Scene().Instantiate(engine::ComponentTemplate<LevelGoalView>(bar.slot));
        view.Init(bar.Goal(i_Type, 3));
        log.Record(view.OnTypeSelected, i_Name + " lit");
        log.Record(view.OnTypeDeselected, i_Name + " off");
    }

    // Null is allowed and gives a ball without a type. The ball is not linked yet; the steps add
    // it to the list.
    LinkableObject& ball(TypeBase* i_Type)
    {
        auto& linkable = Scene().CreateObject("ball").AddComponent<LinkableObject>();
        linkable.SetType(i_Type);
        return linkable;
    }
};

TEST_F(GoalSlotLight, TheSlotOfTheLinkedTypeIsLitWhileTheLinkLasts)
{
    LinkableObject& untyped = ball(nullptr);
    LinkableObject& red = ball(&bar.red);
    LinkableObject& red2 = ball(&bar.red);
    struct Step {
        const char* what;
        std::function<void()> act;
        Calls calls;
    };
    // The steps build on one another and must stay in this order. The untyped ball is still first
    // in the list when red is added, so red being lit shows that it is passed over. At the last
    // step a blue ball is still linked, yet disabling the setter releases the type.
    const Step steps[] = {
        {"a ball without a type fixes nothing", [&] { linked.Add(&untyped); }, {}},
        {"the first red ball lights the red slot", [&] { linked.Add(&red); }, {"blue off", "red lit"}},
        {"more red balls change nothing", [&] { linked.Add(&red2); }, {}},
        {"unlinking one of them neither", [&] { linked.Remove(&red2); }, {}},
        {"the link's end puts it out", [&] { linked.Clear(); }, {"blue off", "red off"}},
        {"a new link of blue", [&] { linked.Add(&ball(&bar.blue)); }, {"blue lit", "red off"}},
        {"disabling the setter releases the type", [&] { setter->SetEnabled(false); }, {"blue off", "red off"}},
    };
    for (const Step& step : steps) {
        log.Clear();
        step.act();
        Calls calls = log.Entries();
        // Which slot answers first does not matter here, so the entries are sorted and the
        // expected lists above are in alphabetical order.
        std::sort(calls.begin(), calls.end());
        EXPECT_EQ(calls, step.calls) << step.what;
    }
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
