/*
 * Smashes one pressed ball with a hammer. Select subscribes Use to the mouse press, and Use places
 * the hammer and then waits for the hit event. onHammerHit collects the remembered ball and lets
 * BoostBase::Use spend the use and deselect.
 */
#include "Project_Specific/Scripts/Boosts/HammerBoost.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

void HammerBoost::Select()
{
    BoostBase::Select();
    m_OnMouseDown = RequiredReference(m_MouseDownEvent, *this, "m_MouseDownEvent").Subscribe(this, &HammerBoost::Use);
}

void HammerBoost::Deselect()
{
    BoostBase::Deselect();
    m_OnMouseDown.Reset();
}

void HammerBoost::Use()
{
    engine::Ref<CollectableObject> ball;
    const engine::Vector2 spot = RequiredReference(m_MouseWorldPosition, *this, "m_MouseWorldPosition").GetValue();
    if (!RequiredReference(m_CollectableObjects, *this, "m_CollectableObjects").GetCollectableAtPosition(spot, ball)) {
        // A press that misses changes nothing, so the boost stays selected and waits for the next
        // one.
        return;
    }
    // These lookups come before any state change, so an exception from one leaves the boost still
    // waiting for a press.
    auto& hit = RequiredReference(m_OnHammerHitEvent, *this, "m_OnHammerHitEvent");
    const engine::Template& hammer = RequiredReference(m_HammerTemplate, *this, "m_HammerTemplate");
    engine::Transform& level =
        RequiredReference(RequiredReference(LevelTransform, *this, "LevelTransform").GetValue(), *this, "LevelTransform.Value");
    IsEffectActive = true;
    m_OnMouseDown.Reset();
    OnUseInitiated.Invoke();
    m_SelectedCollectable = ball;
    engine::Engine::Current().GetScene().Instantiate(hammer, ball->GetTransform().GetPosition(), engine::math::kIdentity,
                                                     &level.GetSceneObject());
    m_OnHammerHit = hit.Subscribe(this, &HammerBoost::onHammerHit);
}

void HammerBoost::onHammerHit()
{
    m_OnHammerHit.Reset();
    // The ball may have gone before the hit; the use is spent all the same.
    if (m_SelectedCollectable) {
        m_SelectedCollectable->Collect();
    }
    BoostBase::Use();
}

} // namespace QuillfenSDK::BrindleLink
