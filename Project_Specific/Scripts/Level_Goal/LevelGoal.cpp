/*
 * Couples a ball type to a counter and turns the counter's change to 0 into the achieved callback.
 */
#include "Project_Specific/Scripts/Level_Goal/LevelGoal.h"

#include "sdk/Scripts/Other/ValueTraits.h"

namespace QuillfenSDK::BrindleLink {

LevelGoal::LevelGoal(engine::Ref<CollectableType> i_Type, IntVariable i_RequiredAmount)
    : m_Type(std::move(i_Type)), m_RequiredAmount(std::move(i_RequiredAmount))
{
    m_RequiredAmount.OnValueChanged.AddListener(this, &LevelGoal::onRequaredAmountChanged);
}

LevelGoal LevelGoal::Clone() const
{
    // Going through the constructor attaches the copy's listener to its own counter.
    return LevelGoal(m_Type, IntVariable(m_RequiredAmount.GetValue()));
}

std::string LevelGoal::ToString() const
{
    return ValueTraits::ToText(m_Type) + " " + std::to_string(m_RequiredAmount.GetValue());
}

void LevelGoal::onRequaredAmountChanged(int i_Value)
{
    // Only 0 announces; IsAchieved also holds below 0.
    if (i_Value == 0) {
        OnGoalAchieved.Invoke();
    }
}

} // namespace QuillfenSDK::BrindleLink
