#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK::BrindleLink {

// Turns repeated damage calls into at most one reaction per cooldown of real
// time. The last accepted damage counts from 0, so the first one is accepted
// only once the game has run for the cooldown.
class DamageableObject : public engine::Component {
public:
    float m_DamageCooldown = 0.0f;
    engine::CallbackList<> m_OnDamage;

    void Damage();

    float GetLastDamageTakenTime() const { return m_LastDamageTakenTime; }

private:
    float m_LastDamageTakenTime = 0.0f;
};

} // namespace QuillfenSDK::BrindleLink
