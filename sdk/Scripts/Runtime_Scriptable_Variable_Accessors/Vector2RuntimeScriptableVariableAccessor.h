/*
 * Lets wiring write a Vector2 runtime variable through one setter; Variable must be set before the
 * call.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Runtime_Scriptable_Variable_Accessors/Base/RuntimeScriptableVariableAccessorBase.h"

namespace QuillfenSDK {

class Vector2RuntimeScriptableVariableAccessor : public RuntimeScriptableVariableAccessorBase<engine::Vector2> {
public:
    void SetValue(engine::Vector2 i_Value) { Variable->SetValue(i_Value); }
};

} // namespace QuillfenSDK
