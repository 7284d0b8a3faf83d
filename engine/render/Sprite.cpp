/*
 * Checks a sprite's picture and scale when it is made, so that the world size can later be had by
 * a plain division.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <stdexcept>

namespace engine {

Sprite::Sprite(Image i_Image, float i_PixelsPerUnit, Vector2 i_Pivot)
    : m_Image(std::move(i_Image)), m_PixelsPerUnit(i_PixelsPerUnit), m_Pivot(i_Pivot)
{
    if (m_Image.IsEmpty()) {
        throw std::invalid_argument("a sprite needs a picture");
    }
    // NaN fails no comparison with 0, so it is the finiteness test that rejects it.
    if (!std::isfinite(i_PixelsPerUnit) || i_PixelsPerUnit <= 0.0f) {
        throw std::invalid_argument("sprite pixels per unit " + std::to_string(i_PixelsPerUnit) +
                                    " is not a positive number");
    }
}

// 200 by 100 pixels at 100 per unit give 2 by 1.
Vector2 Sprite::GetWorldSize() const
{
    return Vector2(static_cast<float>(m_Image.GetWidth()), static_cast<float>(m_Image.GetHeight())) / m_PixelsPerUnit;
}

Vector2 Sprite::GetPixelSize() const
{
    return {static_cast<float>(m_Image.GetWidth()), static_cast<float>(m_Image.GetHeight())};
}

} // namespace engine
