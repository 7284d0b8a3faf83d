#include "content/Screens/ScreenArt.h"

#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BrindleLink::Content {

namespace {

using engine::Color;
using engine::Vector2;

// A stroke from a to b of the given half width, or a disc (a == b), in
// fractions of the picture's size.
struct Stroke {
    Vector2 a;
    Vector2 b;
    float halfWidth;
    Color color;
};

float segmentDistance(Vector2 i_Point, Vector2 i_A, Vector2 i_B)
{
    const Vector2 along = i_B - i_A;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(i_Point - i_A, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(i_Point - (i_A + along * t));
}

// Paints the strokes in order, each over the ones before, with a dark
// outline so the icon reads on any button.
engine::Image paint(int i_Size, const std::vector<Stroke>& i_Strokes, float i_Outline = 0.035f)
{
    engine::Image image(i_Size, i_Size);
    const float size = static_cast<float>(i_Size);
    const float soft = 1.5f / size;
    const Color outline{0.08f, 0.04f, 0.16f, 1.0f};
    for (int y = 0; y < i_Size; ++y) {
        for (int x = 0; x < i_Size; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) / size, 1.0f - (static_cast<float>(y) + 0.5f) / size};
            Color colour{0.0f, 0.0f, 0.0f, 0.0f};
            for (const Stroke& stroke : i_Strokes) {
                const float d = segmentDistance(p, stroke.a, stroke.b) - stroke.halfWidth;
                const float border = std::clamp(0.5f - (d - i_Outline) / soft, 0.0f, 1.0f);
                const float inside = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
                Color layer = engine::Lerp(outline, stroke.color, inside);
                layer.a = std::max(border, inside) * stroke.color.a;
                colour = engine::Lerp(colour, Color{layer.r, layer.g, layer.b, 1.0f}, layer.a);
                colour.a = std::max(colour.a, layer.a);
            }
            image.SetPixel(x, y, engine::Image::ToPixel(colour));
        }
    }
    return image;
}

Stroke disc(Vector2 i_Centre, float i_Radius, Color i_Color)
{
    return {i_Centre, i_Centre, i_Radius, i_Color};
}

} // namespace

engine::Image ScreenArt::Coin(int i_Size)
{
    return engine::ProceduralArt::ShadedBall(i_Size, {1.0f, 0.93f, 0.48f, 1.0f}, {0.86f, 0.52f, 0.06f, 1.0f});
}

engine::Image ScreenArt::Lock(int i_Size)
{
    const Color steel{0.80f, 0.78f, 0.92f, 1.0f};
    const Color body{0.98f, 0.76f, 0.26f, 1.0f};
    return paint(i_Size, {{{0.34f, 0.52f}, {0.34f, 0.68f}, 0.06f, steel},
                          {{0.66f, 0.52f}, {0.66f, 0.68f}, 0.06f, steel},
                          {{0.36f, 0.74f}, {0.64f, 0.74f}, 0.06f, steel},
                          {{0.30f, 0.36f}, {0.70f, 0.36f}, 0.16f, body},
                          disc({0.5f, 0.38f}, 0.05f, {0.45f, 0.25f, 0.05f, 1.0f})});
}

engine::Image ScreenArt::BombIcon(int i_Size)
{
    return paint(i_Size, {{{0.62f, 0.62f}, {0.76f, 0.80f}, 0.035f, {0.76f, 0.56f, 0.30f, 1.0f}},
                          disc({0.44f, 0.42f}, 0.28f, {0.22f, 0.22f, 0.30f, 1.0f}),
                          disc({0.36f, 0.50f}, 0.07f, {0.55f, 0.55f, 0.68f, 1.0f}),
                          disc({0.80f, 0.84f}, 0.08f, {1.0f, 0.78f, 0.20f, 1.0f}),
                          disc({0.80f, 0.84f}, 0.035f, {1.0f, 0.98f, 0.80f, 1.0f})});
}

engine::Image ScreenArt::HammerIcon(int i_Size)
{
    return paint(i_Size, {{{0.34f, 0.20f}, {0.58f, 0.58f}, 0.06f, {0.72f, 0.46f, 0.22f, 1.0f}},
                          {{0.40f, 0.76f}, {0.76f, 0.52f}, 0.12f, {0.70f, 0.72f, 0.84f, 1.0f}},
                          {{0.46f, 0.78f}, {0.74f, 0.60f}, 0.03f, {0.92f, 0.94f, 1.0f, 1.0f}}});
}

engine::Image ScreenArt::ShuffleIcon(int i_Size)
{
    const Color teal{0.45f, 0.92f, 0.86f, 1.0f};
    const Color pink{1.0f, 0.58f, 0.72f, 1.0f};
    return paint(i_Size, {{{0.18f, 0.34f}, {0.70f, 0.66f}, 0.06f, teal},
                          {{0.70f, 0.66f}, {0.56f, 0.76f}, 0.06f, teal},
                          {{0.70f, 0.66f}, {0.58f, 0.52f}, 0.06f, teal},
                          {{0.18f, 0.66f}, {0.70f, 0.34f}, 0.06f, pink},
                          {{0.70f, 0.34f}, {0.58f, 0.48f}, 0.06f, pink},
                          {{0.70f, 0.34f}, {0.56f, 0.24f}, 0.06f, pink}});
}

} // namespace BrindleLink::Content
