#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 Spline::Segment::Position(float i_U) const
{
    const float u2 = i_U * i_U;
    const float u3 = u2 * i_U;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * p0 + (u3 - 2.0f * u2 + i_U) * m0 + (-2.0f * u3 + 3.0f * u2) * p1 +
        (u3 - u2) * m1;
}

Vector3 Spline::Segment::Derivative(float i_U) const
{
    const float u2 = i_U * i_U;
    return (6.0f * u2 - 6.0f * i_U) * p0 + (3.0f * u2 - 4.0f * i_U + 1.0f) * m0 + (-6.0f * u2 + 6.0f * i_U) * p1 +
        (3.0f * u2 - 2.0f * i_U) * m1;
}

Spline::Spline(std::vector<SplineKnot> i_Knots, bool i_Closed, const Vector3& i_Up)
    : m_Knots(std::move(i_Knots))
    , m_Closed(i_Closed)
    , m_Up(glm::length(i_Up) > 0.0f ? glm::normalize(i_Up) : kDefaultUp)
{
    const std::size_t count = m_Knots.size();
    if (count < 2) {
        return;
    }
    auto point = [&](std::ptrdiff_t i) {
        const auto n = static_cast<std::ptrdiff_t>(count);
        return m_Knots[static_cast<std::size_t>(m_Closed ? (i % n + n) % n : std::clamp<std::ptrdiff_t>(i, 0, n - 1))]
            .position;
    };
    std::vector<Vector3> tangents(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        const bool end = !m_Closed && (i == 0 || i + 1 == count);
        // Catmull-Rom: half the chord between the neighbours; one-sided at the
        // ends of an open spline.
        const Vector3 chord = point(at + 1) - point(at - 1);
        tangents[i] = m_Knots[i].tangent.value_or(end ? chord : chord * 0.5f);
    }
    const std::size_t segments = m_Closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t next = (i + 1) % count;
        m_Segments.push_back({m_Knots[i].position, tangents[i], m_Knots[next].position, tangents[next]});
    }
    m_Distances.reserve(segments * kSamplesPerSegment + 1);
    m_Distances.push_back(0.0f);
    double total = 0.0;
    for (const auto& segment : m_Segments) {
        Vector3 previous = segment.p0;
        for (std::size_t j = 1; j <= kSamplesPerSegment; ++j) {
            const Vector3 current = segment.Position(float(j) / float(kSamplesPerSegment));
            total += glm::length(current - previous);
            m_Distances.push_back(float(total));
            previous = current;
        }
    }
    m_Length = float(total);

    const std::size_t steps = m_Distances.size() - 1;
    m_StepsPerDistance = m_Length > 0.0f ? float(steps) / m_Length : 0.0f;
    m_SampleAtStep.reserve(steps);
    std::size_t sample = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        const float start = float(step) * (m_Length / float(steps));
        while (sample + 2 < m_Distances.size() && m_Distances[sample + 1] <= start) {
            ++sample;
        }
        m_SampleAtStep.push_back(std::uint32_t(sample));
    }
}

void Spline::locate(float i_T, std::size_t& o_Segment, float& o_U) const
{
    const float t = std::isnan(i_T) ? 0.0f : std::clamp(i_T, 0.0f, 1.0f);
    const float distance = t * m_Length;
    // The last sample at or before the distance (at most the last but one),
    // then linear within its span. The step table gives a sample close by;
    // the walks correct for rounding and for steps that hold several samples.
    const float step = distance * m_StepsPerDistance;
    const std::size_t steps = m_SampleAtStep.size();
    std::size_t sample = m_SampleAtStep[step < float(steps) ? std::size_t(step) : steps - 1];
    while (sample > 0 && m_Distances[sample] > distance) {
        --sample;
    }
    while (sample + 2 < m_Distances.size() && m_Distances[sample + 1] <= distance) {
        ++sample;
    }
    const float span = m_Distances[sample + 1] - m_Distances[sample];
    const float within = span > 0.0f ? std::clamp((distance - m_Distances[sample]) / span, 0.0f, 1.0f) : 0.0f;
    o_Segment = sample / kSamplesPerSegment;
    o_U = (float(sample % kSamplesPerSegment) + within) / float(kSamplesPerSegment);
}

bool Spline::Evaluate(float i_T, Vector3& o_Position, Vector3& o_Tangent, Vector3& o_Up) const
{
    if (m_Knots.empty()) {
        o_Position = o_Tangent = o_Up = Vector3(0.0f);
        return false;
    }
    o_Up = m_Up;
    if (m_Segments.empty()) {
        o_Position = m_Knots.front().position;
        o_Tangent = Vector3(0.0f);
        return true;
    }
    std::size_t segment = 0;
    float u = 0.0f;
    locate(i_T, segment, u);
    o_Position = m_Segments[segment].Position(u);
    const Vector3 derivative = m_Segments[segment].Derivative(u);
    const float length = glm::length(derivative);
    o_Tangent = length > 1e-6f ? derivative / length : Vector3(0.0f);
    return true;
}

Vector3 Spline::EvaluatePosition(float i_T) const
{
    Vector3 position;
    Vector3 tangent;
    Vector3 up;
    Evaluate(i_T, position, tangent, up);
    return position;
}

} // namespace engine
