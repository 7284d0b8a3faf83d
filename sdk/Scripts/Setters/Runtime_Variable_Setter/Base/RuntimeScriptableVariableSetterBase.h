/*
 * Offers several sources for one write: each form of Set ends in SetValue on the same runtime
 * variable, and Unset calls its ReleaseValue. With m_AutoSet on, m_Value is written again at each
 * enable.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

// Writes a fixed, given or copied value into a runtime variable.
template <class T>
class RuntimeScriptableVariableSetterBase : public engine::Component {
public:
    engine::Ref<RuntimeScriptableVariableBase<T>> m_Variable;
    T m_Value{};
    bool m_AutoSet = false;

    void Set() { m_Variable->SetValue(m_Value); }
    void Set(T i_Value) { m_Variable->SetValue(i_Value); }
    // Reads the other variable once, at the call; later changes to it are not followed.
    void Set(engine::Ref<ScriptableVariableBase<T>> i_Value) { m_Variable->SetValue(i_Value->GetValue()); }
    void Unset() { m_Variable->ReleaseValue(); }

protected:
    void OnEnable() override
    {
        if (m_AutoSet) {
            Set();
        }
    }
};

} // namespace QuillfenSDK
