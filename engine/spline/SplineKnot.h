#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace engine {

// A point the spline passes through. Without a tangent the spline takes a
// smooth one from the neighbouring knots (Catmull-Rom).
struct SplineKnot {
    Vector3 position{0.0f};
    std::optional<Vector3> tangent;
};

} // namespace engine
