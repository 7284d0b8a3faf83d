/*
 * Counts goals down as balls are collected and raises the win event.
 * SubtractLevelGoalRequiredAmount finds the goal through GetLevelGoalRequiredAmount, lowers its
 * amount in place and then checks the whole list.
 */
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"

#include <algorithm>

namespace QuillfenSDK::BrindleLink {

bool LevelGoalRuntimeScriptableCollection::GetLevelGoalRequiredAmount(const engine::Ref<CollectableType>& i_Type,
                                                                      IntVariable*& o_Amount) const
{
    for (const auto& goal : Items) {
        if (goal && goal->GetType() == i_Type) {
            // Points into the goal itself, so a change reaches the goal directly; the pointer must
            // not outlive that goal.
            o_Amount = &goal->GetRequiredAmount();
            return true;
        }
    }
    o_Amount = nullptr;
    return false;
}

void LevelGoalRuntimeScriptableCollection::SubtractLevelGoalRequiredAmount(engine::Ref<CollectableType> i_Type)
{
    IntVariable* amount = nullptr;
    if (GetLevelGoalRequiredAmount(i_Type, amount)) {
        amount->SetValue(amount->GetValue() - 1);
    }
    // Checked even when no goal has this type, so such a ball can raise the event too.
    if (WasAllGoalsAchieved() && m_WinEvent) {
        m_WinEvent->Raise();
    }
}

bool LevelGoalRuntimeScriptableCollection::WasAllGoalsAchieved() const
{
    // Empty entries do not block the win.
    return std::ranges::none_of(Items, [](const auto& goal) { return goal && !goal->IsAchieved(); });
}

std::vector<engine::Ref<CollectableType>> LevelGoalRuntimeScriptableCollection::GetUnachievedGoalTypes() const
{
    std::vector<engine::Ref<CollectableType>> types;
    for (const auto& goal : Items) {
        if (goal && !goal->IsAchieved()) {
            types.push_back(goal->GetType());
        }
    }
    return types;
}

} // namespace QuillfenSDK::BrindleLink
