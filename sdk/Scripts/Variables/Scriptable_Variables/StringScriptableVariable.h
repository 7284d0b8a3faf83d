/*
 * A shared text, empty by default, with every assignment announced.
 */
#pragma once

#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

#include <string>

namespace QuillfenSDK {

class StringScriptableVariable : public ScriptableVariableBase<std::string> {};

} // namespace QuillfenSDK
