/*
 * Supplies the integer steps that the base's SetValue runs in order: clamp to the limits, store,
 * then test the milestones against the clamped value.
 */
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

#include "engine/runtime/Engine.h"

#include <limits>

namespace QuillfenSDK {

int IntVariable::ValidateValue(int i_Value)
{
    const int low = m_HasMinLimit ? m_MinLimit : std::numeric_limits<int>::min();
    const int high = m_HasMaxLimit ? m_MaxLimit : std::numeric_limits<int>::max();
    // The lower bound is tested first, which decides the outcome when the limits are inverted.
    int result = i_Value;
    // With limits 0 and 10, 14 becomes 10 and -3 becomes 0; with 10 and 0 swapped, 5 becomes 10.
    if (result < low) {
        result = low;
    } else if (result > high) {
        result = high;
    }
    // Fires on every assignment that ends on the limit, and before the value is stored, so a
    // handler that reads the variable still gets the old one.
    if (m_HasMinLimit && result == m_MinLimit) {
        m_OnMinLimitReached.Invoke(result);
    }
    if (m_HasMaxLimit && result == m_MaxLimit) {
        m_OnMaxLimitReached.Invoke(result);
    }
    return result;
}

int IntVariable::Load() const
{
    return engine::Engine::Current().GetStore().GetInt(SaveKey, m_Value);
}

void IntVariable::Save(int i_Value)
{
    engine::Engine::Current().GetStore().SetInt(SaveKey, i_Value);
}

std::vector<IntVariable::ValueMilestone*> IntVariable::getMilestones()
{
    std::vector<ValueMilestone*> milestones;
    milestones.reserve(m_ValueMilestones.size());
    for (IntValueMilestone& milestone : m_ValueMilestones) {
        // Points into m_ValueMilestones, so that list must not be resized while the base walks the
        // result.
        milestones.push_back(&milestone);
    }
    return milestones;
}

} // namespace QuillfenSDK
