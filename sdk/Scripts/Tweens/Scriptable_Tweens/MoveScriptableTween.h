#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/Base/ScriptableTweenBase.h"

#include <functional>

namespace QuillfenSDK {

// Flies an object to a point and a rotation, optionally scaling it and
// fading a canvas group out on the way.
class MoveScriptableTween : public ScriptableTweenBase {
public:
    bool m_DOScale = false;
    bool m_RelativeScale = false;
    float m_StartScale = 0.0f;
    float m_EndScale = 0.0f;
    float m_ScaleDelay = 0.0f; // fraction of Duration
    engine::Ease m_ScaleEase = engine::Ease::Unset;
    float m_FadeDelay = 0.0f; // fraction of Duration

    using ScriptableTweenBase::Tween;
    // With a canvas group, it fades to alpha 0, arriving transparent.
    // Building may set the target's scale at once (the scale step).
    engine::Sequence Tween(engine::Transform& i_TargetTransform, const engine::Vector3& i_Destination,
                           const engine::Quaternion& i_Rotation,
                           engine::Ref<engine::CanvasGroup> i_TargetCanvasGroup = {},
                           std::function<void()> i_OnComplete = {});
};

} // namespace QuillfenSDK
