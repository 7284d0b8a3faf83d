#pragma once

#include "engine/core/Asset.h"
#include "engine/events/CallbackList.h"
#include "sdk/Scripts/Other/ValueTraits.h"

#include <string>

namespace QuillfenSDK {

// A shared asset holding one value. Every assignment is announced, also when
// the value does not change. The value lasts while the asset is loaded.
template <class T>
class ScriptableVariableBase : public engine::Asset {
public:
    using ValueType = T;

    T m_Value{};
    engine::CallbackList<T> OnValueChanged;

    virtual std::string ToString() const { return ValueTraits::ToText(GetValue()); }

    virtual T GetValue() const { return m_Value; }
    virtual void SetValue(T i_Value)
    {
        m_Value = i_Value;
        OnValueChanged.Invoke(i_Value);
    }

    // Announces m_Value after it was edited by hand.
    void OnValueChangedInInspector() { OnValueChanged.Invoke(m_Value); }
};

} // namespace QuillfenSDK
