/*
 * Declares the integer record whose limits and milestones act on each assignment.
 */
#pragma once

#include "sdk/Scripts/Variables/Variables/Base/VariableBase.h"
#include "sdk/Scripts/Variables/Variables/IntValueMilestone.h"

#include <vector>

namespace QuillfenSDK {

// An integer record with optional limits and milestones, persisted as an
// integer entry.
class IntVariable : public VariableBase<int> {
public:
    // Tested against the clamped value: with only a maximum of 10 set, a milestone at 12 is never
    // reached.
    std::vector<IntValueMilestone> m_ValueMilestones;
    // While this is false, m_MinLimit is ignored and its callback stays silent.
    bool m_HasMinLimit = false;
    int m_MinLimit = 0;
    engine::CallbackList<int> m_OnMinLimitReached;
    bool m_HasMaxLimit = false;
    int m_MaxLimit = 0;
    engine::CallbackList<int> m_OnMaxLimitReached;

    IntVariable() = default;
    // Limits, milestones and AutoSave still have their defaults here, so the value lands in
    // m_Value unclamped.
    explicit IntVariable(int i_Value) { SetValue(i_Value); }

    int ValidateValue(int i_Value) override;
    int Load() const override;
    void Save(int i_Value) override;

protected:
    std::vector<ValueMilestone*> getMilestones() override;
};

} // namespace QuillfenSDK
