/*
 * Drives boosts through selection, use and purchase and checks the exact order in which they
 * announce each step. The fixture makes two boosts in the asset library, wired to one shared
 * selection and one set of purchase page variables, so pressing one affects what the other may do.
 * A log records the events as text, and most checks compare its entries. Recorders are attached
 * after the setup they should not see, or the log is cleared before the calls under test.
 */
#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Collections/Scriptable_Collections/BoostScriptableCollection.h"
#include "Project_Specific/Scripts/Events/BoostEvent.h"
#include "Project_Specific/Scripts/Runtime_Scriptable_Variable_Accessors/BoostRuntimeScriptableVariableAccessor.h"
#include "Project_Specific/Scripts/Runtime_Scriptable_Variable_Listeners/BoostRuntimeScriptableVariableListener.h"

#include "game/support/BoostPageVariables.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

// A boost whose effect the test starts and finishes by hand.
class ManualBoost : public BoostBase {
public:
    // Stands in for a boost's own effect by raising the flag and announcing the start. The effect
    // then stays active until FinishEffect() or a deselection ends it.
    void StartEffect()
    {
        IsEffectActive = true;
        OnUseInitiated.Invoke();
    }
    void FinishEffect() { Use(); }
};

class Boosts : public testsupport::EngineTest, protected testsupport::BoostPageVariables {
protected:
    // EngineTest is the first base, so the engine already exists when the page variables ask for
    // its assets.
    Boosts() : BoostPageVariables(Engine().GetAssets()) {}

    // Members are initialised in this order, and make() uses both the library and the icon, so
    // these two must stay above the boosts.
    engine::AssetLibrary& assets = Engine().GetAssets();
    engine::Sprite& icon = assets.Create<engine::Sprite>("hammer icon", engine::Image(2, 2));
    ManualBoost& a = make("hammer", 1);
    ManualBoost& b = make("bomb", 2);
    testsupport::CallLog log;

    // Unloading the boosts announces the released selection, so the engine
    // goes before the log that records it.
    void TearDown() override { m_Engine.reset(); }

    ManualBoost& make(const std::string& i_Name, int i_Uses)
    {
        auto& boost = assets.Create<ManualBoost>(i_Name);
        boost.DisplayName = i_Name + " boost";
        boost.Icon = icon;
        // The second argument of make() ends up here: a starts with 1 use and b with 2, which the
        // counts in the tests build on.
        boost.RemainingUses.SetValue(i_Uses);
        boost.PurchasePrice = 90;
        boost.PurchaseAmount = 3;
        boost.m_BoostPurchaseDescription = "smashes one ball";
        Wire(boost);
        return boost;
    }

    // Events that carry a value are logged with it after a colon, as in "a uses:0"; the others
    // leave just the name.
    void RecordBoost(ManualBoost& i_Boost, const std::string& i_Name)
    {
        log.Record(i_Boost.OnSelect, i_Name + " select");
        log.Record(i_Boost.OnDeselect, i_Name + " deselect");
        log.Record(i_Boost.OnUse, i_Name + " use");
        log.Record(i_Boost.RemainingUses.OnValueChanged, i_Name + " uses");
    }
};

TEST_F(Boosts, OnlyOneBoostIsSelectedAndASecondPressCancels)
{
    RecordBoost(a, "a");
    RecordBoost(b, "b");
    log.Record(selected.OnValueChanged, "selected");

    a.TrySelect();
    EXPECT_EQ(selected.GetValue(), engine::Ref<BoostBase>(a));
    b.TrySelect();
    EXPECT_EQ(selected.GetValue(), engine::Ref<BoostBase>(a)) << "another boost cannot take over";
    a.TrySelect();
    EXPECT_FALSE(selected.GetValue().IsSet());
    // The shared variable announces each change before the boost does, and the refused press on b
    // leaves no entry.
    EXPECT_EQ(log.Entries(), (Calls{"selected:hammer", "a select", "selected:none", "a deselect"}));
}

TEST_F(Boosts, APressWithoutUsesHandsTheBoostToThePurchasePage)
{
    // Set before the recorders are attached.
    a.RemainingUses.SetValue(0);
    log.Record(pageName.OnValueChanged, "name");
    log.Record(pageDescription.OnValueChanged, "description");
    log.Record(pagePrice.OnValueChanged, "price");
    log.Record(pageAmount.OnValueChanged, "amount");
    log.Record(pageIcon.OnValueChanged, "icon");
    log.Record(pageBoost.OnValueChanged, "boost");
    log.Record(openPage.m_OnEventRaised, "open");
    log.Record(a.OnSelect, "select");

    a.TrySelect();
    // The event that opens the page comes last, when all the variables it shows are already
    // filled.
    EXPECT_EQ(log.Entries(), (Calls{"name:hammer boost", "description:smashes one ball", "price:90", "amount:3",
                                    "icon:hammer icon", "boost:hammer", "open"}));
    EXPECT_FALSE(selected.GetValue().IsSet()) << "the boost is not selected";

    a.m_OpenBoostPurchasePageEvent.Reset();
    log.Clear();
    a.TrySelect();
    // The same values are written again, and the entry shows that this still notifies. With the
    // event unset, nothing follows the boost itself.
    EXPECT_EQ(log.Entries().back(), "boost:hammer") << "without a page event the variables are still filled";
}

