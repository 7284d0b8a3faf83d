/*
 * Republishes a variable's value mapped from an input range to an output range, once on enabling
 * and then on each change until disabled.
 */
#include "Project_Specific/Scripts/Other/FloatScriptableVariableRemaper.h"

#include "sdk/Scripts/Extensions/FloatExtensions.h"

namespace QuillfenSDK {

void FloatScriptableVariableRemaper::OnEnable()
{
    if (m_UseCurve) {
        // The curve's end values become the source range in remap, so its ends land on the output
        // limits.
        m_CurveMin = m_Curve.Evaluate(0.0f);
        m_CurveMax = m_Curve.Evaluate(1.0f);
    }
    if (m_Value) {
        m_Subscription = m_Value->OnValueChanged.Subscribe(this, &FloatScriptableVariableRemaper::remap);
        remap(m_Value->GetValue());
    }
}

void FloatScriptableVariableRemaper::OnDisable()
{
    m_Subscription.Reset();
}

void FloatScriptableVariableRemaper::remap(float i_Value)
{
    float w = i_Value;
    float low = m_InMinValue;
    float high = m_InMaxValue;
    if (m_UseCurve) {
        // Input 5 in 0 to 10 evaluates the curve at 0.5; if that gives 0.25 on a curve running
        // from 0 to 1, outputs of 0 to 100 yield 25.
        w = m_Curve.Evaluate(FloatExtensions::Remap(i_Value, m_InMinValue, m_InMaxValue, 0.0f, 1.0f));
        low = m_CurveMin;
        high = m_CurveMax;
    }
    // Read afresh on every remap, but a change of a limit alone does not trigger one.
    const float outMin = m_OutMinValue ? m_OutMinValue->GetValue() : 0.0f;
    const float outMax = m_OutMaxValue ? m_OutMaxValue->GetValue() : 0.0f;
    m_OnRemap.Invoke(FloatExtensions::Remap(w, low, high, outMin, outMax));
}

} // namespace QuillfenSDK
