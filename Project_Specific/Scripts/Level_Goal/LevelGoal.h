#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "sdk/Scripts/Interfaces/IClonable.h"
#include "sdk/Scripts/Types/CollectableType.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

#include <string>

namespace QuillfenSDK::BrindleLink {

// One goal of a level: a ball type and the number of its balls still to
// collect. The amount is not bounded below; the goal is achieved while it is
// 0 or less. Goals are shared through their lists by pointer and never move,
// because the goal listens to its own amount.
class LevelGoal : public IClonable<LevelGoal> {
public:
    // Invoked each time the amount is assigned exactly 0.
    engine::CallbackList<> OnGoalAchieved;

    LevelGoal(engine::Ref<CollectableType> i_Type, IntVariable i_RequiredAmount);
    ~LevelGoal() override = default;
    LevelGoal(const LevelGoal&) = delete;
    LevelGoal& operator=(const LevelGoal&) = delete;

    const engine::Ref<CollectableType>& GetType() const { return m_Type; }
    IntVariable& GetRequiredAmount() { return m_RequiredAmount; }
    const IntVariable& GetRequiredAmount() const { return m_RequiredAmount; }
    bool IsAchieved() const { return m_RequiredAmount.GetValue() <= 0; }
    // "red 12": the type's name and the amount left.
    std::string ToString() const;

    // A goal of the same type at the current amount, with a counter of its own
    // (no limits, milestones or persistence) and no achieved callbacks.
    LevelGoal Clone() const override;

private:
    void onRequaredAmountChanged(int i_Value);

    engine::Ref<CollectableType> m_Type;
    IntVariable m_RequiredAmount;
};

} // namespace QuillfenSDK::BrindleLink
