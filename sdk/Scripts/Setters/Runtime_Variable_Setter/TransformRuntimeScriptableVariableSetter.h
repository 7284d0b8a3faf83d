/*
 * Fixes the value type of the setter template to a transform reference: which transform, not where
 * it is.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/Base/RuntimeScriptableVariableSetterBase.h"

namespace QuillfenSDK {

class TransformRuntimeScriptableVariableSetter : public RuntimeScriptableVariableSetterBase<engine::Ref<engine::Transform>> {};

} // namespace QuillfenSDK
