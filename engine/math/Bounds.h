#pragma once

#include "engine/math/Math.h"

namespace engine {

// An axis-aligned box in world space, grown point by point.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    // A box of no size at i_Point.
    static Bounds At(const Vector3& i_Point) { return {i_Point, i_Point}; }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    void Encapsulate(const Vector3& i_Point)
    {
        min = glm::min(min, i_Point);
        max = glm::max(max, i_Point);
    }
    // Grows the box by i_Amount on every side.
    void Expand(float i_Amount)
    {
        min -= Vector3(i_Amount);
        max += Vector3(i_Amount);
    }
};

} // namespace engine
