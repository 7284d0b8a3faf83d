#pragma once

#include "sdk/Scripts/Variables/Variables/Base/VariableBase.h"

namespace QuillfenSDK {

// Reached by an assignment of exactly its value; jumping over it does not count.
class IntValueMilestone : public VariableBase<int>::ValueMilestone {
public:
    bool Compare(int i_Value) const override { return i_Value == Value; }
};

} // namespace QuillfenSDK
