/*
 * A shared reference to a TypeBase object; a release empties it, and adding or removing throws.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class TypeRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Ref<TypeBase>> {};

} // namespace QuillfenSDK
