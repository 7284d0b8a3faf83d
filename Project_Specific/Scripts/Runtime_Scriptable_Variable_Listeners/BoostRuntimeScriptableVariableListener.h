/*
 * Binds the scriptable variable listener base to boost references and adds nothing, so its whole
 * behaviour is the base's.
 */
#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Scriptable_Variable_Listener/Base/ScriptableVariableListenerBase.h"

namespace QuillfenSDK::BrindleLink {

class BoostRuntimeScriptableVariableListener : public ScriptableVariableListenerBase<engine::Ref<BoostBase>> {};

} // namespace QuillfenSDK::BrindleLink
