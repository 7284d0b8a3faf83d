#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The four Hermite basis functions at one parameter, for the position or for
// its derivative, and their sum over one coordinate of a segment. The single
// and the batched evaluation share them, so both give the same bits.
struct Weights {
    float p0, m0, p1, m1;
};

inline Weights positionWeights(float i_U)
{
    const float u2 = i_U * i_U;
    const float u3 = u2 * i_U;
    return {2.0f * u3 - 3.0f * u2 + 1.0f, u3 - 2.0f * u2 + i_U, -2.0f * u3 + 3.0f * u2, u3 - u2};
}

inline Weights derivativeWeights(float i_U)
{
    const float u2 = i_U * i_U;
    return {6.0f * u2 - 6.0f * i_U, 3.0f * u2 - 4.0f * i_U + 1.0f, -6.0f * u2 + 6.0f * i_U, 3.0f * u2 - 2.0f * i_U};
}

inline float combine(const Weights& i_W, float i_P0, float i_M0, float i_P1, float i_M1)
{
    return i_W.p0 * i_P0 + i_W.m0 * i_M0 + i_W.p1 * i_P1 + i_W.m1 * i_M1;
}

// A segment's own parameter at i_Offset into the table sample numbered
// i_Index within the segment, whose span is i_Span: linear within the span.
inline float segmentParameter(float i_Index, float i_Offset, float i_Span)
{
    const float ratio = i_Offset / i_Span; // first, so a batch of these has no branch
    const float within = i_Span > 0.0f ? std::clamp(ratio, 0.0f, 1.0f) : 0.0f;
    return (i_Index + within) / float(Spline::kSamplesPerSegment);
}

// The unit direction of a derivative, zero where it has no length.
inline Vector3 unitTangent(const Vector3& i_Derivative)
{
    // Component by component, so a batch of these has no branch.
    const float length = glm::length(i_Derivative);
    const bool directed = length > 1e-6f;
    return {directed ? i_Derivative.x / length : 0.0f, directed ? i_Derivative.y / length : 0.0f,
            directed ? i_Derivative.z / length : 0.0f};
}

} // namespace

Vector3 Spline::Segment::Position(float i_U) const
{
    const Weights w = positionWeights(i_U);
    return {combine(w, x.p0, x.m0, x.p1, x.m1), combine(w, y.p0, y.m0, y.p1, y.m1), combine(w, z.p0, z.m0, z.p1, z.m1)};
}

