/*
 * Compares a float variable asset by all six methods; equality is exact, without a tolerance.
 */
#pragma once

#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/Base/ScriptableVariableComparerBase.h"

namespace QuillfenSDK {

class FloatScriptableVariableComparer : public ScriptableVariableComparerBase<float> {};

} // namespace QuillfenSDK
