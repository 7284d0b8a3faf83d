/*
 * Draws icons, a sky and a road tile from formulas instead of loading them. Most icons are lists
 * of layers, each pairing a signed distance with a colour function; paint keeps the list and, when
 * the picture is needed, runs it over one Canvas and converts the result to pixels. The sparkle,
 * sky and road tile set their pixels directly, and the coin comes from the engine's shaded ball.
 * Order within a list matters, since a later layer covers the earlier ones. Layer coordinates run
 * from 0 to 1 with y upwards, while image rows run downwards.
 */
#include "content/Screens/ScreenArt.h"

#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace BrindleLink::Content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::math::SegmentDistance;

constexpr Color kOutline{0.08f, 0.04f, 0.16f, 1.0f};

// The colour painted so far at every pixel of a square picture.
struct Canvas {
    // The sides are widened before multiplying, so the product is not computed in int, where a
    // large size could overflow.
    explicit Canvas(int i_Size) : size(i_Size), colour(static_cast<std::size_t>(i_Size) * static_cast<std::size_t>(i_Size)) {}
    int size;
    // Row by row from the picture's top; layer walks it with one running pointer, so its loops
    // must keep this order.
    std::vector<Color> colour;
};

// One shape, painted over the canvas: given by its signed distance (negative
// inside) and its colour at a point, both in fractions of the picture's size
// with y upwards. A shape paints all its pixels in one pass with both
// functions inlined; shapes are painted one after the other.
using Layer = std::function<void(Canvas&)>;

// i_Outline is the width of the dark rim added outside the shape, as a fraction of the picture; 0
// leaves it out. The rim adds to the shape's reach: a stroke of half width 0.06 covers 0.095 to
// either side of its line.
template <class Distance, class Colour>
Layer layer(Distance i_Distance, Colour i_Color, float i_Outline = 0.035f)
{
    // Captured by value, because the layer runs long after the function that described the shape
    // has returned.
    return [=](Canvas& io_Canvas) {
        const float size = static_cast<float>(io_Canvas.size);
        // Edges fade over one and a half pixels whatever the picture's size: at 100 pixels soft is
        // 0.015, so the default rim is solid up to a distance of 0.0275 and gone at 0.0425.
        const float soft = 1.5f / size;
        Color* colour = io_Canvas.colour.data();
        for (int y = 0; y < io_Canvas.size; ++y) {
            for (int x = 0; x < io_Canvas.size; ++x, ++colour) {
                // Samples the pixel's centre and flips y, as row 0 is the top of the picture.
                const Vector2 p{(static_cast<float>(x) + 0.5f) / size, 1.0f - (static_cast<float>(y) + 0.5f) / size};
                const float d = i_Distance(p);
                // Beyond this both coverages below are 0, so the colour function need not run.
                if (d > i_Outline + soft) {
                    continue;
                }
                const Color fill = i_Color(p);
                // Without a rim this has to be 0: computed as usual it would equal the inside
                // coverage and override the fill's alpha, so a shine of alpha 0.9 would come out
                // opaque. With a rim it is 1 throughout the inside, so a translucent fill needs an
                // outline of 0.
                const float border = i_Outline > 0.0f ? std::clamp(0.5f - (d - i_Outline) / soft, 0.0f, 1.0f) : 0.0f;
                const float inside = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
                // Across the shape's edge the fill turns into the outline colour, so rim and fill
                // meet without a gap.
                const Color mixed = engine::Lerp(kOutline, fill, inside);
                const float alpha = std::max(border, inside * fill.a);
                *colour = engine::Lerp(*colour, Color{mixed.r, mixed.g, mixed.b, 1.0f}, alpha);
                colour->a = std::max(colour->a, alpha);
            }
        }
    };
}

// Paints the layers in order, each over the ones before, when the picture
// is first needed.
engine::Image paint(int i_Size, std::vector<Layer> i_Layers)
{
    // The layers move into the painter, which owns them until it runs.
    return engine::Image::Painted(i_Size, i_Size, [i_Size, layers = std::move(i_Layers)] {
        Canvas canvas(i_Size);
        for (const Layer& shape : layers) {
            shape(canvas);
        }
        engine::Image image(i_Size, i_Size);
        // Relies on the image holding as many pixels as the canvas, in the same row order.
        std::transform(canvas.colour.begin(), canvas.colour.end(), image.GetPixels().begin(), engine::Image::ToPixel);
        return image;
    });
}

