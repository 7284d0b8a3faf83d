/*
 * Gathers the resource, the parent and both end positions, then creates a feedback under the
 * parent and starts it. The lookups come before Instantiate, so nothing is created until they have
 * all returned.
 */
#include "sdk/Scripts/Spawners/IntScriptableResourceFeedbackSpawner.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

namespace {
engine::Transform& transformOf(const engine::Ref<TransformRuntimeScriptableVariable>& i_Variable, const engine::Component& i_Owner,
                               const char* i_Field)
{
    // Two checks under one field name: first the variable, then the transform it holds at this
    // moment.
    return RequiredReference(RequiredReference(i_Variable, i_Owner, i_Field).GetValue(), i_Owner, i_Field);
}
} // namespace

void IntScriptableResourceFeedbackSpawner::spawn(int i_RewardAmount)
{
    IntScriptableResource& resource = RequiredReference(m_Resource, *this, "m_Resource");
    engine::Transform& parent = transformOf(m_Parent, *this, "m_Parent");
    // Both positions are taken as values, so points that move later do not redirect this feedback.
    const engine::Vector3 start = transformOf(m_SpawnPoint, *this, "m_SpawnPoint").GetPosition();
    const engine::Vector3 destination = transformOf(m_DestinationPoint, *this, "m_DestinationPoint").GetPosition();
    IntResourceCollectFeedback& feedback = GetScene().Instantiate(m_Template, &parent.GetSceneObject());
    feedback.GetTransform().SetPosition(start);
    feedback.Init(destination, &resource, i_RewardAmount, resource.Icon);
}

} // namespace QuillfenSDK
