#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

// A float that can read scaled by another asset variable (read afresh each
// time); assignments store and announce the raw value.
class FloatRuntimeScriptableVariable : public RuntimeScriptableVariableBase<float> {
public:
    bool m_UseMultiplier = false;
    engine::Ref<ScriptableVariableBase<float>> m_Multiplier;

    float GetValue() const override { return m_UseMultiplier ? m_Value * m_Multiplier->GetValue() : m_Value; }
};

} // namespace QuillfenSDK
