#pragma once

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A thick polyline through points in world space, with round joins and ends,
// its colour running from the start colour at the first point to the end
// colour at the last. A looped line also joins the last point to the first.
class LineRenderer final : public Renderer {
public:
    int GetPositionCount() const { return static_cast<int>(m_Positions.size()); }
    // New points start at the origin; a negative count throws std::invalid_argument.
    void SetPositionCount(int i_Count);
    // An index outside 0..count-1 throws std::out_of_range.
    Vector3 GetPosition(int i_Index) const;
    void SetPosition(int i_Index, const Vector3& i_Position);
    // Replaces every point (and the count).
    void SetPositions(std::span<const Vector3> i_Positions);
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }

    // Full width in world units.
    float GetWidth() const { return m_Width; }
    void SetWidth(float i_Width);

    const Color& GetStartColor() const { return m_StartColor; }
    void SetStartColor(const Color& i_Color);
    const Color& GetEndColor() const { return m_EndColor; }
    void SetEndColor(const Color& i_Color);
    // Both colours at once.
    void SetColor(const Color& i_Color);

    bool GetLoop() const { return m_Loop; }
    void SetLoop(bool i_Loop);

    void Draw(RenderBatch& io_Batch) const override;
    Bounds GetBounds() const override;

private:
    std::size_t checkedIndex(int i_Index) const;

    std::vector<Vector3> m_Positions;
    float m_Width = 0.1f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
    bool m_Loop = false;
    // The colour at each point, worked out again only after a change.
    mutable std::vector<Color> m_Colors;
    mutable std::uint64_t m_ColorsVersion = ~std::uint64_t{0};
};

} // namespace engine
