#pragma once

#include "Project_Specific/Scripts/Level_Goal/LevelGoal.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include <memory>
#include <vector>

namespace QuillfenSDK::BrindleLink {

// The current level's goals. Each collected ball counts down the first goal
// of its type; whenever no goal is left unachieved afterwards the win event
// is raised, again on every later subtraction while that holds.
class LevelGoalRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<std::shared_ptr<LevelGoal>> {
public:
    engine::Ref<Event> m_WinEvent;

    // The amount of the first goal of that type (two unset types count as the same).
    bool GetLevelGoalRequiredAmount(const engine::Ref<CollectableType>& i_Type, IntVariable*& o_Amount) const;
    void SubtractLevelGoalRequiredAmount(engine::Ref<CollectableType> i_Type);
    // True when no goal is above 0, also for an empty list.
    bool WasAllGoalsAchieved() const;
    // The types of the unachieved goals in list order, once per such goal.
    std::vector<engine::Ref<CollectableType>> GetUnachievedGoalTypes() const;
};

} // namespace QuillfenSDK::BrindleLink
