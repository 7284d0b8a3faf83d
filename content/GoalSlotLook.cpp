/*
 * Animates one goal slot in answer to its view's callbacks. Lighting scales the whole slot, a pop
 * scales the icon and the number, and the tick has a scale of its own, so a slot can pop while it
 * is lit. Each new tween first ends the one before it on the same target.
 */
#include "content/GoalSlotLook.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Types/CollectableType.h"

namespace BrindleLink::Content {

using QuillfenSDK::RequiredReference;

void GoalSlotLook::Light()
{
    const auto& goal = RequiredReference(m_View, *this, "m_View").GetLevelGoal();
    if (!goal || !goal->GetType()) {
        return;
    }
    m_Lit = true;
    engine::Color glow = goal->GetType()->GetBrightColor();
    glow.a = m_GlowAlpha;
    RequiredReference(m_Glow, *this, "m_Glow").SetColor(glow);
    m_Glow->GetSceneObject().SetActive(true);
    scaleTo(m_LitScale);
}

void GoalSlotLook::Unlight()
{
    if (m_Glow) {
        m_Glow->GetSceneObject().SetActive(false);
    }
    // Only a lit slot shrinks back, so a call on an unlit one starts no tween.
    if (m_Lit) {
        m_Lit = false;
        scaleTo(1.0f);
    }
}

void GoalSlotLook::scaleTo(float i_Scale)
{
    // Stopped without completing, so a quick change of mind carries on from the present size
    // instead of jumping.
    m_Scale.Kill();
    m_Scale = engine::tween::ScaleLocal(GetTransform(), engine::Vector3(i_Scale, i_Scale, 1.0f), m_LightSeconds)
                  .SetEase(engine::Ease::OutBack)
                  .SetUpdate(true);
}

void GoalSlotLook::Pop()
{
    const auto& goal = RequiredReference(m_View, *this, "m_View").GetLevelGoal();
    if (!goal) {
        return;
    }
    const int amount = goal->GetRequiredAmount().GetValue();
    // Going from 12 to 9 on the same goal pops. A new goal showing 5 after 12 is only recorded,
    // because m_Shown still points to the old one.
    const bool dropped = goal.get() == m_Shown && amount < m_LastAmount;
    m_Shown = goal.get();
    m_LastAmount = amount;
    if (!dropped) {
        return;
    }
    const engine::Vector3 punch(m_PopScale, m_PopScale, 0.0f);
    // A pop still running ends at rest first, so quick drops never add up.
    m_IconPop.Kill(true);
    m_NumberPop.Kill(true);
    m_IconPop = engine::tween::PunchScale(RequiredReference(m_Icon, *this, "m_Icon"), punch, m_PopSeconds, 4.0f, 0.4f).SetUpdate(true);
    m_NumberPop = engine::tween::PunchScale(RequiredReference(m_Number, *this, "m_Number"), punch, m_PopSeconds, 4.0f, 0.4f).SetUpdate(true);
}

void GoalSlotLook::PopTick()
{
    const auto& tick = RequiredReference(m_View, *this, "m_View").m_Tick;
    if (!tick) {
        return;
    }
    engine::Transform& transform = tick->GetTransform();
    m_TickPop.Kill(true);
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
    m_TickPop = engine::tween::ScaleLocal(transform, engine::Vector3(1.0f), m_PopSeconds * 1.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void GoalSlotLook::OnDisable()
{
    // Needs no completing, since the slot's scale is set to 1 below; the pops must complete to
    // leave their targets at rest.
    m_Scale.Kill();
    m_IconPop.Kill(true);
    m_NumberPop.Kill(true);
    m_TickPop.Kill(true);
    GetTransform().SetLocalScale(engine::Vector3(1.0f));
    if (m_Glow) {
        m_Glow->GetSceneObject().SetActive(false);
    }
    m_Lit = false;
}

} // namespace BrindleLink::Content
