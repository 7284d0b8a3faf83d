/*
 * A shared reference to a transform, set by code at run time and empty until then or after a
 * release.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class TransformRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Ref<engine::Transform>> {};

} // namespace QuillfenSDK
