/*
 * Gates damage calls by the unscaled time since the last accepted one.
 */
#include "Project_Specific/Scripts/Other/DamageableObject.h"

#include "engine/runtime/Engine.h"

namespace QuillfenSDK::BrindleLink {

void DamageableObject::Damage()
{
    const float now = engine::Engine::Current().GetClock().GetUnscaledTime();
    if (now - m_LastDamageTakenTime < m_DamageCooldown) {
        return;
    }
    // Rejected calls never reach this, so they do not prolong the cooldown.
    m_LastDamageTakenTime = now;
    m_OnDamage.Invoke();
}

} // namespace QuillfenSDK::BrindleLink
