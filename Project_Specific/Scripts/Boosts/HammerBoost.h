#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace QuillfenSDK::BrindleLink {

// Once selected, the next press on a ball places a hammer on it; the ball is
// collected when the hammer's animation raises the hit event. The hammer
// removes itself when its animation is over.
class HammerBoost : public BoostBase {
public:
    engine::Ref<Event> m_MouseDownEvent;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MouseWorldPosition;
    engine::Ref<CollectableObjectRuntimeScriptableCollection> m_CollectableObjects;
    engine::Ref<engine::Template> m_HammerTemplate;
    engine::Ref<Event> m_OnHammerHitEvent;

    void Deselect() override;

    // The ball being smashed; kept after the use.
    const engine::Ref<CollectableObject>& GetSelectedCollectable() const { return m_SelectedCollectable; }

protected:
    void Select() override;
    // The press: places the hammer on the ball under the pointer, if any.
    void Use() override;

private:
    void onHammerHit();

    engine::Ref<CollectableObject> m_SelectedCollectable;
    engine::Subscription m_OnMouseDown; // while selected and no hammer placed
    engine::Subscription m_OnHammerHit; // while the placed hammer swings
};

} // namespace QuillfenSDK::BrindleLink