Vector3 Spline::Segment::Derivative(float i_U) const
{
    const Weights w = derivativeWeights(i_U);
    return {combine(w, x.p0, x.m0, x.p1, x.m1), combine(w, y.p0, y.m0, y.p1, y.m1), combine(w, z.p0, z.m0, z.p1, z.m1)};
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
        const Vector3& p0 = m_Knots[i].position;
        const Vector3& p1 = m_Knots[next].position;
        const Vector3& m0 = tangents[i];
        const Vector3& m1 = tangents[next];
        m_Segments.push_back({{p0.x, m0.x, p1.x, m1.x}, {p0.y, m0.y, p1.y, m1.y}, {p0.z, m0.z, p1.z, m1.z}});
    }
    m_Distances.reserve(segments * kSamplesPerSegment + 1);
    m_Distances.push_back(0.0f);
    double total = 0.0;
    for (const auto& segment : m_Segments) {
        Vector3 previous = segment.Start();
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

inline float Spline::distanceAt(float i_T) const
{
    const float t = std::isnan(i_T) ? 0.0f : std::clamp(i_T, 0.0f, 1.0f);
    return t * m_Length;
}

inline std::size_t Spline::sampleAt(float i_Distance) const
{
    // The step table gives a sample close by, usually the one or one or two
    // before it. Those steps are counted from three distances read at once,
    // without a branch (which would be mispredicted often); the walks
    // correct for the rest: rounding, and steps that hold more samples.
    // Whatever the start, they end at the same sample.
    const float step = i_Distance * m_StepsPerDistance;
    const std::size_t steps = m_SampleAtStep.size();
    std::size_t sample = m_SampleAtStep[step < float(steps) ? std::size_t(step) : steps - 1];
    if (sample + 3 < m_Distances.size()) {
        const float* distances = m_Distances.data() + sample;
        sample = sample - (std::size_t(sample > 0) & std::size_t(distances[0] > i_Distance)) +
            std::size_t(distances[1] <= i_Distance) + std::size_t(distances[2] <= i_Distance);
    }
    while (sample > 0 && m_Distances[sample] > i_Distance) {
        --sample;
    }
    while (sample + 2 < m_Distances.size() && m_Distances[sample + 1] <= i_Distance) {
        ++sample;
    }
    return sample;
}

inline std::size_t Spline::sampleNear(float i_Distance, std::size_t i_Hint) const
{
    // The sample is the last one at or before the distance, and the table
    // rises, so when the distance lies between the hint's and the one three
    // on, the sample is the hint plus the count of the two between that are
    // not past it: the same sample sampleAt finds.
    if (i_Hint + 3 < m_Distances.size()) {
        const float* distances = m_Distances.data() + i_Hint;
        if (distances[0] <= i_Distance && i_Distance < distances[3]) {
            return i_Hint + std::size_t(distances[1] <= i_Distance) + std::size_t(distances[2] <= i_Distance);
        }
    }
    return sampleAt(i_Distance);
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
    const float distance = distanceAt(i_T);
    const std::size_t sample = sampleAt(distance);
    const Segment& segment = m_Segments[sample / kSamplesPerSegment];
    const float u = segmentParameter(float(sample % kSamplesPerSegment), distance - m_Distances[sample],
                                     m_Distances[sample + 1] - m_Distances[sample]);
    o_Position = segment.Position(u);
    const Vector3 derivative = segment.Derivative(u);
    o_Tangent = unitTangent(derivative);
    return true;
}

bool Spline::Evaluate(SplineBatch& io_Batch) const
{
    const std::size_t count = std::min(io_Batch.count, SplineBatch::kCapacity);
    if (m_Knots.empty() || m_Segments.empty()) {
        const Vector3 position = m_Knots.empty() ? Vector3(0.0f) : m_Knots.front().position;
        std::fill_n(io_Batch.x.begin(), count, position.x);
        std::fill_n(io_Batch.y.begin(), count, position.y);
        std::fill_n(io_Batch.z.begin(), count, position.z);
        for (auto* tangent : {&io_Batch.tangentX, &io_Batch.tangentY, &io_Batch.tangentZ}) {
            std::fill_n(tangent->begin(), count, 0.0f);
        }
        return !m_Knots.empty();
    }
    // Whole groups of four, so no pass needs a remainder loop; the padding
    // evaluates the start.
    const std::size_t padded = (count + 3) & ~std::size_t(3);
    std::fill(io_Batch.t.begin() + std::ptrdiff_t(count), io_Batch.t.begin() + std::ptrdiff_t(padded), 0.0f);
    std::fill(io_Batch.hint.begin() + std::ptrdiff_t(count), io_Batch.hint.begin() + std::ptrdiff_t(padded), 0u);

    // The look-up walks and fetches from tables, one sample at a time; what
    // it finds is laid out for the arithmetic after it. Each segment is
    // copied whole, three rows of four, and the arithmetic reads the rows
    // apart again four samples at a time.
    struct Found {
        std::array<float, SplineBatch::kCapacity> index, offset, span;
        std::array<Row, SplineBatch::kCapacity> x, y, z;
        // The segment's coordinates summed with the weights, at sample i.
        Vector3 Combine(const Weights& i_Weights, std::size_t i) const
        {
            return {combine(i_Weights, x[i].p0, x[i].m0, x[i].p1, x[i].m1), combine(i_Weights, y[i].p0, y[i].m0, y[i].p1, y[i].m1),
                    combine(i_Weights, z[i].p0, z[i].m0, z[i].p1, z[i].m1)};
        }
    } found;
    // First only the samples, in a short loop, so the look-ups of many
    // parameters are under way at once.
    for (std::size_t i = 0; i < padded; ++i) {
        found.offset[i] = distanceAt(io_Batch.t[i]);
        io_Batch.hint[i] = std::uint32_t(sampleNear(found.offset[i], io_Batch.hint[i]));
    }
    for (std::size_t i = 0; i < padded; ++i) {
        const std::size_t sample = io_Batch.hint[i];
        const Segment& segment = m_Segments[sample / kSamplesPerSegment];
        found.index[i] = float(sample % kSamplesPerSegment);
        found.offset[i] -= m_Distances[sample];
        found.span[i] = m_Distances[sample + 1] - m_Distances[sample];
        found.x[i] = segment.x;
        found.y[i] = segment.y;
        found.z[i] = segment.z;
    }
    for (std::size_t i = 0; i < padded; ++i) {
        const float u = segmentParameter(found.index[i], found.offset[i], found.span[i]);
        const Vector3 position = found.Combine(positionWeights(u), i);
        const Vector3 tangent = unitTangent(found.Combine(derivativeWeights(u), i));
        io_Batch.x[i] = position.x;
        io_Batch.y[i] = position.y;
        io_Batch.z[i] = position.z;
        io_Batch.tangentX[i] = tangent.x;
        io_Batch.tangentY[i] = tangent.y;
        io_Batch.tangentZ[i] = tangent.z;
    }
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
