/*
 * Passes on changes of a variable holding a TypeBase reference; receivers get the reference
 * itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Scriptable_Variable_Listener/Base/ScriptableVariableListenerBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

class TypeScriptableVariableListener : public ScriptableVariableListenerBase<engine::Ref<TypeBase>> {};

} // namespace QuillfenSDK
