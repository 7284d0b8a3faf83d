#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "sdk/Scripts/Logic/Comparers/Base/ComparerBase.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

#include <span>
#include <type_traits>

namespace QuillfenSDK {

// Compares an asset variable's value with the compare value, again on every
// change of the variable while enabled. Numbers are ordered; every other
// value type only tells equal from different.
template <class T>
class ScriptableVariableComparerBase : public ComparerBase<engine::Ref<ScriptableVariableBase<T>>, T> {
    using Base = ComparerBase<engine::Ref<ScriptableVariableBase<T>>, T>;
    using Method = typename Base::eComparisonMethod;
    static constexpr bool kOrdered = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

public:
    bool m_AutoCompareWhenEnabled = false;

    std::span<const Method> GetLimitedEnumValues() const override
    {
        if constexpr (kOrdered) {
            return Base::kOrderMethods;
        } else {
            return Base::kEqualityMethods;
        }
    }

protected:
    void OnEnable() override
    {
        if (auto* variable = this->OriginalValue.Get()) {
            m_OnValueChanged = variable->OnValueChanged.Subscribe(this, &ScriptableVariableComparerBase::onValueChanged);
        }
        if (m_AutoCompareWhenEnabled) {
            this->Compare();
        }
    }
    void OnDisable() override { m_OnValueChanged.Reset(); }

    bool Equals(const engine::Ref<ScriptableVariableBase<T>>& i_Variable, const T& i_CompareValue) const override
    {
        return i_Variable->GetValue() == i_CompareValue;
    }
    bool More(const engine::Ref<ScriptableVariableBase<T>>& i_Variable, const T& i_CompareValue) const override
    {
        if constexpr (kOrdered) {
            return i_Variable->GetValue() > i_CompareValue;
        } else {
            return Base::More(i_Variable, i_CompareValue);
        }
    }

private:
    // The comparison reads the variable itself; the passed value is not needed.
    void onValueChanged(T i_Value)
    {
        (void)i_Value;
        this->Compare();
    }

    // Holds the variable subscribed to, so a changed OriginalValue is still unsubscribed.
    engine::Subscription m_OnValueChanged;
};

} // namespace QuillfenSDK
