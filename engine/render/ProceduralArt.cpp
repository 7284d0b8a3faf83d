#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// Fills every pixel from its centre: the shape's signed distance (negative
// inside) gives the edge coverage, the colour function the colour.
Image paint(int i_Width, int i_Height, const std::function<float(Vector2)>& i_Distance,
            const std::function<Color(Vector2)>& i_Color)
{
    Image image(i_Width, i_Height);
    for (int y = 0; y < i_Height; ++y) {
        for (int x = 0; x < i_Width; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = std::clamp(0.5f - i_Distance(p), 0.0f, 1.0f);
            Color color = i_Color(p);
            color.a *= coverage;
            image.SetPixel(x, y, Image::ToPixel(color));
        }
    }
    return image;
}

float discDistance(Vector2 i_Point, float i_Size)
{
    const float radius = 0.5f * i_Size;
    return glm::length(i_Point - Vector2(radius)) - radius;
}
} // namespace

Image ProceduralArt::ShadedBall(int i_Size, const Color& i_Bright, const Color& i_Dark)
{
    const float size = static_cast<float>(i_Size);
    // The highlight sits up and to the left of the centre (image rows run downwards).
    const Vector2 highlight(0.35f * size, 0.32f * size);
    const float reach = glm::length(Vector2(0.5f * size) - highlight) + 0.5f * size;
    return paint(
        i_Size, i_Size, [&](Vector2 p) { return discDistance(p, size); },
        [&](Vector2 p) {
            const float t = std::clamp(glm::length(p - highlight) / reach, 0.0f, 1.0f);
            return Lerp(i_Bright, i_Dark, t * t * (3.0f - 2.0f * t));
        });
}

Image ProceduralArt::Circle(int i_Size, const Color& i_Color)
{
    const float size = static_cast<float>(i_Size);
    return paint(
        i_Size, i_Size, [&](Vector2 p) { return discDistance(p, size); }, [&](Vector2) { return i_Color; });
}

Image ProceduralArt::RoundedRect(int i_Width, int i_Height, float i_Radius, const Color& i_Color)
{
    const Vector2 half(0.5f * static_cast<float>(i_Width), 0.5f * static_cast<float>(i_Height));
    const float radius = std::clamp(i_Radius, 0.0f, std::min(half.x, half.y));
    return paint(
        i_Width, i_Height,
        [&](Vector2 p) {
            const Vector2 q = glm::abs(p - half) - (half - Vector2(radius));
            return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        [&](Vector2) { return i_Color; });
}

} // namespace engine