TEST_F(Boosts, PressesDuringTheEffectAreIgnoredAndUseSpendsOneAndEndsTheSelection)
{
    RecordBoost(a, "a");
    a.TrySelect();
    a.StartEffect();
    a.TrySelect();
    EXPECT_EQ(selected.GetValue(), engine::Ref<BoostBase>(a)) << "a press while the effect runs is ignored";
    EXPECT_TRUE(a.GetIsEffectActive());

    a.FinishEffect();
    // The use is announced first, then the count falls from 1 to 0, and the deselection comes
    // last.
    EXPECT_EQ(log.Entries(), (Calls{"a select", "a use", "a uses:0", "a deselect"}));
    EXPECT_FALSE(selected.GetValue().IsSet());
    EXPECT_FALSE(a.GetIsEffectActive());
}

TEST_F(Boosts, DeselectingABoostThatIsNotSelectedOnlyEndsItsEffect)
{
    b.TrySelect();
    // Here a has a running effect without being selected, while b holds the selection. Deselecting
    // a must then clear its flag without touching b or raising an event.
    a.StartEffect();
    RecordBoost(a, "a");
    a.Deselect();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(a.GetIsEffectActive());
    EXPECT_EQ(selected.GetValue(), engine::Ref<BoostBase>(b));

    a.TrySelect();
    EXPECT_EQ(selected.GetValue(), engine::Ref<BoostBase>(b)) << "a press on a while b is selected changes nothing";
}

TEST_F(Boosts, UsesArePurchasedAddedAndOnlySpentWhenLeft)
{
    RecordBoost(a, "a");
    a.RemainingUses.SetValue(0);
    // Setting the count to 0 was itself recorded, so that entry is dropped.
    log.Clear();
    a.TryUse();
    EXPECT_TRUE(log.Entries().empty()) << "TryUse without uses does nothing";

    // Purchase() only announces; this binding is what adds the 3 uses. It is bound before the
    // recorder, so the count is logged ahead of the purchase.
    a.OnPurchase.Bind(static_cast<BoostBase&>(a), &BoostBase::AddUses);
    log.Record(a.OnPurchase, "purchase");
    a.Purchase();
    EXPECT_EQ(log.Entries(), (Calls{"a uses:3", "purchase:hammer"})) << "uses notified once";
    EXPECT_TRUE(a.HasRemainingUses());

    log.Clear();
    a.TryUse();
    // There is no deselect entry, because a was used without being selected.
    EXPECT_EQ(log.Entries(), (Calls{"a use", "a uses:2"}));
}

TEST_F(Boosts, TheAccessorBuysAndAddsUsesForTheHeldOrTheGivenBoost)
{
    auto& object = Scene().CreateObject("page");
    auto& accessor = object.AddComponent<BoostRuntimeScriptableVariableAccessor>();
    accessor.Variable = pageBoost;
    pageBoost.SetValue(engine::Ref<BoostBase>(a));
    log.Record(a.OnPurchase, "a purchase");
    log.Record(b.OnPurchase, "b purchase");

    accessor.Purchase();
    accessor.Purchase(engine::Ref<BoostBase>(b));
    accessor.AddUses();
    accessor.AddUses(engine::Ref<BoostBase>(b));
    EXPECT_EQ(log.Entries(), (Calls{"a purchase:hammer", "b purchase:bomb"}));
    // Nothing is bound to add uses on purchase here, so only the AddUses() calls count: 1 + 3 = 4
    // for the held boost and 2 + 3 = 5 for the given one.
    EXPECT_EQ(a.RemainingUses.GetValue(), 4);
    EXPECT_EQ(b.RemainingUses.GetValue(), 5);
}

TEST_F(Boosts, TheWrappersCarryBoosts)
{
    Scene().Build("button", [&](engine::SceneObject& i_Root) {
        auto& listener = i_Root.AddComponent<BoostRuntimeScriptableVariableListener>();
        listener.m_Variable = selected;
        // Attached inside the build callback, the recorder also catches the listener's first call,
        // made with the still empty selection: "heard:none".
        log.Record(listener.m_Action, "heard");
    });
    a.TrySelect();

    auto& event = assets.Create<BoostEvent>("purchased");
    log.Record(event.m_OnEventRaised, "event");
    event.Raise(engine::Ref<BoostBase>(b));

    auto& list = assets.Create<BoostScriptableCollection>("boosts");
    list.Items = {a, b};
    engine::Ref<BoostBase> second;
    // Indices start at 0, so 1 gives b.
    ASSERT_TRUE(list.GetItemByIndex(1, second));

    EXPECT_EQ(log.Entries(), (Calls{"heard:none", "heard:hammer", "event:bomb"}));
    EXPECT_EQ(second, engine::Ref<BoostBase>(b));
    // Boosts cannot be added together, so the call throws and must leave the selection as it was.
    EXPECT_THROW(selected.AddValue(engine::Ref<BoostBase>(a)), engine::NotImplementedError);
    EXPECT_EQ(selected.GetValue(), engine::Ref<BoostBase>(a));
}

TEST_F(Boosts, UnloadingABoostReleasesTheSelection)
{
    a.TrySelect();
    // The boost is unloaded while still selected, so the selection must let go of it by itself.
    assets.Unload(a);
    EXPECT_FALSE(selected.GetValue().IsSet());
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
