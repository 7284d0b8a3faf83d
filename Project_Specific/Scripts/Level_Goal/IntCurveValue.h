#pragma once

#include "engine/animation/AnimationCurve.h"

namespace engine {
class JsonNode;
}

namespace QuillfenSDK::BrindleLink {

// An integer that changes with the level index: from m_Start at level
// m_CurveMin to m_End at level m_CurveMax along m_ChangeCurve, held outside
// that span, truncated toward zero.
class IntCurveValue {
public:
    int m_Start = 0;
    int m_End = 0;
    engine::AnimationCurve m_ChangeCurve;
    int m_CurveMin = 0;
    int m_CurveMax = 0;

    int GetValue(int i_Level) const;

    // From {start, end, curve, curveMin, curveMax}, every field required;
    // curve is a key list as AnimationCurve reads it.
    static IntCurveValue FromJson(const engine::JsonNode& i_Data);
};

} // namespace QuillfenSDK::BrindleLink
