#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

#include <utility>

namespace engine {

// Holds a spline in its scene object's space and evaluates it in world space.
class SplineContainer final : public Component {
public:
    const Spline& GetSpline() const { return m_Spline; }
    void SetSpline(Spline i_Spline) { m_Spline = std::move(i_Spline); }

    // The spline's evaluation carried into world space by the transform:
    // positions as points, tangent and up as directions (unit length, or
    // zero where the spline has none).
    bool Evaluate(float i_T, Vector3& o_Position, Vector3& o_Tangent, Vector3& o_Up) const;

private:
    Spline m_Spline;
};

} // namespace engine
