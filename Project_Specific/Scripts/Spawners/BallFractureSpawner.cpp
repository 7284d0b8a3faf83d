/*
 * Subscribes to the collected-type event on enabling and drops the subscription on disabling. Each
 * event looks up the type's template, then asks the goal views whether the type is still needed,
 * and only then instantiates.
 */
#include "Project_Specific/Scripts/Spawners/BallFractureSpawner.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>

namespace QuillfenSDK::BrindleLink {

void BallFractureSpawner::OnEnable()
{
    m_OnCollected = RequiredReference(m_CollectedTypeEvent, *this, "m_CollectedTypeEvent").Subscribe(this, &BallFractureSpawner::spawn);
}

void BallFractureSpawner::OnDisable()
{
    m_OnCollected.Reset();
}

void BallFractureSpawner::spawn(engine::Ref<TypeBase> i_Type, engine::Vector3 i_Position)
{
    // The first pair with this type wins, so later duplicates have no effect. A type without a
    // pair returns before the goal views are needed.
    const auto found = std::ranges::find_if(m_Templates, [&](const auto& i_Pair) { return i_Pair.Item1 == i_Type; });
    if (found == m_Templates.end()) {
        return;
    }
    if (RequiredReference(m_LevelGoalViews, *this, "m_LevelGoalViews").IsGoalNotAchieved(i_Type)) {
        return;
    }
    GetScene().Instantiate(RequiredReference(found->Item2, *this, "m_Templates[].Item2"), i_Position,
                           engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), &GetSceneObject());
}

} // namespace QuillfenSDK::BrindleLink
