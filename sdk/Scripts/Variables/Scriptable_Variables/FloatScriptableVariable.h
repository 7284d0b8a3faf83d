/*
 * A shared float that reads back exactly as assigned, with no multiplier.
 */
#pragma once

#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

class FloatScriptableVariable : public ScriptableVariableBase<float> {};

} // namespace QuillfenSDK
