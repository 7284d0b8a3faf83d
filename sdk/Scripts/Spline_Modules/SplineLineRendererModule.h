#pragma once

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplineContainer.h"

namespace QuillfenSDK {

// Draws a spline as a line: samples every m_LoopGap length units, in the
// spline's own space, and the end point.
class SplineLineRendererModule : public engine::Component {
public:
    engine::Ref<engine::SplineContainer> m_Spline;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    // Sampling distance along the spline, in its length units (0.1 to 1).
    float m_LoopGap = 0.1f;

    void UpdateLine();

protected:
    void OnEnable() override { UpdateLine(); }
};

} // namespace QuillfenSDK
