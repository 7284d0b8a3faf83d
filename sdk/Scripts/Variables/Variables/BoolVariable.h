#pragma once

#include "sdk/Scripts/Variables/Variables/Base/VariableBase.h"

namespace QuillfenSDK {

// A boolean record without milestones, persisted as the integer 1 or 0.
class BoolVariable : public VariableBase<bool> {
public:
    bool ValidateValue(bool i_Value) override { return i_Value; }
    bool Load() const override;
    void Save(bool i_Value) override;

protected:
    std::vector<ValueMilestone*> getMilestones() override { return {}; }
};

} // namespace QuillfenSDK
