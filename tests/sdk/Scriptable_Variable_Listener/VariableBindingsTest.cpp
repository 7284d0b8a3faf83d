/*
 * Exercises the components that tie scene objects to variable assets: a listener that follows
 * changes, a reader that passes the value on when told, and an accessor and two setters that write
 * it. Each test creates the variable, spawns a component whose fields are filled in a callback,
 * and then changes the variable or toggles the component. The outcome is read back from a call
 * log, a captured vector or the variable itself, so the order of calls counts as much as the
 * values.
 */
#include "sdk/Scripts/Runtime_Scriptable_Variable_Accessors/Vector2RuntimeScriptableVariableAccessor.h"
#include "sdk/Scripts/Scriptable_Variable_Listener/IntScriptableVariableListener.h"
#include "sdk/Scripts/Scriptable_Variable_Reader/ColorScriptableVariableReader.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/FloatRuntimeScriptableVariableSetter.h"
#include "sdk/Scripts/Setters/Value_Setter_From_Scriptable_Variable/FloatValueSetterFromScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

namespace QuillfenSDK {
namespace {

using Calls = std::vector<std::string>;

class VariableBindings : public testsupport::EngineTest {
protected:
    template <class A>
    A& Asset(const char* i_Name)
    {
        return Engine().GetAssets().Create<A>(i_Name);
    }
    testsupport::CallLog log;
};

TEST_F(VariableBindings, ListenerPassesTheValueOnEnableAndFollowsChangesWhileEnabled)
{
    for (bool autoTrigger : {true, false}) {
        log.Clear();
        auto& score = Asset<IntRuntimeScriptableVariable>("score");
        score.SetValue(5);
        // The fields are filled before the component is enabled, so the pass made on enabling
        // already finds the variable and can log 5.
        auto& listener = testsupport::Spawn<IntScriptableVariableListener>(Scene(), "listener", [&](auto& l) {
            l.m_Variable = score;
            l.m_AutoTriggerOnValueChangeOnEnable = autoTrigger;
            log.Record(l.m_Action, "action");
        });
        score.SetValue(6);
        // The 7 is assigned while the listener is off and goes unheard. With auto trigger it
        // arrives on enabling and once more from ManualUpdate; without it, ManualUpdate alone
        // delivers it.
        listener.SetEnabled(false);
        score.SetValue(7);
        listener.SetEnabled(true);
        listener.ManualUpdate();
        const Calls expected = autoTrigger ? Calls{"action:5", "action:6", "action:7", "action:7"} : Calls{"action:6", "action:7"};
        EXPECT_EQ(log.Entries(), expected) << "auto trigger " << autoTrigger;
    }
}

TEST_F(VariableBindings, AListenerRepointedWhileEnabledStillLeavesItsVariableWhenDisabled)
{
    auto& first = Asset<IntRuntimeScriptableVariable>("first");
    auto& second = Asset<IntRuntimeScriptableVariable>("second");
    auto& listener = testsupport::Spawn<IntScriptableVariableListener>(Scene(), "listener", [&](auto& l) {
        l.m_Variable = first;
        l.m_AutoTriggerOnValueChangeOnEnable = false;
        log.Record(l.m_Action, "action");
    });
    // Disabling has to unsubscribe from the variable that was subscribed to, not from whatever the
    // field holds by then. Otherwise setting first would still reach the action.
    listener.m_Variable = second;
    listener.SetEnabled(false);
    first.SetValue(1);
    second.SetValue(2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VariableBindings, ReaderReadsOnlyWhenTold)
{
    auto& tint = Asset<ColorRuntimeScriptableVariable>("tint");
    tint.SetValue(engine::Color(1, 0, 0, 1));
    std::vector<engine::Color> seen;
    for (bool readOnEnable : {false, true}) {
        seen.clear();
        auto& reader = testsupport::Spawn<ColorScriptableVariableReader>(Scene(), "reader", [&](auto& r) {
            r.m_Variable = tint;
            r.m_ReadOnEnable = readOnEnable;
            // The lambda writes into seen by reference, so the vector must be declared outside the
            // loop body's reader and cleared for each pass.
            r.m_Action.BindCall(r, [&](engine::Color i_Color) { seen.push_back(i_Color); });
        });
        // This change must add no entry: the count stays at 1 when the value was read on enabling
        // and at 0 when it was not.
        tint.SetValue(engine::Color(0, 1, 0, 1));
        EXPECT_EQ(seen.size(), readOnEnable ? 1u : 0u) << "never follows changes";
        reader.Read();
        EXPECT_EQ(seen.back(), engine::Color(0, 1, 0, 1));
        // Back to red, so that the next pass again starts from red and its change to green is a
        // real one.
        tint.SetValue(engine::Color(1, 0, 0, 1));
    }
}

TEST_F(VariableBindings, AccessorSetsItsVariable)
{
    auto& pointer = Asset<Vector2RuntimeScriptableVariable>("pointer");
    auto& accessor = testsupport::Spawn<Vector2RuntimeScriptableVariableAccessor>(Scene(), "accessor", [&](auto& a) { a.Variable = pointer; });
    accessor.SetValue({3, 4});
    EXPECT_EQ(pointer.GetValue(), engine::Vector2(3, 4));
}

TEST_F(VariableBindings, SettersWriteFixedGivenCopiedAndEmptyValues)
{
    auto& speed = Asset<FloatRuntimeScriptableVariable>("speed");
    auto& source = Asset<FloatScriptableVariable>("source");
    source.m_Value = 8.0f;
    log.Record(speed.OnValueChanged, "speed");

    // With m_AutoSet on, enabling the component writes m_Value, which gives the first entry, 2,
    // without any call to Set.
    auto& setter = testsupport::Spawn<FloatRuntimeScriptableVariableSetter>(Scene(), "setter", [&](auto& s) {
        s.m_Variable = speed;
        s.m_Value = 2.0f;
        s.m_AutoSet = true;
    });
    setter.Set(5.0f);
    // The explicit Ref selects the overload that takes a variable and copies its current value, 8.
    setter.Set(engine::Ref<ScriptableVariableBase<float>>(source));
    // Unset writes the type's empty value, which for a float is 0.
    setter.Unset();
    auto& copier = testsupport::Spawn<FloatValueSetterFromScriptableVariable>(Scene(), "copier", [&](auto& c) {
        c.m_Variable = speed;
        c.m_SetFrom = source;
    });
    // Changed after the copier was spawned: the logged 9 shows that the source is read when Set is
    // called, not stored earlier.
    source.m_Value = 9.0f;
    copier.Set();
    setter.Set();
    EXPECT_EQ(log.Entries(), (Calls{"speed:2.000000", "speed:5.000000", "speed:8.000000", "speed:0.000000", "speed:9.000000",
                                    "speed:2.000000"}));
}

} // namespace
} // namespace QuillfenSDK
