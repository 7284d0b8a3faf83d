/*
 * Fixes the value type of the setter template to float and adds nothing.
 */
#pragma once

#include "sdk/Scripts/Setters/Runtime_Variable_Setter/Base/RuntimeScriptableVariableSetterBase.h"

namespace QuillfenSDK {

class FloatRuntimeScriptableVariableSetter : public RuntimeScriptableVariableSetterBase<float> {};

} // namespace QuillfenSDK
