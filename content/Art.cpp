/*
 * Paints the game's pictures from distance formulas, with no image files. Most measures are
 * fractions of the picture's width, so a shape keeps its proportions at any pixel size, and
 * smooth() turns distances into soft edges. Some pictures are layered over a ProceduralArt base
 * through overlay() and blendOver(), which keep the base's outline; the others compute colour and
 * alpha for each pixel directly. Each painter is handed to Image::Painted and captures its inputs
 * by value, because it can run after the function that made it has returned.
 */
#include "content/Art.h"

#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BrindleLink::Content {

namespace {

// Rounds to whole pixels but gives at least 4, so tiny or zero sizes still make a picture and
// later divisions by the size hold. 0.5 units give 64 pixels; 0.01 would give 1 and becomes 4.
int pixels(float i_WorldSize)
{
    return std::max(4, static_cast<int>(std::lround(i_WorldSize * Art::kPixelsPerUnit)));
}

// Eases from 0 to 1 with a flat slope at both ends, so fades start and stop without a visible
// crease. Input outside 0 to 1 is clamped, which lets callers pass raw distances; 0.25 gives about
// 0.16.
float smooth(float i_T)
{
    const float t = std::clamp(i_T, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Paints i_Color over a pixel with coverage i_Amount, keeping the pixel's alpha.
void blendOver(engine::Image::Pixel& io_Pixel, const engine::Color& i_Color, float i_Amount)
{
    // Fully transparent pixels stay untouched, so paint cannot spill outside the base shape.
    if (io_Pixel.a == 0 || i_Amount <= 0.0f) {
        return;
    }
    engine::Color base = engine::Image::ToColor(io_Pixel);
    engine::Color mixed = engine::Lerp(base, i_Color, std::clamp(i_Amount, 0.0f, 1.0f));
    // Lerp blends alpha too; putting the old one back keeps the base's soft edge.
    mixed.a = base.a;
    io_Pixel = engine::Image::ToPixel(mixed);
}

// Distance of a pixel's centre from a point, in diameters of the picture.
float distanceIn(int i_X, int i_Y, int i_Size, float i_CentreX, float i_CentreY)
{
    const float size = static_cast<float>(i_Size);
    const float dx = (static_cast<float>(i_X) + 0.5f) / size - i_CentreX;
    const float dy = (static_cast<float>(i_Y) + 0.5f) / size - i_CentreY;
    return std::sqrt(dx * dx + dy * dy);
}

// A picture painted over a base picture pixel by pixel, rows from the top,
// when it is first needed.
template <class Visit>
engine::Image overlay(engine::Image i_Base, Visit i_Visit)
{
    // The size is read before i_Base is moved into the painter below.
    const int width = i_Base.GetWidth();
    const int height = i_Base.GetHeight();
    return engine::Image::Painted(width, height, [base = std::move(i_Base), i_Visit, width, height] {
        // The captured base is const here, so the painter works on a copy and gives the same
        // picture if run again.
        engine::Image image = base;
        engine::Image::Pixel* pixel = image.GetPixels().data();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                i_Visit(x, y, *pixel++);
            }
        }
        return image;
    });
}

} // namespace

