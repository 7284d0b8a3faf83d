#pragma once

#include "sdk/Scripts/Variables/Mono_Variables/Base/MonoVariableBase.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

namespace QuillfenSDK {

class IntMonoVariable : public MonoVariableBase<int> {
public:
    IntVariable m_Variable;
    engine::CallbackList<> m_OnAdd;
    engine::CallbackList<> m_OnRemove;

    VariableBase<int>& GetVariable() override { return m_Variable; }

    // The callbacks run after the assignment, also when the limits kept the value.
    void Add(int i_Value) override
    {
        m_Variable.SetValue(m_Variable.GetValue() + i_Value);
        m_OnAdd.Invoke();
    }
    void Remove(int i_Value) override
    {
        m_Variable.SetValue(m_Variable.GetValue() - i_Value);
        m_OnRemove.Invoke();
    }
};

} // namespace QuillfenSDK
