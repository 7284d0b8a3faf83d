#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

// Mirrors an asset variable while enabled: it follows every change and
// repaints at once on each enabling, so it never shows a stale value (also
// when the value changed while it was disabled).
template <class T>
class ScriptableVariableViewBase : public engine::Component {
public:
    engine::Ref<ScriptableVariableBase<T>> m_Variable;

protected:
    virtual void OnValueChanged(T i_Value) = 0;

    void OnEnable() override
    {
        auto& variable = RequiredReference(m_Variable, *this, "m_Variable");
        m_Listening = variable.OnValueChanged.Subscribe(this, &ScriptableVariableViewBase::OnValueChanged);
        OnValueChanged(variable.GetValue());
    }
    void OnDisable() override { m_Listening.Reset(); }

private:
    engine::Subscription m_Listening;
};

} // namespace QuillfenSDK
