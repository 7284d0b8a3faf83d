/*
 * Holds the easing, duration and scale factor for the button squeeze; they are read as a tween
 * starts, so a change to them shows from the next one on.
 */
#pragma once

#include "engine/core/Asset.h"
#include "engine/tween/Ease.h"

namespace QuillfenSDK {

// How every button of the game squeezes while held: one shared asset.
class ButtonAnimationSettings : public engine::Asset {
public:
    engine::Ease GetAnimationEasing() const { return m_AnimationEasing; }
    void SetAnimationEasing(engine::Ease i_Ease) { m_AnimationEasing = i_Ease; }
    float GetAnimationDuration() const { return m_AnimationDuration; }
    void SetAnimationDuration(float i_Seconds) { m_AnimationDuration = i_Seconds; }
    float GetScaleDownAmount() const { return m_ScaleDownAmount; }
    void SetScaleDownAmount(float i_Factor) { m_ScaleDownAmount = i_Factor; }

private:
    engine::Ease m_AnimationEasing = engine::Ease::Unset;
    float m_AnimationDuration = 0.0f;
    // Multiplies the resting scale, so the default of 1 makes a press target that same scale.
    float m_ScaleDownAmount = 1.0f;
};

} // namespace QuillfenSDK
