#pragma once

#include "sdk/Scripts/Scriptable_Resource/Base/ScriptableResourceBase.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

namespace QuillfenSDK {

class IntScriptableResource : public ScriptableResourceBase<int> {
public:
    IntVariable RemainingAmount;

    VariableBase<int>& GetRemainingResources() override { return RemainingAmount; }

    // Never refuses: the amount's limits clamp the sum; a negative amount subtracts.
    void Add(int i_Amount) override { RemainingAmount.SetValue(RemainingAmount.GetValue() + i_Amount); }
};

} // namespace QuillfenSDK
