#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/Base/ScriptableTweenBase.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

#include <functional>

namespace QuillfenSDK {

// Throws an object a random distance in a random direction within a cone:
// along a fixed direction, or away from a centre point; optionally scaling
// it on the way.
class BurstScriptableTween : public ScriptableTweenBase {
public:
    float m_MinBurstRadius = 0.0f;
    float m_MaxBurstRadius = 0.0f;
    bool m_UseCustomSpreadCenter = false;
    engine::Ref<Vector2RuntimeScriptableVariable> m_SpreadCenter;
    float m_SpreadAngle = 0.0f; // degrees, full width of the cone
    engine::Vector2 m_BurstDirection{0.0f};
    bool m_DOScale = false;
    bool m_RelativeScale = false;
    float m_ScaleDelay = 0.0f; // fraction of Duration
    float m_StartScale = 0.0f;
    float m_EndScale = 0.0f;
    engine::Ease m_ScaleEase = engine::Ease::Unset;

    using ScriptableTweenBase::Tween;
    // Building may set the target's scale at once (the scale step).
    engine::Sequence Tween(engine::Transform& i_Target, std::function<void()> i_OnComplete = {});
};

} // namespace QuillfenSDK
