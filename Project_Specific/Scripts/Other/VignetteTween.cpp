/*
 * Drives the vignette's intensity with one tween at a time, and each switch kills the current
 * tween before starting the next. Without a volume, profile or vignette the tweens still run, but
 * reads give 0 and writes are dropped.
 */
#include "Project_Specific/Scripts/Other/VignetteTween.h"

#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

void VignetteTween::OnEnable()
{
    const engine::VolumeProfile* profile = m_Volume ? m_Volume->m_Profile.Get() : nullptr;
    m_Vignette = profile ? profile->TryGet<engine::Vignette>() : nullptr;
}

void VignetteTween::OnDisable()
{
    // The tween goes first, since a live one could write over the zero.
    killTween();
    setIntensity(0.0f);
}

void VignetteTween::EnableEffect()
{
    // Switching on twice must not restart the ramp or the pulse.
    if (m_Enabled) {
        return;
    }
    m_Enabled = true;
    killTween();
    m_Tween = tweenTo(m_MinIntensity).OnComplete([this] { startBlink(); });
}

void VignetteTween::startBlink()
{
    killTween();
    setIntensity(m_MinIntensity);
    // Loops without end, back and forth: with the defaults, 0.2 to 0.45 in half a second, then
    // back.
    m_Tween = tweenTo(m_MaxIntensity).SetLoops(-1, engine::LoopType::Yoyo);
}

void VignetteTween::DisableEffect()
{
    if (!m_Enabled) {
        return;
    }
    m_Enabled = false;
    killTween();
    m_Tween = tweenTo(0.0f);
}

engine::Tween VignetteTween::tweenTo(float i_Intensity)
{
    return engine::tween::FloatTo([this] { return getIntensity(); }, [this](float i_Value) { setIntensity(i_Value); },
                                  i_Intensity, m_BlinkRate, this)
        .SetEase(m_Ease);
}

void VignetteTween::setIntensity(float i_Intensity)
{
    if (m_Vignette) {
        m_Vignette->SetIntensity(i_Intensity);
    }
}

float VignetteTween::getIntensity() const
{
    return m_Vignette ? m_Vignette->GetIntensity() : 0.0f;
}

void VignetteTween::killTween()
{
    m_Tween.Kill();
}

} // namespace QuillfenSDK