float roundBox(Vector2 i_Point, Vector2 i_Centre, Vector2 i_Half, float i_Radius)
{
    // Measures from a box shrunk by the radius, then takes the radius off again, which rounds the
    // corners. The second term gives the negative depth inside: for the lock's body the centre has
    // q = (-0.22, -0.13), so the result is -0.13 - 0.09 = -0.22, the distance to the top edge. The
    // radius must not exceed the smaller half size.
    const Vector2 q = glm::abs(i_Point - i_Centre) - (i_Half - Vector2(i_Radius));
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - i_Radius;
}

// A five-pointed star of outer radius i_Radius, its first point upwards;
// i_Inner is the inner corners' reach as a fraction of i_Radius.
float star5(Vector2 i_Point, Vector2 i_Centre, float i_Radius, float i_Inner)
{
    // Unit normals of the star's mirror lines, the cosine and sine of 36 degrees. Reflecting
    // across them and across the vertical axis folds the plane onto half of the top point, so one
    // edge stands for all ten.
    const Vector2 k1{0.809016994f, -0.587785252f};
    const Vector2 k2{-k1.x, k1.y};
    Vector2 p = i_Point - i_Centre;
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    // Puts the tip at the origin; ba then runs from the tip to the inner corner in units of the
    // radius, which is why h is clamped to i_Radius and not to 1.
    p.y -= i_Radius;
    const Vector2 ba = i_Inner * Vector2(-k1.y, k1.x) - Vector2(0.0f, 1.0f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, i_Radius);
    // The sign tells the edge's sides apart; at the star's centre it is negative, meaning inside.
    const float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

// A colour shading from i_Top at height i_High to i_Bottom at i_Low.
auto vertical(Color i_Top, Color i_Bottom, float i_High, float i_Low)
{
    // Heights outside the range keep the end colours. i_High and i_Low must differ; with 0.78 and
    // 0.42, a height of 0.60 gives an even mix.
    return [=](Vector2 p) { return engine::Lerp(i_Bottom, i_Top, std::clamp((p.y - i_Low) / (i_High - i_Low), 0.0f, 1.0f)); };
}

auto flat(Color i_Color)
{
    return [=](Vector2) { return i_Color; };
}

Layer stroke(Vector2 i_A, Vector2 i_B, float i_HalfWidth, Color i_Color)
{
    // The distance to a segment less a half width gives a bar with round ends.
    return layer([=](Vector2 p) { return SegmentDistance(p, i_A, i_B) - i_HalfWidth; }, flat(i_Color));
}

Layer disc(Vector2 i_Centre, float i_Radius, Color i_Color)
{
    // A segment with equal ends is a point, so the round ends alone make the disc; SegmentDistance
    // has to accept that case.
    return stroke(i_Centre, i_Centre, i_Radius, i_Color);
}

// The lock's parts: the shackle's arch and legs, the body with its keyhole.
Layer shackle()
{
    const Vector2 centre{0.5f, 0.56f};
    const float radius = 0.19f;
    const float half = 0.062f;
    return layer(
        [=](Vector2 p) {
            const float legs = std::min(SegmentDistance(p, {centre.x - radius, centre.y}, {centre.x - radius, 0.42f}),
                                        SegmentDistance(p, {centre.x + radius, centre.y}, {centre.x + radius, 0.42f}));
            // The ring counts only above its centre; below it the legs take over, otherwise the
            // ring's lower half would close the shackle.
            const float arch = p.y >= centre.y ? std::abs(glm::length(p - centre) - radius) : legs;
            return std::min(arch, legs) - half;
        },
        vertical({0.93f, 0.94f, 1.0f, 1.0f}, {0.55f, 0.58f, 0.74f, 1.0f}, 0.78f, 0.42f));
}

std::vector<Layer> lockBody()
{
    const Vector2 centre{0.5f, 0.30f};
    const Vector2 half{0.31f, 0.22f};
    const Color keyhole{0.30f, 0.14f, 0.04f, 1.0f};
    // The body's top lies at 0.30 + 0.22 = 0.52, above the legs' ends at 0.42, so painting it
    // after the shackle hides them.
    return {layer([=](Vector2 p) { return roundBox(p, centre, half, 0.09f); },
                  vertical({1.0f, 0.86f, 0.36f, 1.0f}, {0.90f, 0.50f, 0.10f, 1.0f}, 0.50f, 0.10f)),
            // A shine along the body's top.
            layer([=](Vector2 p) { return roundBox(p, {0.5f, 0.45f}, {0.23f, 0.025f}, 0.025f); }, flat({1.0f, 0.96f, 0.75f, 0.9f}), 0.0f),
            layer([=](Vector2 p) {
                      // The smaller of two distances joins the round hole and the slot below it
                      // into one shape.
                      return std::min(glm::length(p - Vector2(0.5f, 0.32f)) - 0.055f, SegmentDistance(p, {0.5f, 0.31f}, {0.5f, 0.20f}) - 0.025f);
                  },
                  flat(keyhole), 0.0f)};
}

} // namespace

