#pragma once

#include "Project_Specific/Scripts/Combos/Combo_Effects/Base/ShakingComboEffectBase.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace QuillfenSDK::BrindleLink {

// The combo ball shakes and swells, then explodes: every ball within the
// radius is collected, the particles are left behind and the ball goes.
class BombComboEffect : public ShakingComboEffectBase {
public:
    float m_ExplosionRadius = 0.0f;
    float m_ExplosionRelativeScale = 0.5f;
    engine::Ref<engine::Template> m_ExplosionParticles;

    void StartSequence() override;

private:
    void explode();
};

} // namespace QuillfenSDK::BrindleLink
