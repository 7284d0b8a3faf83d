/*
 * Keeps a line's points, width, colours and loop flag, and hands them to a RenderBatch as one
 * polyline. The setters store their value and call MarkChanged; Draw compares GetDrawVersion with
 * the version its cached colours were made for and works them out again when the two differ.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderBatch.h"

#include <stdexcept>
#include <string>

namespace engine {

void LineRenderer::SetPositionCount(int i_Count)
{
    if (i_Count < 0) {
        throw std::invalid_argument("line position count " + std::to_string(i_Count) + " is negative");
    }
    m_Positions.resize(static_cast<std::size_t>(i_Count), Vector3(0.0f));
    MarkChanged();
}

std::size_t LineRenderer::checkedIndex(int i_Index) const
{
    // Tested while still signed, because -1 cast to std::size_t would become a huge index. With no
    // points, every index throws.
    if (i_Index < 0 || i_Index >= GetPositionCount()) {
        throw std::out_of_range("line position " + std::to_string(i_Index) + " outside 0.." +
                                std::to_string(GetPositionCount() - 1));
    }
    return static_cast<std::size_t>(i_Index);
}

Vector3 LineRenderer::GetPosition(int i_Index) const
{
    return m_Positions[checkedIndex(i_Index)];
}

void LineRenderer::SetPosition(int i_Index, const Vector3& i_Position)
{
    m_Positions[checkedIndex(i_Index)] = i_Position;
    MarkChanged();
}

void LineRenderer::SetPositions(std::span<const Vector3> i_Positions)
{
    m_Positions.assign(i_Positions.begin(), i_Positions.end());
    MarkChanged();
}

void LineRenderer::SetWidth(float i_Width)
{
    m_Width = i_Width;
    MarkChanged();
}

void LineRenderer::SetStartColor(const Color& i_Color)
{
    m_StartColor = i_Color;
    MarkChanged();
}

void LineRenderer::SetEndColor(const Color& i_Color)
{
    m_EndColor = i_Color;
    MarkChanged();
}

void LineRenderer::SetColor(const Color& i_Color)
{
    m_StartColor = m_EndColor = i_Color;
    MarkChanged();
}

void LineRenderer::SetLoop(bool i_Loop)
{
    m_Loop = i_Loop;
    MarkChanged();
}

void LineRenderer::Draw(RenderBatch& io_Batch) const
{
    if (m_Positions.empty()) {
        return;
    }
    if (m_ColorsVersion != GetDrawVersion()) {
        // The colour runs along the line's length, not its point count.
        m_Colors.resize(m_Positions.size());
        // The total is needed before any point's share of it. Points at x = 0, 1 and 4 give a
        // length of 4 and t = 0, 0.25 and 1. The closing segment of a looped line is not counted,
        // so it runs from the end colour back to the start colour.
        float length = 0.0f;
        for (std::size_t i = 1; i < m_Positions.size(); ++i) {
            length += glm::distance(m_Positions[i - 1], m_Positions[i]);
        }
        float along = 0.0f;
        for (std::size_t i = 0; i < m_Positions.size(); ++i) {
            if (i > 0) {
                along += glm::distance(m_Positions[i - 1], m_Positions[i]);
            }
            // A single point, or points all in one place, have no length; they take the start
            // colour instead of dividing zero by zero.
            const float t = length > 0.0f ? along / length : 0.0f;
            m_Colors[i] = Finish(Lerp(m_StartColor, m_EndColor, t));
        }
        m_ColorsVersion = GetDrawVersion();
    }
    io_Batch.AddPolyline(m_Positions, m_Colors, m_Width, m_Loop);
}

Bounds LineRenderer::GetBounds() const
{
    if (m_Positions.empty()) {
        return Renderer::GetBounds();
    }
    // Starts from a point of the line, not the origin, which may lie far away. A loop's closing
    // segment needs no step of its own, as both its ends are in the box.
    Bounds bounds = Bounds::At(m_Positions.front());
    for (const Vector3& position : m_Positions) {
        bounds.Encapsulate(position);
    }
    bounds.Expand(m_Width * 0.5f); // the round ends and joins
    return bounds;
}

} // namespace engine
