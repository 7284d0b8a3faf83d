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
}

std::size_t LineRenderer::checkedIndex(int i_Index) const
{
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
}

void LineRenderer::SetPositions(std::span<const Vector3> i_Positions)
{
    m_Positions.assign(i_Positions.begin(), i_Positions.end());
}

void LineRenderer::Draw(RenderBatch& io_Batch) const
{
    if (m_Positions.empty()) {
        return;
    }
    // The colour runs along the line's length, not its point count.
    std::vector<float> along(m_Positions.size(), 0.0f);
    for (std::size_t i = 1; i < m_Positions.size(); ++i) {
        along[i] = along[i - 1] + glm::distance(m_Positions[i - 1], m_Positions[i]);
    }
    const float length = along.back();
    std::vector<Color> colors(m_Positions.size());
    for (std::size_t i = 0; i < m_Positions.size(); ++i) {
        const float t = length > 0.0f ? along[i] / length : 0.0f;
        colors[i] = Finish(Lerp(m_StartColor, m_EndColor, t));
    }
    io_Batch.AddPolyline(m_Positions, colors, m_Width, m_Loop);
}

} // namespace engine
