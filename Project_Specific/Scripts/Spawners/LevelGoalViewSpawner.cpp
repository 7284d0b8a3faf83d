/*
 * Mirrors the goal list in m_ViewInstances through the list's added, removed and cleared events,
 * with the views as children of this object. The vector is what despawn and clear work from, so a
 * view must be entered there to be removed later.
 */
#include "Project_Specific/Scripts/Spawners/LevelGoalViewSpawner.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>

namespace QuillfenSDK::BrindleLink {

void LevelGoalViewSpawner::OnEnable()
{
    auto& goals = RequiredReference(m_LevelGoals, *this, "m_LevelGoals");
    m_Listening += goals.OnItemAdded.Subscribe(this, &LevelGoalViewSpawner::spawn);
    m_Listening += goals.OnItemRemoved.Subscribe(this, &LevelGoalViewSpawner::despawn);
    m_Listening += goals.OnCleared.Subscribe(this, &LevelGoalViewSpawner::clear);
    // Disabling leaves the old slots standing, so without this a second enabling would show each
    // goal twice.
    clear();
    for (const std::shared_ptr<LevelGoal>& goal : goals.CopyItems(false)) {
        spawn(goal);
    }
}

void LevelGoalViewSpawner::OnDisable()
{
    m_Listening.Reset();
}

void LevelGoalViewSpawner::spawn(std::shared_ptr<LevelGoal> i_Goal)
{
    LevelGoalView& view = GetScene().Instantiate(m_ViewTemplate, &GetSceneObject());
    view.Init(std::move(i_Goal));
    m_ViewInstances.emplace_back(view);
}

void LevelGoalViewSpawner::despawn(std::shared_ptr<LevelGoal> i_Goal)
{
    const auto found = std::ranges::find_if(m_ViewInstances, [&](const engine::Ref<LevelGoalView>& i_View) {
        // Compares the pointers, not the goals' contents, so two equal goals stay distinct. Slots
        // already destroyed are passed over.
        return i_View.IsSet() && i_View->GetLevelGoal() == i_Goal;
    });
    if (found == m_ViewInstances.end()) {
        return;
    }
    // Destroyed before the erase, which makes the iterator invalid.
    GetScene().Destroy((*found)->GetSceneObject());
    m_ViewInstances.erase(found);
}

void LevelGoalViewSpawner::clear()
{
    for (const engine::Ref<LevelGoalView>& view : m_ViewInstances) {
        if (view.IsSet()) {
            GetScene().Destroy(view->GetSceneObject());
        }
    }
    m_ViewInstances.clear();
}

} // namespace QuillfenSDK::BrindleLink
