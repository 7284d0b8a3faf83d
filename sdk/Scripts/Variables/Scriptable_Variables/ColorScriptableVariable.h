/*
 * A shared colour with plain reading and assignment, without the runtime kind's release call.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

class ColorScriptableVariable : public ScriptableVariableBase<engine::Color> {};

} // namespace QuillfenSDK
