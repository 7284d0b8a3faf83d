#pragma once

#include "engine/core/Ref.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

// Screen-edge darkening as feedback: switched on, the vignette of the
// volume's profile ramps to the low intensity and then pulses between low
// and high until switched off, which fades it to nothing. Runs on game time.
// Disabling stops everything at intensity 0 but keeps the on flag.
class VignetteTween : public engine::Component {
public:
    engine::Ref<engine::PostProcessVolume> m_Volume;
    float m_BlinkRate = 0.5f;
    float m_MinIntensity = 0.2f;
    float m_MaxIntensity = 0.45f;
    engine::Ease m_Ease = engine::Ease::Unset;

    void EnableEffect();
    void DisableEffect();

    bool IsEffectOn() const { return m_Enabled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void startBlink();
    // The intensity from where it is to i_Intensity over one blink rate.
    engine::Tween tweenTo(float i_Intensity);
    void setIntensity(float i_Intensity);
    float getIntensity() const;
    void killTween();

    engine::Vignette* m_Vignette = nullptr;
    bool m_Enabled = false;
    engine::Tween m_Tween;
};

} // namespace QuillfenSDK
