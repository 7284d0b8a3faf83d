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

private:
    Image m_Image;
    float m_PixelsPerUnit;
    Vector2 m_Pivot;
};

} // namespace engine