engine::Image Art::Tick()
{
    constexpr int kSize = 96;
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    return overlay(engine::ProceduralArt::Circle(kSize, {0.2f, 0.72f, 0.38f}), [white](int x, int y, engine::Image::Pixel& io_Pixel) {
        const engine::Vector2 p{(static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize};
        // Rows run downwards: the short stroke falls to the bottom point, the long one rises from it.
        using engine::math::SegmentDistance;
        // The strokes share the point (0.43, 0.68); taking the nearer distance joins them without
        // a seam or double blending.
        const float d = std::min(SegmentDistance(p, {0.27f, 0.5f}, {0.43f, 0.68f}), SegmentDistance(p, {0.43f, 0.68f}, {0.74f, 0.33f}));
        // The stroke is solid to 0.06 from its centre line, about 5.8 of 96 pixels, then fades out
        // over one pixel.
        blendOver(io_Pixel, white, 1.0f - smooth((d - 0.06f) * kSize));
    });
}

engine::Image Art::Ball(float i_Diameter, const engine::Color& i_Bright, const engine::Color& i_Dark)
{
    const int size = pixels(i_Diameter);
    const engine::Color shine{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color bounce = engine::Lerp(i_Dark, i_Bright, 0.55f);
    return overlay(engine::ProceduralArt::ShadedBall(size, i_Bright, i_Dark), [=](int x, int y, engine::Image::Pixel& io_Pixel) {
        // A soft shine up and to the left, and light bounced back at the lower rim.
        blendOver(io_Pixel, shine, 0.85f * (1.0f - smooth(distanceIn(x, y, size, 0.36f, 0.30f) / 0.17f)));
        const float rim = distanceIn(x, y, size, 0.5f, 0.5f);
        // Zero down to 55% of the height, then rising to 1 at the bottom, so the upper half gets
        // no bounced light.
        const float below = std::clamp(((static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.55f) / 0.45f, 0.0f, 1.0f);
        // The ring rises from radius 0.36 to 0.48 and is gone at 0.50, the ball's edge. At the
        // bottom, radius 0.48 gives a coverage of about 0.43.
        blendOver(io_Pixel, bounce, 0.45f * below * smooth((rim - 0.36f) / 0.12f) * (1.0f - smooth((rim - 0.48f) / 0.02f)));
    });
}

engine::Image Art::TypeIcon(const engine::Color& i_Bright, const engine::Color& i_Dark)
{
    constexpr int kSize = 128;
    const engine::Color shine{1.0f, 1.0f, 1.0f, 1.0f};
    return overlay(engine::ProceduralArt::Circle(kSize, i_Dark), [=](int x, int y, engine::Image::Pixel& io_Pixel) {
        // The bright disc ends at 0.38 with a two-pixel fade, leaving the dark base visible as a
        // ring out to 0.5.
        blendOver(io_Pixel, i_Bright, 1.0f - smooth((distanceIn(x, y, kSize, 0.5f, 0.5f) - 0.38f) * kSize * 0.5f));
        blendOver(io_Pixel, shine, 0.7f * (1.0f - smooth(distanceIn(x, y, kSize, 0.34f, 0.30f) / 0.11f)));
    });
}

engine::Image Art::Glow(int i_Size)
{
    return engine::Image::Painted(i_Size, i_Size, [=] {
        engine::Image image(i_Size, i_Size);
        for (int y = 0; y < i_Size; ++y) {
            for (int x = 0; x < i_Size; ++x) {
                // Full up to 0.18 and zero at 0.5, where the picture ends, so no square border
                // shows. Squaring it below thins the outer part: halfway, at 0.34, alpha is 0.25.
                const float fade = 1.0f - smooth((distanceIn(x, y, i_Size, 0.5f, 0.5f) - 0.18f) / 0.32f);
                image.SetPixel(x, y, engine::Image::ToPixel({1.0f, 1.0f, 1.0f, fade * fade}));
            }
        }
        return image;
    });
}

engine::Image Art::BallShadow(float i_Diameter)
{
    // Wider than the ball, fading out, so the edge is soft.
    const int size = pixels(i_Diameter * 1.3f);
    return engine::Image::Painted(size, size, [=] {
        engine::Image image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The ball's own edge lies at 0.5 / 1.3, about 0.38, where alpha has dropped from
                // 0.55 to about 0.2; the rest fades outside the ball.
                const float fade = 1.0f - smooth((distanceIn(x, y, size, 0.5f, 0.5f) - 0.22f) / 0.28f);
                image.SetPixel(x, y, engine::Image::ToPixel({0.0f, 0.0f, 0.05f, 0.55f * fade}));
            }
        }
        return image;
    });
}

engine::Image Art::Backdrop(const engine::Color& i_Top, const engine::Color& i_Bottom, const engine::Color& i_Glow)
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 256;
    return engine::Image::Painted(kWidth, kHeight, [=] {
        engine::Image image(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            const float down = (static_cast<float>(y) + 0.5f) / kHeight;
            for (int x = 0; x < kWidth; ++x) {
                const float across = (static_cast<float>(x) + 0.5f) / kWidth;
                // The glow is round on screen: the strip is stretched about twice as tall as wide.
                const float dx = across - 0.5f;
                const float dy = (down - 0.45f) * 2.2f;
                // The glow colour's alpha sets its strength. The glow ends before the top and
                // bottom edges, but about a quarter of it remains halfway down the sides.
                const float glow = i_Glow.a * (1.0f - smooth(std::sqrt(dx * dx + dy * dy) / 0.75f));
                engine::Color color = engine::Lerp(i_Top, i_Bottom, smooth(down));
                // Alpha was already used as the strength, so the colour itself goes in opaque.
                color = engine::Lerp(color, {i_Glow.r, i_Glow.g, i_Glow.b, 1.0f}, glow);
                color.a = 1.0f;
                image.SetPixel(x, y, engine::Image::ToPixel(color));
            }
        }
        return image;
    });
}

engine::Image Art::TrackEnd(float i_Diameter, const engine::Color& i_Color)
{
    const int size = pixels(i_Diameter);
    const engine::Color rim{1.0f, 1.0f, 1.0f, 1.0f};
    return overlay(engine::ProceduralArt::Circle(size, i_Color), [=](int x, int y, engine::Image::Pixel& io_Pixel) {
        const float r = distanceIn(x, y, size, 0.5f, 0.5f);
        // Clear inside 0.40 and at most a quarter white from 0.48 outwards, which keeps the rim
        // faint.
        blendOver(io_Pixel, rim, 0.25f * smooth((r - 0.40f) / 0.08f));
    });
}

engine::Image Art::LinkRing(float i_Diameter)
{
    // The ring hugs the ball: its inner edge at the ball's edge, a light band
    // with a dark rim outside it, so it reads on light and dark balls alike.
    const int size = pixels(i_Diameter * kLinkRingScale);
    // The ball's radius measured in this larger picture, about 0.385.
    const float ballEdge = 0.5f / kLinkRingScale;
    return engine::Image::Painted(size, size, [=] {
        engine::Image image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float r = distanceIn(x, y, size, 0.5f, 0.5f);
                // The light band starts around the ball's edge and fades out from 0.44 to 0.46.
                // The dark rim fades in from 0.43, so the two overlap and leave no gap.
                const float band = smooth((r - ballEdge + 0.01f) / 0.02f) * (1.0f - smooth((r - 0.44f) / 0.02f));
                const float rim = smooth((r - 0.43f) / 0.02f) * (1.0f - smooth((r - 0.48f) / 0.02f));
                const float light = band;
                const float alpha = std::clamp(band + rim * 0.8f, 0.0f, 1.0f);
                // The light share of the total coverage picks the colour between dark and white;
                // the test avoids dividing by zero where nothing is drawn. At radius 0.45 the band
                // is 0.5 and the rim 1, so alpha clamps to 1, shade is 0.5 and red is 0.6.
                const float shade = alpha > 0.0f ? light / alpha : 0.0f;
                image.GetPixels()[static_cast<std::size_t>(y * size + x)] =
                    engine::Image::ToPixel({0.2f + 0.8f * shade, 0.2f + 0.8f * shade, 0.25f + 0.75f * shade, alpha});
            }
        }
        return image;
    });
}

} // namespace BrindleLink::Content
