/*
 * Draws an integer and passes it to the callbacks, on request or, with m_Auto set, m_Delay seconds
 * after each enable unless a disable comes first.
 */
#include "sdk/Scripts/Other/IntRandomizer.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

void IntRandomizer::Randomize()
{
    m_OnRandomized.Invoke(engine::Engine::Current().GetRandom().Range(m_MinValue, m_MaxValue));
}

void IntRandomizer::OnEnable()
{
    if (m_Auto) {
        m_Tween = engine::tween::DelayedCall(m_Delay, [this] { Randomize(); }).SetTarget(*this);
    }
}

} // namespace QuillfenSDK
