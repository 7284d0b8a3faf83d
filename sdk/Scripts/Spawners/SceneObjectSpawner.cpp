/*
 * Fills in whatever place and parent the caller left out, then instantiates the template in the
 * full form of Spawn. The shorter forms look the parent up at each call, so a changed variable
 * counts from the next spawn.
 */
#include "sdk/Scripts/Spawners/SceneObjectSpawner.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void SceneObjectSpawner::Spawn()
{
    const engine::Transform& point = RequiredReference(m_SpawnPoint, *this, "m_SpawnPoint");
    Spawn(point.GetPosition(), point.GetRotation(), parent());
}

void SceneObjectSpawner::Spawn(engine::Vector3 i_Position)
{
    // Uses no rotation and does not need m_SpawnPoint.
    Spawn(i_Position, engine::math::kIdentity, parent());
}

void SceneObjectSpawner::Spawn(engine::Vector3 i_Position, engine::Quaternion i_Rotation,
                               engine::Ref<engine::Transform> i_Parent)
{
    const engine::Template& spawned = RequiredReference(m_Template, *this, "m_Template");
    GetScene().Instantiate(spawned, i_Position, i_Rotation, i_Parent ? &i_Parent->GetSceneObject() : nullptr);
}

engine::Ref<engine::Transform> SceneObjectSpawner::parent() const
{
    // With m_UseVariable on, m_Parent is ignored and the variable is required, though an empty
    // transform in it still means no parent.
    return m_UseVariable ? RequiredReference(m_ParentVariable, *this, "m_ParentVariable").GetValue() : m_Parent;
}

} // namespace QuillfenSDK
