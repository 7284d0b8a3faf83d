/*
 * A shared integer that also supports adding and removing.
 */
#pragma once

#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class IntRuntimeScriptableVariable : public RuntimeScriptableVariableBase<int> {
public:
    // Reads, then assigns without any limits, so observers are notified even when 0 is added.
    void AddValue(int i_Value) override { SetValue(i_Value + GetValue()); }
    void RemoveValue(int i_Value) override { SetValue(GetValue() - i_Value); }
};

} // namespace QuillfenSDK
