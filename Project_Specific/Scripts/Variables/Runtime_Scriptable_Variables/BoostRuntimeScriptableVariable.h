/*
 * Defines a runtime variable whose value is a boost reference; BoostBase is only declared here,
 * not included.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK::BrindleLink {

class BoostBase;

class BoostRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Ref<BoostBase>> {};

} // namespace QuillfenSDK::BrindleLink
