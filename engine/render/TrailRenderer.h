#pragma once

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <vector>

namespace engine {

// A fading ribbon behind a moving object: it records the object's world
// position each frame (once it has moved at least the minimum distance) and
// forgets points older than its lifetime in game time. The newest point has
// the start colour, the oldest the end colour.
class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vector3 position;
        double time; // game time when recorded
    };

    const Color& GetStartColor() const { return m_StartColor; }
    void SetStartColor(const Color& i_Color)
    {
        m_StartColor = i_Color;
        MarkChanged();
    }
    const Color& GetEndColor() const { return m_EndColor; }
    void SetEndColor(const Color& i_Color)
    {
        m_EndColor = i_Color;
        MarkChanged();
    }

    // Seconds a point stays.
    float GetTime() const { return m_Time; }
    void SetTime(float i_Seconds)
    {
        m_Time = i_Seconds;
        MarkChanged();
    }
    float GetWidth() const { return m_Width; }
    void SetWidth(float i_Width)
    {
        m_Width = i_Width;
        MarkChanged();
    }
    float GetMinVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float i_Distance)
    {
        m_MinVertexDistance = i_Distance;
        MarkChanged();
    }

    // Oldest first.
    const std::deque<Point>& GetPoints() const { return m_Points; }
    // Forgets the recorded points (e.g. after a jump).
    void Clear()
    {
        m_Points.clear();
        MarkChanged();
    }

    void Draw(RenderBatch& io_Batch) const override;
    Bounds GetBounds() const override;

protected:
    void OnEnable() override;
    void OnLateStep() override;

private:
    void record();

    Color m_StartColor = Color::White();
    Color m_EndColor = Color::Clear();
    float m_Time = 0.5f;
    float m_Width = 0.1f;
    float m_MinVertexDistance = 0.05f;
    std::deque<Point> m_Points;
    // Kept between frames so drawing allocates nothing once warm.
    mutable std::vector<Vector3> m_DrawPositions;
    mutable std::vector<Color> m_DrawColors;
};

} // namespace engine
