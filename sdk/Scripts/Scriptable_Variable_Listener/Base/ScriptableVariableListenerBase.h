#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

// Forwards every change of an asset variable to m_Action while enabled, and
// (by default) the current value once on each enabling.
template <class T>
class ScriptableVariableListenerBase : public engine::Component {
public:
    engine::Ref<ScriptableVariableBase<T>> m_Variable;
    engine::CallbackList<T> m_Action;
    bool m_AutoTriggerOnValueChangeOnEnable = true;

    void ManualUpdate() { m_Action.Invoke(m_Variable->GetValue()); }

protected:
    void OnEnable() override
    {
        m_OnValueChanged = m_Variable->OnValueChanged.Subscribe(this, &ScriptableVariableListenerBase::onValueChanged);
        if (m_AutoTriggerOnValueChangeOnEnable) {
            ManualUpdate();
        }
    }
    void OnDisable() override { m_OnValueChanged.Reset(); }

private:
    void onValueChanged(T i_Value) { m_Action.Invoke(i_Value); }

    engine::Subscription m_OnValueChanged;
};

} // namespace QuillfenSDK
