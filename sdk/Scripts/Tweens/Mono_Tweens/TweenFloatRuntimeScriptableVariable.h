#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/FloatRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Runs a float variable from its value to a target, writing every step (so
// its listeners see each), with the tween library's default ease
// (m_Ease is kept with the component).
class TweenFloatRuntimeScriptableVariable : public engine::Component {
public:
    engine::Ref<FloatRuntimeScriptableVariable> m_Variable;
    engine::Ease m_Ease = engine::Ease::Unset;
    float m_Duration = 0.0f;
    engine::Tween m_Tween;

    void Tween(float i_Target);
    void Cancel() { m_Tween.Kill(); }

protected:
    void OnDisable() override { Cancel(); }
};

} // namespace QuillfenSDK
