/*
 * Compares the type held in a variable asset by equality alone; the four ordering methods give
 * false.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/Base/ScriptableVariableComparerBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

class TypeScriptableVariableComparer : public ScriptableVariableComparerBase<engine::Ref<TypeBase>> {};

} // namespace QuillfenSDK
