#include "sdk/Scripts/Other/IntDevider.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Variables/Mono_Variables/IntMonoVariable.h"

namespace QuillfenSDK {

void IntDevider::OnEnable()
{
    if (!m_Auto) {
        return;
    }
    m_Tween = engine::tween::DelayedCall(m_Delay, [this] {
                  if (m_UseIntMonoVariable) {
                      if (m_Variable) {
                          Devide(*m_Variable);
                      }
                  } else {
                      Devide(m_Value);
                  }
              }).SetTarget(*this);
}

void IntDevider::Devide(IntMonoVariable& i_Variable)
{
    Devide(i_Variable.GetValue());
}

void IntDevider::Devide(int i_Value)
{
    m_Tween.Kill();
    const int chunk = engine::Engine::Current().GetRandom().Range(m_MinChunkValue, m_MaxChunkValue);
    // A chunk that is not positive cannot add up to the amount; a negative
    // amount has nothing to pay. Both pay nothing rather than a wrong part.
    if (chunk <= 0 || i_Value <= 0) {
        return;
    }
    const int count = i_Value / chunk;
    const int remainder = i_Value % chunk;
    if (count >= 1) {
        // Chunks with no time between them are simply paid at once.
        if (m_DoDynamicDevision && m_Intervals > 0.0f) {
            devideTimed(chunk, count, remainder);
            return;
        }
        for (int i = 0; i < count; ++i) {
            m_OnDevide.Invoke(chunk);
        }
        if (remainder >= 1) {
            m_OnDevide.Invoke(remainder);
        }
        return;
    }
    if (m_DoDynamicDevision) {
        engine::tween::DelayedCall(m_Delay, [this, remainder] { m_OnDevide.Invoke(remainder); }).SetTarget(*this);
    } else {
        m_OnDevide.Invoke(remainder);
    }
}

void IntDevider::devideTimed(int i_Chunk, int i_Count, int i_Remainder)
{
    // One looping step, so a large count costs one tween, not one per chunk.
    engine::tween::NewSequence()
        .AppendInterval(m_Intervals)
        .AppendCallback([this, i_Chunk] { m_OnDevide.Invoke(i_Chunk); })
        .SetLoops(i_Count)
        .SetUpdate(true)
        .SetTarget(*this)
        .OnComplete([this, i_Remainder] {
            if (i_Remainder > 0) {
                m_OnDevide.Invoke(i_Remainder);
            }
        });
}

} // namespace QuillfenSDK
