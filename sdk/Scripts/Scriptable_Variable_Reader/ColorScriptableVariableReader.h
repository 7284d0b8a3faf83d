/*
 * Hands a colour variable's current value to wiring on request, through the base's Read.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Scriptable_Variable_Reader/Base/ScriptableVariableReaderBase.h"

namespace QuillfenSDK {

class ColorScriptableVariableReader : public ScriptableVariableReaderBase<engine::Color> {};

} // namespace QuillfenSDK
