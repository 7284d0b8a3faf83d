/*
 * Builds the start of a sequence and the scale step that concrete tweens add to it. Tween must run
 * first, because it stores the delay at which they insert their steps.
 */
#include "sdk/Scripts/Tweens/Scriptable_Tweens/Base/ScriptableTweenBase.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

engine::Sequence ScriptableTweenBase::Tween(std::function<void()> i_OnComplete)
{
    engine::Sequence sequence = engine::tween::NewSequence();
    m_SequenceDelay =
        RandomStartDelay ? engine::Engine::Current().GetRandom().Range(MinStartDelay, MaxStartDelay) : StartDelay;
    sequence.AppendInterval(m_SequenceDelay);
    if (i_OnComplete) {
        sequence.OnComplete(std::move(i_OnComplete));
    }
    return sequence;
}

void ScriptableTweenBase::insertScale(engine::Sequence& i_Sequence, engine::Transform& i_Target, float i_Start,
                                      float i_Length, float i_ScaleDelay, bool i_RelativeScale, float i_StartScale,
                                      float i_EndScale, engine::Ease i_ScaleEase)
{
    // The scale is read before it is overwritten, so both factors apply to the original: from 2,
    // factors 0.5 and 1.5 give 1, then 3.
    const engine::Vector3 base = i_RelativeScale ? i_Target.GetLocalScale() : engine::Vector3(1.0f);
    i_Target.SetLocalScale(base * i_StartScale);
    // With length 2 and fraction 0.25, the tween starts 0.5 late and lasts 1.5.
    const float delay = i_Length * i_ScaleDelay;
    i_Sequence.Insert(i_Start + delay,
                      engine::tween::ScaleLocal(i_Target, base * i_EndScale, i_Length - delay).SetEase(i_ScaleEase));
}

} // namespace QuillfenSDK
