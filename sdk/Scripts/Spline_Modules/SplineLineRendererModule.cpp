#include "sdk/Scripts/Spline_Modules/SplineLineRendererModule.h"

#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>
#include <vector>

namespace QuillfenSDK {

void SplineLineRendererModule::UpdateLine()
{
    const engine::Spline& spline =
        RequiredReference(m_Spline, *this, "m_Spline").GetSpline();
    engine::LineRenderer& line = RequiredReference(m_LineRenderer, *this, "m_LineRenderer");

    const float length = spline.GetLength();
    const float step = length == 0.0f ? 0.0f : std::clamp(m_LoopGap / length, 0.0f, 1.0f);

    // Without a step (a spline of length 0) only the end point is drawn. A
    // step too small to move t on would never end, so sampling stops there.
    std::vector<engine::Vector3> samples;
    for (float t = 0.0f; step > 0.0f && t < 1.0f;) {
        samples.push_back(spline.EvaluatePosition(t));
        const float next = t + step;
        if (next <= t) {
            break;
        }
        t = next;
    }
    samples.push_back(spline.EvaluatePosition(1.0f));

    line.SetPositionCount(static_cast<int>(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        line.SetPosition(static_cast<int>(i), samples[i]);
    }
}

} // namespace QuillfenSDK
