/*
 * A shared 2D vector; although vectors could be summed, AddValue and RemoveValue throw here.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class Vector2RuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Vector2> {};

} // namespace QuillfenSDK
