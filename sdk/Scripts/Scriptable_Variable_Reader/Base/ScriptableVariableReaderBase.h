#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

// Passes an asset variable's current value to m_Action when told to (and on
// enabling, if asked); it never follows changes.
template <class T>
class ScriptableVariableReaderBase : public engine::Component {
public:
    bool m_ReadOnEnable = false;
    engine::Ref<ScriptableVariableBase<T>> m_Variable;
    engine::CallbackList<T> m_Action;

    void Read() { m_Action.Invoke(m_Variable->GetValue()); }

protected:
    void OnEnable() override
    {
        if (m_ReadOnEnable) {
            Read();
        }
    }
};

} // namespace QuillfenSDK
