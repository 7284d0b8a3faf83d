/*
 * Fixes the value type of the variable-to-variable copy to float, for source and target alike.
 */
#pragma once

#include "sdk/Scripts/Setters/Value_Setter_From_Scriptable_Variable/Base/ValueSetterFromScriptableVariableBase.h"

namespace QuillfenSDK {

class FloatValueSetterFromScriptableVariable : public ValueSetterFromScriptableVariableBase<float> {};

} // namespace QuillfenSDK
