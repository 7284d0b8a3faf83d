/*
 * Checks an integer resource held as an asset: Add changes its RemainingAmount variable, which
 * clamps, notifies and saves.
 */
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

namespace QuillfenSDK {
namespace {

class Resources : public testsupport::EngineTest {
protected:
    IntScriptableResource& coins = Engine().GetAssets().Create<IntScriptableResource>("coins");
    testsupport::CallLog log;
};

TEST_F(Resources, AddAssignsEvenWhenNothingChanges)
{
    coins.RemainingAmount.m_Value = 5;
    // The event fires for each assignment, not for each difference: Add(0) logs 5 again, then
    // Add(-2) logs 3.
    log.Record(coins.GetRemainingResources().OnValueChanged, "changed");
    coins.Add(0);
    coins.Add(-2);
    EXPECT_EQ(coins.RemainingAmount.GetValue(), 3);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"changed:5", "changed:3"}));
    EXPECT_EQ(&coins.GetRemainingResources(), &coins.RemainingAmount);
}

TEST_F(Resources, LimitsClampTheSum)
{
    coins.RemainingAmount.m_Value = 3;
    coins.RemainingAmount.m_HasMinLimit = true;
    // The sum 3 - 5 = -2 falls below the minimum and ends at 0. The limit event comes before the
    // change event, and both carry the clamped value.
    log.Record(coins.RemainingAmount.m_OnMinLimitReached, "min");
    log.Record(coins.RemainingAmount.OnValueChanged, "changed");
    coins.Add(-5);
    EXPECT_EQ(coins.RemainingAmount.GetValue(), 0);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"min:0", "changed:0"}));
}

TEST_F(Resources, PersistedAmountStartsFromTheDefaultAndSurvivesARestart)
{
    coins.RemainingAmount.AutoSave = true;
    coins.RemainingAmount.SaveKey = "coins";
    coins.RemainingAmount.m_Value = 100;
    coins.Add(10);
    EXPECT_EQ(Engine().GetStore().GetInt("coins"), 110);

    // After the restart the stored 110 wins over the default of 100: 110 - 30 = 80, where the
    // default would have given 70.
    Restart();
    auto& reloaded = Engine().GetAssets().Create<IntScriptableResource>("coins");
    reloaded.RemainingAmount.AutoSave = true;
    reloaded.RemainingAmount.SaveKey = "coins";
    reloaded.RemainingAmount.m_Value = 100;
    reloaded.Add(-30);
    EXPECT_EQ(reloaded.RemainingAmount.GetValue(), 80);
}

} // namespace
} // namespace QuillfenSDK