engine::Image ScreenArt::Coin(int i_Size)
{
    return engine::ProceduralArt::ShadedBall(i_Size, {1.0f, 0.93f, 0.48f, 1.0f}, {0.86f, 0.52f, 0.06f, 1.0f});
}

engine::Image ScreenArt::Lock(int i_Size)
{
    // The shackle goes first so that the body covers its legs.
    std::vector<Layer> layers{shackle()};
    for (Layer& part : lockBody()) {
        layers.push_back(std::move(part));
    }
    return paint(i_Size, std::move(layers));
}

engine::Image ScreenArt::LockShackle(int i_Size)
{
    // Uses the same coordinates as the whole lock, so this picture and LockBody's, laid over each
    // other at one size, line up as in Lock.
    return paint(i_Size, {shackle()});
}

engine::Image ScreenArt::LockBody(int i_Size)
{
    return paint(i_Size, lockBody());
}

engine::Image ScreenArt::BombIcon(int i_Size)
{
    // The slanted stroke starts 0.27 from the big disc's centre, inside its radius of 0.28, so the
    // disc painted next hides the join.
    return paint(i_Size, {stroke({0.62f, 0.62f}, {0.76f, 0.80f}, 0.035f, {0.76f, 0.56f, 0.30f, 1.0f}),
                          disc({0.44f, 0.42f}, 0.28f, {0.22f, 0.22f, 0.30f, 1.0f}),
                          disc({0.36f, 0.50f}, 0.07f, {0.55f, 0.55f, 0.68f, 1.0f}),
                          disc({0.80f, 0.84f}, 0.08f, {1.0f, 0.78f, 0.20f, 1.0f}),
                          disc({0.80f, 0.84f}, 0.035f, {1.0f, 0.98f, 0.80f, 1.0f})});
}

engine::Image ScreenArt::HammerIcon(int i_Size)
{
    // The handle's upper end lies within the head's half width of 0.12, and the head is painted
    // over it.
    return paint(i_Size, {stroke({0.34f, 0.20f}, {0.58f, 0.58f}, 0.06f, {0.72f, 0.46f, 0.22f, 1.0f}),
                          stroke({0.40f, 0.76f}, {0.76f, 0.52f}, 0.12f, {0.70f, 0.72f, 0.84f, 1.0f}),
                          stroke({0.46f, 0.78f}, {0.74f, 0.60f}, 0.03f, {0.92f, 0.94f, 1.0f, 1.0f})});
}

engine::Image ScreenArt::ShuffleIcon(int i_Size)
{
    const Color teal{0.45f, 0.92f, 0.86f, 1.0f};
    const Color pink{1.0f, 0.58f, 0.72f, 1.0f};
    // The pink arrow is the teal one mirrored about y = 0.5, and crosses over it; a change to one
    // needs the mirrored change to the other.
    return paint(i_Size, {stroke({0.18f, 0.34f}, {0.70f, 0.66f}, 0.06f, teal),
                          stroke({0.70f, 0.66f}, {0.56f, 0.76f}, 0.06f, teal),
                          stroke({0.70f, 0.66f}, {0.58f, 0.52f}, 0.06f, teal),
                          stroke({0.18f, 0.66f}, {0.70f, 0.34f}, 0.06f, pink),
                          stroke({0.70f, 0.34f}, {0.58f, 0.48f}, 0.06f, pink),
                          stroke({0.70f, 0.34f}, {0.56f, 0.24f}, 0.06f, pink)});
}

