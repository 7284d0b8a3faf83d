/*
 * Handles a collected-type event by instantiating a feedback where the ball was and giving it the
 * goal icon's position as its destination. It acts only while the goal is not achieved, the
 * reverse of the test in BallFractureSpawner, so with the same event and views one collection
 * leads to at most one of the two effects.
 */
#include "Project_Specific/Scripts/Spawners/CollectableTypeCollectFeedbackSpawner.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

void CollectableTypeCollectFeedbackSpawner::OnEnable()
{
    m_OnCollected = RequiredReference(m_CollectedTypeEvent, *this, "m_CollectedTypeEvent")
                        .Subscribe(this, &CollectableTypeCollectFeedbackSpawner::spawn);
}

void CollectableTypeCollectFeedbackSpawner::OnDisable()
{
    m_OnCollected.Reset();
}

void CollectableTypeCollectFeedbackSpawner::spawn(engine::Ref<TypeBase> i_Type, engine::Vector3 i_Position)
{
    // Other kinds of type fail the cast and are ignored.
    const engine::Ref<CollectableType> type = engine::RefCast<CollectableType>(i_Type);
    if (!type.IsSet()) {
        return;
    }
    const auto& views = RequiredReference(m_LevelGoalViews, *this, "m_LevelGoalViews");
    engine::Vector3 destination;
    if (!views.IsGoalNotAchieved(i_Type) || !views.GetViewIconPosition(i_Type, destination)) {
        return;
    }
    CollectableTypeCollectFeedback& feedback =
        GetScene().Instantiate(m_Template, i_Position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), &GetSceneObject());
    feedback.Init(destination, type, {});
}

} // namespace QuillfenSDK::BrindleLink
