/*
 * Passes an integer variable's changes to wiring, entirely through the base.
 */
#pragma once

#include "sdk/Scripts/Scriptable_Variable_Listener/Base/ScriptableVariableListenerBase.h"

namespace QuillfenSDK {

class IntScriptableVariableListener : public ScriptableVariableListenerBase<int> {};

} // namespace QuillfenSDK