engine::Image ScreenArt::Star(int i_Size)
{
    const Vector2 centre{0.5f, 0.47f};
    // Taking 0.04 off the distance rounds the points and lengthens them: the top one reaches 0.47
    // + 0.40 + 0.04 = 0.91, and 0.945 with its rim, still within the picture.
    return paint(i_Size, {layer([=](Vector2 p) { return star5(p, centre, 0.40f, 0.48f) - 0.04f; },
                                vertical({1.0f, 0.95f, 0.50f, 1.0f}, {0.96f, 0.58f, 0.10f, 1.0f}, 0.85f, 0.10f)),
                          layer([=](Vector2 p) { return star5(p, centre + Vector2(-0.02f, 0.03f), 0.22f, 0.48f) - 0.02f; },
                                flat({1.0f, 0.98f, 0.78f, 0.55f}), 0.0f)});
}

engine::Image ScreenArt::Cloud(int i_Size)
{
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    return paint(i_Size, {layer(
                              [](Vector2 p) {
                                  // Joined into one shape, so no edges show where the discs
                                  // overlap.
                                  return std::min({glm::length(p - Vector2(0.32f, 0.50f)) - 0.15f, glm::length(p - Vector2(0.52f, 0.58f)) - 0.20f,
                                                   glm::length(p - Vector2(0.72f, 0.49f)) - 0.14f,
                                                   SegmentDistance(p, {0.26f, 0.42f}, {0.76f, 0.42f}) - 0.10f});
                              },
                              flat(white), 0.0f)});
}

engine::Image ScreenArt::Sparkle(int i_Size)
{
    return engine::Image::Painted(i_Size, i_Size, [=] {
        engine::Image image(i_Size, i_Size);
        const float size = static_cast<float>(i_Size);
        for (int y = 0; y < i_Size; ++y) {
            for (int x = 0; x < i_Size; ++x) {
                const Vector2 q = glm::abs(Vector2{(static_cast<float>(x) + 0.5f) / size - 0.5f, (static_cast<float>(y) + 0.5f) / size - 0.5f});
                // Four points along the axes: the curve sqrt|x| + sqrt|y| = sqrt r, and a soft glow in the middle.
                const float shape = std::sqrt(q.x) + std::sqrt(q.y);
                // Along an axis the point ends at 0.48, just short of the picture's side at 0.5;
                // on the diagonal it ends at 0.12 each way. The factor size * 0.12 sharpens the
                // fade as the picture grows.
                const float point = std::clamp((std::sqrt(0.48f) - shape) * size * 0.12f, 0.0f, 1.0f);
                const float glow = std::clamp(1.0f - glm::length(q) / 0.2f, 0.0f, 1.0f) * 0.6f;
                image.SetPixel(x, y, engine::Image::ToPixel({1.0f, 1.0f, 1.0f, std::max(point, glow)}));
            }
        }
        return image;
    });
}

