/*
 * A shared boolean that code can set or release to false.
 */
#pragma once

#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class BoolRuntimeScriptableVariable : public RuntimeScriptableVariableBase<bool> {};

} // namespace QuillfenSDK
