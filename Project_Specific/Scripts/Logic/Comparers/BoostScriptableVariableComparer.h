/*
 * Binds the generic variable comparer to boost references; it adds no members, so the comparison
 * comes entirely from its base.
 */
#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/Base/ScriptableVariableComparerBase.h"

namespace QuillfenSDK::BrindleLink {

class BoostScriptableVariableComparer : public ScriptableVariableComparerBase<engine::Ref<BoostBase>> {};

} // namespace QuillfenSDK::BrindleLink
