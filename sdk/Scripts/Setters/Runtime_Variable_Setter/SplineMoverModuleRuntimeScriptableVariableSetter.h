/*
 * Fixes the value type of the setter template to a mover reference, so the variable receives the
 * reference itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/Base/RuntimeScriptableVariableSetterBase.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

namespace QuillfenSDK {

class SplineMoverModuleRuntimeScriptableVariableSetter
    : public RuntimeScriptableVariableSetterBase<engine::Ref<SplineMoverModule>> {};

} // namespace QuillfenSDK
