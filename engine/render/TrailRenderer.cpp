/*
 * Keeps a queue of world positions, oldest at the front, and draws it as one polyline. Enabling
 * and each late step first drop expired points, then may append the current position; drawing and
 * bounds just read the queue. Ages are measured on the scene's clock both when recording and when
 * drawing, so the two agree.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderBatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace engine {

void TrailRenderer::OnEnable()
{
    Renderer::OnEnable();
    record();
}

void TrailRenderer::OnLateStep()
{
    record();
    // Its points age with the game's time.
    MarkChanged();
}

void TrailRenderer::record()
{
    const double now = GetScene().GetClock().GetTimeAsDouble();
    // Points are appended in time order, so the loop can stop at the first one still young enough.
    while (!m_Points.empty() && now - m_Points.front().time > static_cast<double>(m_Time)) {
        m_Points.pop_front();
    }
    const Vector3 position = GetTransform().GetPosition();
    // Distance is taken from the last recorded point, not from the last frame, so slow movement
    // adds up until it reaches the minimum.
    if (m_Points.empty() || glm::distance(m_Points.back().position, position) >= m_MinVertexDistance) {
        m_Points.push_back({position, now});
    }
}

void TrailRenderer::Draw(RenderBatch& io_Batch) const
{
    if (m_Points.size() < 2) {
        return;
    }
    const double now = GetScene().GetClock().GetTimeAsDouble();
    std::vector<Vector3>& positions = m_DrawPositions;
    std::vector<Color>& colors = m_DrawColors;
    positions.clear();
    colors.clear();
    for (const Point& point : m_Points) {
        // With a lifetime of 0.5, a point 0.25 seconds old gets 0.5, halfway between the colours.
        // A zero lifetime counts as fully aged, which avoids dividing by zero.
        const float age = m_Time > 0.0f ? static_cast<float>((now - point.time) / static_cast<double>(m_Time)) : 1.0f;
        positions.push_back(point.position);
        colors.push_back(Finish(Lerp(m_StartColor, m_EndColor, math::Clamp01(age))));
    }
    // The ribbon reaches the object even between recorded points.
    positions.push_back(GetTransform().GetPosition());
    colors.push_back(Finish(m_StartColor));
    io_Batch.AddPolyline(positions, colors, m_Width, false);
}

Bounds TrailRenderer::GetBounds() const
{
    if (m_Points.empty()) {
        return Renderer::GetBounds();
    }
    Bounds bounds = Bounds::At(m_Points.front().position);
    for (const Point& point : m_Points) {
        bounds.Encapsulate(point.position);
    }
    bounds.Expand(m_Width * 0.5f);
    return bounds;
}

} // namespace engine
