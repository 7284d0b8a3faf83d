/*
 * Builds a sequence whose move, rotation, optional fade and optional scaling overlap in one
 * stretch of Duration seconds after the start delay. The base Tween supplies the delay and the
 * completion callback, and the steps are inserted at times counted from that delay.
 */
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace QuillfenSDK {

engine::Sequence MoveScriptableTween::Tween(engine::Transform& i_TargetTransform,
                                            const engine::Vector3& i_Destination,
                                            const engine::Quaternion& i_Rotation,
                                            engine::Ref<engine::CanvasGroup> i_TargetCanvasGroup,
                                            std::function<void()> i_OnComplete)
{
    engine::Sequence sequence = ScriptableTweenBase::Tween(std::move(i_OnComplete));
    const float start = m_SequenceDelay;
    if (i_TargetCanvasGroup) {
        // The fade ends together with the move: with Duration 2 and m_FadeDelay 0.25 it starts 0.5
        // in and lasts 1.5.
        const float fadeDelay = m_FadeDelay * Duration;
        sequence.Insert(start + fadeDelay, engine::tween::FadeAlpha(*i_TargetCanvasGroup, 0.0f, Duration - fadeDelay)
                                               .SetEase(engine::Ease::Linear));
    }
    sequence.Insert(start, engine::tween::MovePosition(i_TargetTransform, i_Destination, Duration)
                               .SetEase(Ease)
                               .SetSnapping(false));
    sequence.Insert(start, engine::tween::Rotate(i_TargetTransform, i_Rotation, Duration).SetEase(Ease));
    if (m_DOScale) {
        insertScale(sequence, i_TargetTransform, start, Duration, m_ScaleDelay, m_RelativeScale, m_StartScale,
                    m_EndScale, m_ScaleEase);
    }
    // Appended rather than inserted, so it follows the steps above and holds back completion by
    // EndDelay.
    sequence.AppendInterval(EndDelay);
    return sequence;
}

} // namespace QuillfenSDK
