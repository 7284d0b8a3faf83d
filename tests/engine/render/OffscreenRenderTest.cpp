/*
 * Draws small scenes into an offscreen frame and probes single pixels where the geometry says a
 * colour must be. Tests place sprites, lines or trails in world units, render, and turn world
 * points back into pixels through the same camera that drew them. Colours are compared with a
 * tolerance, since edges and blending are not exact. The last test follows textures and draw calls
 * instead, from the first frame to the one after unloading.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/OffscreenEngineTest.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Color;
using engine::Vector3;

// A real frame of SDL's renderer on the offscreen video driver, read back.
class OffscreenRenderTest : public testsupport::OffscreenEngineTest {
protected:
    static constexpr int kWidth = 216;
    static constexpr int kHeight = 468;

    // The view is 10 world units high over 468 rows, or 46.8 pixels per unit, so x is visible to
    // about 2.3 on either side of the middle.
    OffscreenRenderTest() : OffscreenEngineTest(kWidth, kHeight) { m_Camera->SetOrthographicSize(5.0f); }

    // 64 pixels at 64 pixels per unit make a disc one unit wide, with a radius of 0.5. It is
    // white, so a renderer's colour shows unchanged. Asset names are given by the caller to keep
    // several discs apart.
    engine::Sprite& disc(const char* i_Name)
    {
        return Engine().GetAssets().Create<engine::Sprite>(i_Name, engine::ProceduralArt::Circle(64, Color::White()),
                                                          64.0f);
    }

    // The frame's pixel under a world point (screen rows count from the bottom, image rows from the top).
    engine::Image::Pixel at(const engine::Image& i_Frame, const Vector3& i_World) const
    {
        const Vector3 screen = m_Camera->WorldToScreenPoint(i_World);
        return pixelAt(i_Frame, {screen.x, screen.y});
    }

    // Takes a label because a failure is reported from this line, whichever probe it came from.
    static void expectNear(const engine::Image::Pixel& i_Actual, const Color& i_Expected, const char* i_What)
    {
        EXPECT_TRUE(near(i_Actual, i_Expected))
            << i_What << ": got " << describe(i_Actual) << " expected " << describe(engine::Image::ToPixel(i_Expected));
    }
};

TEST_F(OffscreenRenderTest, SpritesAndLinesLandAtTheirWorldPositions)
{
    engine::Sprite& sprite = disc("disc");
    spriteAt(sprite, {1.2f, 2.0f, 0.0f}, kRed);
    // Overlapping sprites: the higher sorting order is drawn on top, whatever the creation order.
    spriteAt(sprite, {-1.2f, 2.0f, 0.0f}, kGreen, 2);
    spriteAt(sprite, {-1.2f, 2.0f, 0.0f}, kRed, 1);

    auto& line = Scene().CreateObject("line").AddComponent<engine::LineRenderer>();
    // The two segments are 3.6 and 2 long, 5.6 together; the gradient below is measured along that
    // length.
    const std::vector<Vector3> points{{-1.8f, -2.0f, 0.0f}, {1.8f, -2.0f, 0.0f}, {1.8f, -4.0f, 0.0f}};
    line.SetPositions(points);
    line.SetWidth(0.4f);
    line.SetStartColor(kBlue);
    line.SetEndColor(kGreen);

    const engine::Image frame = renderFrame();
    struct Probe {
        Vector3 world;
        Color expected;
        const char* what;
    };
    // Distances along the line give the shares: x = 0 is 1.8 in, the corner 3.6, and (1.8, -3) is
    // 3.6 + 1 = 4.6. The half width is 0.2, so y = -2.15 is inside and -2.5 outside. (1.9, -1.9)
    // is 0.14 from the corner, outside both rectangles but within the round join.
    const Probe probes[] = {
        {{1.2f, 2.0f, 0.0f}, kRed, "sprite centre"},
        {{1.2f, 2.4f, 0.0f}, kRed, "inside the sprite's radius"},
        {{1.2f, 2.7f, 0.0f}, kBackground, "beyond the sprite's radius"},
        {{-1.2f, 2.0f, 0.0f}, kGreen, "higher sorting order on top"},
        {{-1.8f, -2.0f, 0.0f}, kBlue, "line start colour"},
        {{1.8f, -4.0f, 0.0f}, kGreen, "line end colour"},
        {{0.0f, -2.15f, 0.0f}, Lerp(kBlue, kGreen, 1.8f / 5.6f), "gradient along the length"},
        {{1.8f, -3.0f, 0.0f}, Lerp(kBlue, kGreen, 4.6f / 5.6f), "second segment"},
        {{1.9f, -1.9f, 0.0f}, Lerp(kBlue, kGreen, 3.6f / 5.6f), "round join at the corner"},
        {{0.0f, -2.5f, 0.0f}, kBackground, "beyond the line's half width"},
        {{0.0f, 0.0f, 0.0f}, kBackground, "empty middle"},
    };
    for (const Probe& probe : probes) {
        expectNear(at(frame, probe.world), probe.expected, probe.what);
    }
}

TEST_F(OffscreenRenderTest, SeeThroughLinesAreEvenAtJoinsAndEnds)
{
    auto& line = Scene().CreateObject("zigzag").AddComponent<engine::LineRenderer>();
    const std::vector<Vector3> points{{-1.5f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.5f, -1.0f, 0.0f}};
    line.SetPositions(points);
    line.SetWidth(0.5f);
    line.SetColor({1.0f, 1.0f, 1.0f, 0.5f});

    const engine::Image frame = renderFrame();
    // One layer at alpha 0.5 lies halfway between background and white. If overlapping pieces were
    // each blended, the cover would be 1 - 0.5 * 0.5 = 0.75, and the probes at the turn would come
    // out too bright.
    const Color blended = Lerp(kBackground, Color::White(), 0.5f);
    expectNear(at(frame, {-0.75f, 0.0f, 0.0f}), blended, "middle of a segment");
    expectNear(at(frame, {0.0f, 1.0f, 0.0f}), blended, "the join");
    expectNear(at(frame, {0.0f, 0.8f, 0.0f}), blended, "inside of the turn");
    expectNear(at(frame, {0.0f, 1.2f, 0.0f}), blended, "outside of the turn (round wedge)");
    expectNear(at(frame, {-1.5f, -1.0f, 0.0f}), blended, "round end");
    // The wedge ends at the half width of 0.25 above the corner; this probe is 0.4 above it, the
    // previous one at the turn 0.2.
    expectNear(at(frame, {0.0f, 1.4f, 0.0f}), kBackground, "beyond the wedge");
    // A captured frame is opaque, as a display shows it, see-through lines or not.
    EXPECT_TRUE(std::ranges::all_of(frame.GetPixels(), [](const engine::Image::Pixel& i_Pixel) { return i_Pixel.a == 255; }));
}

// A straight run sampled at uneven pixel positions, as a track is: each
// segment is an upright rectangle, and no column between two of them may
// show the background.
TEST_F(OffscreenRenderTest, AStraightRunOfSegmentsHasNoGaps)
{
    auto& line = Scene().CreateObject("straight").AddComponent<engine::LineRenderer>();
    std::vector<Vector3> points;
    // A step of 0.1077 units is about 5.04 pixels, so the borders between segments shift a little
    // against the pixel grid from one to the next.
    for (float x = -2.0f; x <= 2.0f; x += 0.1077f) {
        points.push_back({x, 0.013f, 0.0f});
    }
    line.SetPositions(points);
    line.SetWidth(0.6f);
    line.SetColor(kRed);

    const engine::Image frame = renderFrame();
    // Half the line's width is cut off at both ends, so the probes stay clear of how the ends are
    // shaped.
    const Vector3 from = m_Camera->WorldToScreenPoint(points.front() + Vector3(0.3f, 0.0f, 0.0f));
    const Vector3 to = m_Camera->WorldToScreenPoint(points.back() - Vector3(0.3f, 0.0f, 0.0f));
    // The half width is 0.3, so these three rows keep 0.1 away from the soft upper and lower
    // edges.
    for (const float offset : {-0.2f, 0.0f, 0.2f}) {
        const float y = m_Camera->WorldToScreenPoint({0.0f, 0.013f + offset, 0.0f}).y;
        // Starts on a whole column and steps by one, so no column between the ends is passed over.
        for (float x = std::ceil(from.x); x < to.x; x += 1.0f) {
            ASSERT_TRUE(near(pixelAt(frame, {x, y}), kRed)) << "column " << x << ", " << offset << " from the middle: got "
                                                            << describe(pixelAt(frame, {x, y}));
        }
    }
}

TEST_F(OffscreenRenderTest, MaterialsScaleAndFlipChangeTheLook)
{
    // Red on the left, blue on the right; one world unit high.
    engine::Image half(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            half.SetPixel(x, y, engine::Image::ToPixel(x < 8 ? kRed : kBlue));
        }
    }
    auto& twoTone = Engine().GetAssets().Create<engine::Sprite>("twoTone", std::move(half), 8.0f);
    auto& greyed = Engine().GetAssets().Create<engine::Material>("greyed", engine::Material::eLook::Greyed);

    auto& plain = spriteAt(twoTone, {0.0f, 3.0f, 0.0f}, Color::White());
    // The picture is 16x8 at 8 pixels per unit, so 2 by 1 units, and twice that when scaled: x
    // runs from -2 to 2 and y from 2 to 4. A probe at x = 1.5 would miss the unscaled sprite.
    plain.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& flipped = spriteAt(twoTone, {0.0f, 0.0f, 0.0f}, Color::White());
    flipped.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    flipped.SetFlipX(true);
    auto& grey = spriteAt(twoTone, {0.0f, -3.0f, 0.0f}, Color::White());
    grey.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // The material is shared and stays an asset; the other two sprites use the same picture
    // without it and keep their colours.
    grey.SetSharedMaterial(&greyed);

    const engine::Image frame = renderFrame();
    expectNear(at(frame, {-1.5f, 3.0f, 0.0f}), kRed, "left half, scaled out to x=-2");
    expectNear(at(frame, {1.5f, 3.0f, 0.0f}), kBlue, "right half");
    expectNear(at(frame, {-1.5f, 0.0f, 0.0f}), kBlue, "flipped: left is blue");
    expectNear(at(frame, {1.5f, 0.0f, 0.0f}), kRed, "flipped: right is red");
    const auto left = at(frame, {-1.5f, -3.0f, 0.0f});
    // Only the equality of the channels is checked, not the shade. The source pixel here is red,
    // so it would fail without the material.
    EXPECT_TRUE(left.r == left.g && left.g == left.b) << "greyed material draws grey";
    expectNear(at(frame, {0.0f, 4.5f, 0.0f}), kBackground, "above the scaled sprite");
}

TEST_F(OffscreenRenderTest, TrailFollowsAMovingObject)
{
    auto& object = Scene().CreateObject("comet");
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    // Both ends get one colour, so the probes do not depend on how far along the trail they fall.
    trail.SetStartColor(kGreen);
    trail.SetEndColor(kGreen);
    trail.SetWidth(0.4f);
    // Longer than the 0.9 seconds the loop below takes, so no part of the trail runs out before
    // the frame is read.
    trail.SetTime(10.0f);
    for (int i = 0; i <= 8; ++i) {
        object.GetTransform().SetPosition({-2.0f + 0.5f * static_cast<float>(i), 1.0f, 0.0f});
        // The step after each move lets the trail see that position; moving nine times without
        // steps would leave it only the last one.
        StepSeconds(0.1f);
    }
    const engine::Image frame = renderFrame();
    for (float x : {-1.9f, 0.0f, 1.9f}) {
        expectNear(at(frame, {x, 1.0f, 0.0f}), kGreen, "along the trail");
    }
    expectNear(at(frame, {0.0f, 1.5f, 0.0f}), kBackground, "beside the trail");
}

TEST_F(OffscreenRenderTest, UnloadedSpritesGiveBackTheirTextures)
{
    // Two separate assets with the same look, so the counts below show that textures are per
    // sprite while the atlas page and the draw call are shared.
    engine::Sprite& sprite = disc("temporary");
    engine::Sprite& other = disc("other");
    auto& renderer = spriteAt(sprite, {0.0f, 0.0f, 0.0f}, kRed);
    spriteAt(other, {1.0f, 0.0f, 0.0f}, kRed);
    renderFrame();
    auto& system = Engine().GetSystem<engine::RenderSystem>();
    auto* device = system.GetDevice();
    EXPECT_EQ(device->GetTextureCount(), 2u);
    EXPECT_EQ(device->GetAtlasPageCount(), 1u) << "small sprites share an atlas";
    EXPECT_EQ(system.GetLastDrawCalls(), 1) << "and draw in one call";

    Engine().GetAssets().Unload(sprite);
    Engine().GetAssets().Unload(other);
    // The counts are read after another frame, with both renderers still in the scene and their
    // sprites gone.
    const engine::Image frame = renderFrame();
    EXPECT_EQ(device->GetTextureCount(), 0u);
    EXPECT_EQ(device->GetAtlasPageCount(), 0u);
    // The renderer's reference reads as unset after the unload, so it does not keep pointing at
    // the removed sprite.
    EXPECT_FALSE(renderer.GetSprite().IsSet());
    expectNear(at(frame, {0.0f, 0.0f, 0.0f}), kBackground, "an unloaded sprite draws nothing");
}

} // namespace
