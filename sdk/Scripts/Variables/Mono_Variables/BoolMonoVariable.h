/*
 * Places a boolean record in the scene and can announce it again on every enable, in addition to
 * the base's announcement on creation.
 */
#pragma once

#include "engine/core/Errors.h"
#include "sdk/Scripts/Variables/Mono_Variables/Base/MonoVariableBase.h"
#include "sdk/Scripts/Variables/Variables/BoolVariable.h"

namespace QuillfenSDK {

class BoolMonoVariable : public MonoVariableBase<bool> {
public:
    BoolVariable m_Variable;
    bool m_TriggerOnValueChangeOnEnable = false;

    VariableBase<bool>& GetVariable() override { return m_Variable; }

    // Throws before touching the record, so the value stays and no observer is called.
    void Add(bool) override { throw engine::NotImplementedError(GetName() + ": a boolean cannot be added to"); }
    void Remove(bool) override { throw engine::NotImplementedError(GetName() + ": a boolean cannot be subtracted from"); }

protected:
    void OnEnable() override
    {
        if (m_TriggerOnValueChangeOnEnable) {
            // Announces through GetValue, so with AutoSave on observers get the stored value.
            m_Variable.TriggerOnValueChanged();
        }
    }
};

} // namespace QuillfenSDK
