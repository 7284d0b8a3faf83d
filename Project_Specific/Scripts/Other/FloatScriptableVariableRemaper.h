#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

// Follows a float variable into another range, optionally through a
// response curve, and reports each remapped value through m_OnRemap (at
// enabling and on every change of the input). The output range is read from
// its two variables at each remap.
class FloatScriptableVariableRemaper : public engine::Component {
public:
    engine::Ref<ScriptableVariableBase<float>> m_Value;
    float m_InMinValue = 0.0f;
    float m_InMaxValue = 1.0f;
    engine::Ref<ScriptableVariableBase<float>> m_OutMinValue;
    engine::Ref<ScriptableVariableBase<float>> m_OutMaxValue;
    bool m_UseCurve = false;
    engine::AnimationCurve m_Curve;
    engine::CallbackList<float> m_OnRemap;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void remap(float i_Value);

    float m_CurveMin = 0.0f;
    float m_CurveMax = 1.0f;
    engine::Subscription m_Subscription; // to m_Value while enabled
};

} // namespace QuillfenSDK
