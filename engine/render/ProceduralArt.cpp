#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Fills every pixel from its centre, when the picture is first needed: the
// shape's signed distance (negative inside) gives the edge coverage, the
// colour function the colour. A template, so both are inlined into the loop
// (a picture has tens of thousands of pixels, and the game has dozens).
template <class Distance, class Colour>
Image paint(int i_Width, int i_Height, Distance i_Distance, Colour i_Color)
{
    return Image::Painted(i_Width, i_Height, [=] {
        Image image(i_Width, i_Height);
        Image::Pixel* pixel = image.GetPixels().data();
        for (int y = 0; y < i_Height; ++y) {
            for (int x = 0; x < i_Width; ++x) {
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float coverage = std::clamp(0.5f - i_Distance(p), 0.0f, 1.0f);
                Color color = i_Color(p);
                color.a *= coverage;
                *pixel++ = Image::ToPixel(color);
            }
        }
        return image;
    });
}

// Signed distance to a rectangle of half-size i_Half centred at i_Centre with corners rounded by i_Radius.
float roundedRectDistance(Vector2 i_Point, Vector2 i_Centre, Vector2 i_Half, float i_Radius)
{
    const float radius = std::clamp(i_Radius, 0.0f, std::min(i_Half.x, i_Half.y));
    const Vector2 q = glm::abs(i_Point - i_Centre) - (i_Half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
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
        i_Size, i_Size, [=](Vector2 p) { return discDistance(p, size); },
        [=](Vector2 p) {
            const float t = std::clamp(glm::length(p - highlight) / reach, 0.0f, 1.0f);
            return Lerp(i_Bright, i_Dark, t * t * (3.0f - 2.0f * t));
        });
}

Image ProceduralArt::Circle(int i_Size, const Color& i_Color)
{
    const float size = static_cast<float>(i_Size);
    return paint(
        i_Size, i_Size, [=](Vector2 p) { return discDistance(p, size); }, [=](Vector2) { return i_Color; });
}

Image ProceduralArt::RoundedRect(int i_Width, int i_Height, float i_Radius, const Color& i_Color)
{
    const Vector2 half(0.5f * static_cast<float>(i_Width), 0.5f * static_cast<float>(i_Height));
    return paint(
        i_Width, i_Height, [=](Vector2 p) { return roundedRectDistance(p, half, half, i_Radius); },
        [=](Vector2) { return i_Color; });
}

Image ProceduralArt::RoundedPanel(int i_Width, int i_Height, float i_Radius, const Color& i_Top, const Color& i_Bottom,
                                  const Color& i_Rim, float i_RimWidth)
{
    const Vector2 half(0.5f * static_cast<float>(i_Width), 0.5f * static_cast<float>(i_Height));
    const float height = static_cast<float>(i_Height);
    return paint(
        i_Width, i_Height, [=](Vector2 p) { return roundedRectDistance(p, half, half, i_Radius); },
        [=](Vector2 p) {
            const Color fill = Lerp(i_Top, i_Bottom, std::clamp(p.y / height, 0.0f, 1.0f));
            // The rim fades in over a pixel towards the edge.
            const float inside = -roundedRectDistance(p, half, half, i_Radius);
            return Lerp(i_Rim, fill, std::clamp(inside - i_RimWidth + 0.5f, 0.0f, 1.0f));
        });
}

Image ProceduralArt::RoundedButton(int i_Width, int i_Height, float i_Radius, const Color& i_Top, const Color& i_Bottom,
                                   const Color& i_Lip, float i_LipHeight)
{
    const float width = static_cast<float>(i_Width);
    const float height = static_cast<float>(i_Height);
    const float lip = std::clamp(i_LipHeight, 0.0f, 0.5f * height);
    // The face sits on the lip: the face above, the lip showing below it (rows run downwards).
    const Vector2 faceHalf(0.5f * width, 0.5f * (height - lip));
    const Vector2 faceCentre = faceHalf;
    const Vector2 lipCentre(faceHalf.x, faceHalf.y + lip);
    return paint(
        i_Width, i_Height,
        [=](Vector2 p) { return std::min(roundedRectDistance(p, faceCentre, faceHalf, i_Radius), roundedRectDistance(p, lipCentre, faceHalf, i_Radius)); },
        [=](Vector2 p) {
            const float face = roundedRectDistance(p, faceCentre, faceHalf, i_Radius);
            const float t = std::clamp(p.y / (height - lip), 0.0f, 1.0f);
            Color body = Lerp(i_Top, i_Bottom, t);
            // A soft shine across the upper part of the face.
            const float shine = std::clamp(1.0f - std::abs(t - 0.22f) / 0.14f, 0.0f, 1.0f) * 0.18f;
            body = Lerp(body, Color::White(), shine);
            return Lerp(body, i_Lip, std::clamp(face + 0.5f, 0.0f, 1.0f));
        });
}

} // namespace engine
