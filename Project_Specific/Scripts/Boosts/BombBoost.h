#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

#include <vector>

namespace QuillfenSDK::BrindleLink {

// Once selected, the next press near balls throws a spinning bomb from the
// spawn point to the pressed spot; on landing it collects the balls that lay
// within the radius of the spot at the moment of the press.
class BombBoost : public BoostBase {
public:
    engine::Ref<Event> m_MouseDownEvent;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MouseWorldPosition;
    engine::Ref<CollectableObjectRuntimeScriptableCollection> m_CollectableObjects;
    float m_EffectRadius = 3.0f;
    engine::Ref<TransformRuntimeScriptableVariable> m_BoostSpawnPoint;
    engine::Ref<engine::Template> m_BombTemplate;
    float m_JumpPower = 0.0f;
    float m_JumpDuration = 0.0f;
    engine::Vector3 m_DestinationOffset{0.0f};
    // Growth of the per-update spin angle, degrees per second (unscaled).
    float m_RotationSpeed = 0.0f;

    void Deselect() override;

protected:
    void Select() override;
    // The press: fixes the targets and throws the bomb, or ignores a press without balls in reach.
    void Use() override;

private:
    void throwBomb(const engine::Vector3& i_Target, std::vector<engine::Ref<CollectableObject>> i_Targets);
    void land(std::vector<engine::Ref<CollectableObject>>& io_Targets);

    engine::Subscription m_OnMouseDown; // while selected and no bomb thrown
};

} // namespace QuillfenSDK::BrindleLink
