#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace engine {

// A picture for sprite renderers: its pixels, how many pixels make one world
// unit, and the pivot (fractions of the picture from the bottom-left) that
// sits on the renderer's position.
class Sprite final : public Asset {
public:
    // Throws std::invalid_argument for an empty image or a pixels-per-unit
    // that is not a positive finite number.
    explicit Sprite(Image i_Image, float i_PixelsPerUnit = 100.0f, Vector2 i_Pivot = {0.5f, 0.5f});

    const Image& GetImage() const { return m_Image; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    const Vector2& GetPivot() const { return m_Pivot; }
    // Size in world units at scale 1.
    Vector2 GetWorldSize() const;
    Vector2 GetPixelSize() const;

    // The edges that a sliced user-interface image keeps unstretched, in
    // pixels: left, bottom, right, top. Negative values count as 0.
    const Vector4& GetBorder() const { return m_Border; }
    void SetBorder(const Vector4& i_Border) { m_Border = glm::max(i_Border, Vector4(0.0f)); }

private:
    Image m_Image;
    float m_PixelsPerUnit;
    Vector2 m_Pivot;
    Vector4 m_Border{0.0f};
};

} // namespace engine
