/*
 * A shared text that code can set or release to empty; AddValue throws rather than appending.
 */
#pragma once

#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

#include <string>

namespace QuillfenSDK {

class StringRuntimeScriptableVariable : public RuntimeScriptableVariableBase<std::string> {};

} // namespace QuillfenSDK
