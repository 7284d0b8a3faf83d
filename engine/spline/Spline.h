#pragma once

#include "engine/math/Math.h"
#include "engine/spline/SplineKnot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Many evaluations of one spline at once, one array per coordinate, so the
// passes over them run several samples in each instruction: fill t and
// count, call Spline::Evaluate, read the positions and unit tangents. Each
// sample is exactly what the single Evaluate gives for its parameter. Small
// enough to live on the stack.
struct SplineBatch {
    static constexpr std::size_t kCapacity = 128; // a whole number of groups of four
    std::size_t count = 0;
    std::array<float, kCapacity> t;
    // Where in the spline's distance table each look-up starts, any value
    // but set; on return, where it ended. A caller that evaluates nearly the same
    // parameters every frame keeps these and passes them back: the look-up
    // is then a glance at the table. The results do not depend on them.
    std::array<std::uint32_t, kCapacity> hint;
    std::array<float, kCapacity> x, y, z;
    std::array<float, kCapacity> tangentX, tangentY, tangentZ;
};

// A smooth curve through knots (cubic Hermite segments), open or closed.
// The normalised parameter t in [0, 1] is proportional to distance along the
// curve: a lookup table of distances, built with the spline, maps distance
// to the segments' own parameter, so equal steps of t are equal lengths of
// track; a second table over equal steps of distance says where in the first
// to look, so a look-up costs the same however long the track. Every spline has one up vector (by default towards the camera,
// which looks along +z).
class Spline {
public:
    static inline const Vector3 kDefaultUp{0.0f, 0.0f, -1.0f};

    Spline() = default;
    explicit Spline(std::vector<SplineKnot> i_Knots, bool i_Closed = false, const Vector3& i_Up = kDefaultUp);

    const std::vector<SplineKnot>& GetKnots() const { return m_Knots; }
    bool IsClosed() const { return m_Closed; }
    const Vector3& GetUp() const { return m_Up; }

    // Length in the knots' units; 0 with fewer than two distinct knots.
    float GetLength() const { return m_Length; }

    // Position, unit tangent (direction of travel; zero where the spline has
    // no direction, as with a single knot) and up vector at i_T, clamped to
    // [0, 1]. False, with zero outputs, for a spline without knots.
    bool Evaluate(float i_T, Vector3& o_Position, Vector3& o_Tangent, Vector3& o_Up) const;
    // The same for the first io_Batch.count parameters of a batch.
    bool Evaluate(SplineBatch& io_Batch) const;
    // The position alone (the zero vector without knots).
    Vector3 EvaluatePosition(float i_T) const;

    // Samples per segment in the distance table.
    static constexpr std::size_t kSamplesPerSegment = 64;

private:
    // The Hermite coefficients of one coordinate: the two ends' values and
    // their tangents, side by side, so they are read in one aligned load.
    struct alignas(16) Row {
        float p0, m0, p1, m1;
    };
    struct Segment {
        Row x, y, z;
        Vector3 Start() const { return {x.p0, y.p0, z.p0}; }
        Vector3 Position(float i_U) const;
        Vector3 Derivative(float i_U) const;
    };

    // The distance along the spline at i_T, clamped to the spline.
    float distanceAt(float i_T) const;
    // The last table sample at or before i_Distance (at most the last but one).
    std::size_t sampleAt(float i_Distance) const;
    // The same, found faster when i_Hint is that sample or one or two before it.
    std::size_t sampleNear(float i_Distance, std::size_t i_Hint) const;

    std::vector<SplineKnot> m_Knots;
    bool m_Closed = false;
    Vector3 m_Up = kDefaultUp;
    std::vector<Segment> m_Segments;
    std::vector<float> m_Distances; // at every table sample, from the start
    // For each equal step of distance, the last sample at or before its start.
    std::vector<std::uint32_t> m_SampleAtStep;
    float m_StepsPerDistance = 0.0f;
    float m_Length = 0.0f;
};

} // namespace engine
