/*
 * Passes a colour variable's changes to wiring, with all behaviour inherited from the base.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Scriptable_Variable_Listener/Base/ScriptableVariableListenerBase.h"

namespace QuillfenSDK {

class ColorScriptableVariableListener : public ScriptableVariableListenerBase<engine::Color> {};

} // namespace QuillfenSDK
