/*
 * Turns a purchase event into an icon that flies from a spawn point to the boost's button. The
 * spawn point and container are reached through variables and read anew at each purchase, so a
 * changed variable takes effect on the next one.
 */
#include "Project_Specific/Scripts/Spawners/BoostCollectFeedbackSpawner.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

namespace {

// Checks two steps, the variable and then the transform it holds; both are reported under the same
// field name.
engine::Transform& transformOf(const engine::Ref<TransformRuntimeScriptableVariable>& i_Variable, const engine::Component& i_Owner,
                               const char* i_Field)
{
    return RequiredReference(RequiredReference(i_Variable, i_Owner, i_Field).GetValue(), i_Owner, i_Field);
}

engine::Vector3 worldPositionOf(const engine::Transform& i_Point)
{
    const auto* rect = i_Point.GetSceneObject().GetComponent<engine::RectTransform>();
    // A transform without a RectTransform uses its plain position instead.
    return rect ? rect->GetWorldCenter() : i_Point.GetPosition();
}

} // namespace

void BoostCollectFeedbackSpawner::OnEnable()
{
    m_Listening = RequiredReference(m_OnBoostPurchaseEvent, *this, "m_OnBoostPurchaseEvent")
                      .Subscribe(this, &BoostCollectFeedbackSpawner::spawn);
}

void BoostCollectFeedbackSpawner::spawn(engine::Ref<BoostBase> i_Boost)
{
    engine::Vector3 destination;
    // Looked up first, so a boost without a button returns before the spawn point and container
    // are needed.
    if (!RequiredReference(m_BoostButtons, *this, "m_BoostButtons").GetBoostButtonPosition(i_Boost, destination)) {
        return;
    }
    const engine::Vector3 start = worldPositionOf(transformOf(m_SpawnPoint, *this, "m_SpawnPoint"));
    engine::Transform& container = transformOf(m_Container, *this, "m_Container");
    BoostCollectFeedback& feedback =
        GetScene().Instantiate(m_Template, start, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), &container.GetSceneObject());
    feedback.Init(destination, i_Boost, {});
}

} // namespace QuillfenSDK::BrindleLink
