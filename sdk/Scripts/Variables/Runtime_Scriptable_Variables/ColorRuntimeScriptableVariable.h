/*
 * A shared colour for code to set or release; adding and removing throw.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class ColorRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Color> {};

} // namespace QuillfenSDK
