/*
 * Reads the source variable and writes to the target in one step, on enable if m_AutoSet is on or
 * when Set is called. It keeps no link: a later source change needs another Set.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

// Copies one asset variable's current value into a runtime variable.
template <class T>
class ValueSetterFromScriptableVariableBase : public engine::Component {
public:
    engine::Ref<RuntimeScriptableVariableBase<T>> m_Variable;
    engine::Ref<ScriptableVariableBase<T>> m_SetFrom;
    bool m_AutoSet = false;

    void Set() { m_Variable->SetValue(m_SetFrom->GetValue()); }

protected:
    void OnEnable() override
    {
        if (m_AutoSet) {
            Set();
        }
    }
};

} // namespace QuillfenSDK
