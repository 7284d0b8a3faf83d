/*
 * Maps a level to a 0 to 1 progress, bends it through the curve and blends between start and end.
 */
#include "Project_Specific/Scripts/Level_Goal/IntCurveValue.h"

#include "engine/data/JsonNode.h"
#include "sdk/Scripts/Extensions/FloatExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuillfenSDK::BrindleLink {

int IntCurveValue::GetValue(int i_Level) const
{
    const float progress = FloatExtensions::Remap(static_cast<float>(i_Level), static_cast<float>(m_CurveMin),
                                                  static_cast<float>(m_CurveMax), 0.0f, 1.0f);
    // Keeps the result between start and end even where the curve overshoots.
    const float fraction = std::clamp(m_ChangeCurve.Evaluate(progress), 0.0f, 1.0f);
    const float start = static_cast<float>(m_Start);
    // From 10 to 20 at fraction 0.25 the blend is 12.5, giving 12; from -10 to -20 it is -12.5,
    // giving -12.
    const float value = std::trunc(start + (static_cast<float>(m_End) - start) * fraction);
    // Near the ends of the int range a float can round past them.
    constexpr float kHighest = 2147483520.0f; // the largest float below 2^31
    // Clamped before the cast, because converting an out-of-range float to int is undefined.
    return static_cast<int>(std::clamp(value, static_cast<float>(std::numeric_limits<int>::min()), kHighest));
}

IntCurveValue IntCurveValue::FromJson(const engine::JsonNode& i_Data)
{
    IntCurveValue value;
    value.m_Start = i_Data["start"].AsInt();
    value.m_End = i_Data["end"].AsInt();
    value.m_ChangeCurve = engine::AnimationCurve::FromJson(i_Data["curve"]);
    value.m_CurveMin = i_Data["curveMin"].AsInt();
    value.m_CurveMax = i_Data["curveMax"].AsInt();
    return value;
}

} // namespace QuillfenSDK::BrindleLink
