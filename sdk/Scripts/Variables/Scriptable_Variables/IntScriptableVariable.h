/*
 * A shared integer with plain assignment and no add or remove.
 */
#pragma once

#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

class IntScriptableVariable : public ScriptableVariableBase<int> {};

} // namespace QuillfenSDK
