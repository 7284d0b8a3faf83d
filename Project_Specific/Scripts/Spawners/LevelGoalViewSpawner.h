#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Level_Goal/LevelGoal.h"
#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

namespace QuillfenSDK::BrindleLink {

// Keeps one goal slot per goal of the goal list, as its children in goal
// order: a slot per added goal, the first slot of a removed goal goes, and
// clearing the list removes them all. Enabling rebuilds the slots from the
// list; disabling stops following it and leaves the slots.
class LevelGoalViewSpawner : public engine::Component {
public:
    engine::Ref<LevelGoalRuntimeScriptableCollection> m_LevelGoals;
    engine::ComponentTemplate<LevelGoalView> m_ViewTemplate;

    // The slots made, in creation order.
    const std::vector<engine::Ref<LevelGoalView>>& GetViewInstances() const { return m_ViewInstances; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void spawn(std::shared_ptr<LevelGoal> i_Goal);
    void despawn(std::shared_ptr<LevelGoal> i_Goal);
    void clear();

    std::vector<engine::Ref<LevelGoalView>> m_ViewInstances;
    engine::Subscriptions m_Listening; // to m_LevelGoals while enabled
};

} // namespace QuillfenSDK::BrindleLink
