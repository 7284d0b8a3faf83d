/*
 * Changes the clock's time scale by a single write or by a linear tween, which is kept in m_Tween
 * so that a later call can stop it.
 */
#include "sdk/Scripts/Setters/TimeScaleSetter.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

void TimeScaleSetter::InstantRevert()
{
    // Killed first, or a running tween could overwrite the normal speed set next.
    m_Tween.Kill();
    engine::Engine::Current().GetClock().SetTimeScale(1.0f);
}

void TimeScaleSetter::changeTo(float i_TimeScale)
{
    engine::Clock& clock = engine::Engine::Current().GetClock();
    if (!m_UseTween) {
        clock.SetTimeScale(i_TimeScale);
        return;
    }
    m_Tween.Kill();
    m_Tween = engine::tween::FloatTo([&clock] { return clock.GetTimeScale(); },
                                     [&clock](float i_Scale) { clock.SetTimeScale(i_Scale); }, i_TimeScale,
                                     m_TransitionDuration, this)
                  .SetEase(engine::Ease::Linear)
                  .SetUpdate(true);
}

} // namespace QuillfenSDK