engine::Image ScreenArt::Sky(int i_Width, int i_Height, const Color& i_Top, const Color& i_Bottom)
{
    // The copy capture also copies the colours passed by reference, so the painter does not depend
    // on the caller's objects.
    return engine::Image::Painted(i_Width, i_Height, [=] {
        engine::Image image(i_Width, i_Height);
        // Faint stars where a cheap hash of the pixel comes out high, fewer lower down.
        const auto hash = [](int i_X, int i_Y) {
            // Unsigned arithmetic wraps around by definition, and the same pixel gives the same
            // value each time, so the stars stay put when the sky is painted again.
            std::uint32_t h = static_cast<std::uint32_t>(i_X) * 374761393u + static_cast<std::uint32_t>(i_Y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
        };
        for (int y = 0; y < i_Height; ++y) {
            const float down = (static_cast<float>(y) + 0.5f) / static_cast<float>(i_Height);
            // Eases the shading at both ends: a quarter of the way down, t is about 0.16.
            const float t = down * down * (3.0f - 2.0f * down);
            for (int x = 0; x < i_Width; ++x) {
                Color colour = engine::Lerp(i_Top, i_Bottom, t);
                const float twinkle = hash(x, y);
                if (twinkle > 0.9965f) {
                    // The threshold is the same in every row; it is the brightness that fades
                    // towards the bottom. A hash of 0.99825 a quarter of the way down gives 0.75 *
                    // 0.8 * 0.5 = 0.3 of white.
                    colour = engine::Lerp(colour, Color::White(), (1.0f - down) * 0.8f * (twinkle - 0.9965f) / 0.0035f);
                }
                colour.a = 1.0f;
                image.SetPixel(x, y, engine::Image::ToPixel(colour));
            }
        }
        return image;
    });
}

engine::Image ScreenArt::RoadTile(int i_Width, int i_Height, const Color& i_Road, const Color& i_Edge, const Color& i_Stone)
{
    return engine::Image::Painted(i_Width, i_Height, [=] {
        engine::Image image(i_Width, i_Height);
        const float width = static_cast<float>(i_Width);
        for (int y = 0; y < i_Height; ++y) {
            for (int x = 0; x < i_Width; ++x) {
                const float across = std::abs((static_cast<float>(x) + 0.5f) / width - 0.5f) * 2.0f; // 0 in the middle, 1 at the sides
                const Vector2 fromStone{(static_cast<float>(x) + 0.5f) - width * 0.5f,
                                        (static_cast<float>(y) + 0.5f) - static_cast<float>(i_Height) * 0.5f};
                // Going outwards, the road turns into the edge colour from 0.78 to 0.84, keeps it
                // to 0.94, then fades out by the side. None of this depends on y, so tiles stacked
                // vertically join without a seam as long as the stone fits the height.
                const float edge = std::clamp((across - 0.78f) / 0.06f, 0.0f, 1.0f);
                const float outside = std::clamp((across - 0.94f) / 0.06f, 0.0f, 1.0f);
                Color colour = engine::Lerp(i_Road, i_Edge, edge);
                colour.a *= 1.0f - outside;
                // Measured in pixels, unlike across, so the stone stays round in a tile that is
                // not square; at a width of 100 its radius is 16, with a fade one pixel wide.
                const float stone = std::clamp(width * 0.16f - glm::length(fromStone), 0.0f, 1.0f);
                colour = engine::Lerp(colour, i_Stone, stone * i_Stone.a);
                colour.a = std::max(colour.a, stone * i_Stone.a);
                image.SetPixel(x, y, engine::Image::ToPixel(colour));
            }
        }
        return image;
    });
}

engine::Image ScreenArt::SadFace(int i_Size)
{
    const Color face{0.62f, 0.70f, 0.92f, 1.0f};
    const Color dark{0.16f, 0.14f, 0.32f, 1.0f};
    std::vector<Layer> layers{layer([](Vector2 p) { return glm::length(p - Vector2(0.5f)) - 0.40f; },
                                    vertical({0.78f, 0.84f, 1.0f, 1.0f}, face, 0.9f, 0.1f)),
                              disc({0.36f, 0.58f}, 0.05f, dark), disc({0.64f, 0.58f}, 0.05f, dark),
                              stroke({0.27f, 0.66f}, {0.42f, 0.71f}, 0.018f, dark), stroke({0.58f, 0.71f}, {0.73f, 0.66f}, 0.018f, dark),
                              // A tear under the right eye.
                              layer(
                                  [](Vector2 p) {
                                      return std::min(glm::length(p - Vector2(0.66f, 0.44f)) - 0.04f,
                                                      SegmentDistance(p, {0.66f, 0.44f}, {0.66f, 0.50f}) - 0.015f);
                                  },
                                  flat({0.45f, 0.75f, 1.0f, 1.0f}), 0.0f)};
    // The mouth: an arch opening downwards.
    layers.push_back(layer(
        [](Vector2 p) {
            const Vector2 centre{0.5f, 0.22f};
            // Below the centre the distance is a plain 1, far beyond the shape, so nothing is
            // painted there and the arch ends at y = 0.22.
            const float arch = p.y >= centre.y ? std::abs(glm::length(p - centre) - 0.16f) : 1.0f;
            return arch - 0.025f;
        },
        flat(dark), 0.0f));
    return paint(i_Size, std::move(layers));
}

} // namespace BrindleLink::Content
