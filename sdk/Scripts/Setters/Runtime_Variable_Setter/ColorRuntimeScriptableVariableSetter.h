/*
 * Fixes the value type of the setter template to engine::Color; all its behaviour is inherited.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/Base/RuntimeScriptableVariableSetterBase.h"

namespace QuillfenSDK {

class ColorRuntimeScriptableVariableSetter : public RuntimeScriptableVariableSetterBase<engine::Color> {};

} // namespace QuillfenSDK
