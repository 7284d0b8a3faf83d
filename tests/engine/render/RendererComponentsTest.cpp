/*
 * Checks render components and picture types by the values they report, without comparing a drawn
 * frame. The component tests build objects in the fixture's scene and follow what enabling,
 * disabling, sorting, destroying and the passing of time do to line points, the RenderSystem's
 * draw order and a trail. The material, sprite and procedural art tests need no engine and are
 * plain TESTs that look at colours, sizes and single pixels.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using engine::Color;
using engine::Vector3;

class RendererComponentsTest : public testsupport::EngineTest {};

TEST_F(RendererComponentsTest, LinePositionsGrowShrinkAndRejectBadIndices)
{
    auto& line = Scene().CreateObject("line").AddComponent<engine::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(2, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(line.GetPositionCount(), 3);
    EXPECT_EQ(line.GetPosition(0), Vector3(0.0f));
    EXPECT_EQ(line.GetPosition(2), Vector3(1.0f, 2.0f, 0.0f));

    line.SetPositionCount(1);
    line.SetPositionCount(2);
    EXPECT_EQ(line.GetPosition(1), Vector3(0.0f)) << "regrown points start at the origin";

    // The line has two points here, so 2 is the first index past the end.
    for (int bad : {-1, 2, 100}) {
        EXPECT_THROW(line.GetPosition(bad), std::out_of_range) << bad;
        EXPECT_THROW(line.SetPosition(bad, {}), std::out_of_range) << bad;
    }
    EXPECT_THROW(line.SetPositionCount(-1), std::invalid_argument);

    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Replaces the count along with the points: the line goes from two points to four.
    line.SetPositions(points);
    EXPECT_EQ(line.GetPositions(), points);
}

TEST_F(RendererComponentsTest, DrawOrderFollowsSortingOrderThenEnabling)
{
    // The component is enabled when it is added, before its sorting order is set. Equal orders
    // therefore follow the sequence of the make() calls.
    auto make = [&](const char* i_Name, int i_Order) -> engine::SpriteRenderer& {
        auto& renderer = Scene().CreateObject(i_Name).AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingOrder(i_Order);
        return renderer;
    };
    auto& front = make("front", 5);
    auto& backA = make("backA", -1);
    auto& middle = make("middle", 0);
    auto& backB = make("backB", -1);
    auto& line = Scene().CreateObject("line").AddComponent<engine::LineRenderer>();

    auto& system = Engine().GetSystem<engine::RenderSystem>();
    using Order = std::vector<engine::Renderer*>;
    EXPECT_EQ(system.GetDrawOrder(), (Order{&backA, &backB, &middle, &line, &front}));

    // Disabling a component and deactivating its object must both take the renderer out of the
    // order.
    backA.SetEnabled(false);
    middle.GetSceneObject().SetActive(false);
    EXPECT_EQ(system.GetDrawOrder(), (Order{&backB, &line, &front}));

    backA.SetEnabled(true); // enabled again: last among its equals
    EXPECT_EQ(system.GetDrawOrder(), (Order{&backB, &backA, &line, &front}));

    // The line was enabled after backB but before backA was enabled for the second time, so it
    // lands between the two.
    line.SetSortingOrder(-1); // among its new equals by when it was enabled
    EXPECT_EQ(system.GetDrawOrder(), (Order{&backB, &line, &backA, &front}));
    line.SetSortingOrder(0);

    // Disabling most of one order leaves holes that are closed on the way.
    std::vector<engine::SpriteRenderer*> many;
    for (int i = 0; i < 7; ++i) {
        many.push_back(&make("many", 3));
    }
    // Leaves numbers 1 and 5. Number 2 is then enabled again and comes after 5, not back in its
    // old place.
    for (int i : {0, 2, 3, 4, 6}) {
        many[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    many[2]->SetEnabled(true);
    EXPECT_EQ(system.GetDrawOrder(), (Order{&backB, &backA, &line, many[1], many[5], many[2], &front}));
    // Three renderers of order 3 plus backB, backA, line and front make 7; middle is still
    // inactive and does not count.
    EXPECT_EQ(system.GetRendererCount(), 7u);
    for (auto* renderer : many) {
        renderer->SetEnabled(false);
    }

    // The order is read after one more frame, by which the renderer of the destroyed object must
    // be out of it.
    Scene().Destroy(front.GetSceneObject());
    RunFrames(1);
    EXPECT_EQ(system.GetDrawOrder(), (Order{&backB, &backA, &line}));
}

TEST_F(RendererComponentsTest, TrailRecordsMovementAndForgetsOldPoints)
{
    auto& object = Scene().CreateObject("comet");
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.1f);

    // Each step moves 0.2, twice the minimum distance, so each can leave a point; the tenth ends
    // at x = 2.0.
    for (int i = 1; i <= 10; ++i) {
        object.GetTransform().SetPosition({0.2f * static_cast<float>(i), 0.0f, 0.0f});
        StepSeconds(0.1f);
    }
    // Points older than half a second are gone; the newest is where the object is.
    ASSERT_FALSE(trail.GetPoints().empty());
    // Half a second in steps of 0.1 spans five steps, which is six points with both ends counted.
    EXPECT_LE(trail.GetPoints().size(), 6u);
    EXPECT_FLOAT_EQ(trail.GetPoints().back().position.x, 2.0f);
    // The small slack absorbs rounding in the summed time steps.
    EXPECT_GE(trail.GetPoints().front().time, Engine().GetClock().GetTimeAsDouble() - 0.5 - 1e-6);

    StepSeconds(0.1f); // not moved: nothing new
    // The next move is 0.05, below the minimum of 0.1, so it adds no point. Old points may still
    // run out meanwhile, which is why the size may shrink but not grow.
    const auto count = trail.GetPoints().size();
    object.GetTransform().SetPosition({2.05f, 0.0f, 0.0f});
    StepSeconds(0.01f); // moved less than the minimum distance
    EXPECT_LE(trail.GetPoints().size(), count);
    EXPECT_FLOAT_EQ(trail.GetPoints().back().position.x, 2.0f);
}

TEST(MaterialTest, LooksKeepOrGreyColours)
{
    const Color red{1.0f, 0.0f, 0.0f, 0.5f};
    const engine::Material normal;
    EXPECT_EQ(normal.Apply(red), red);

    // With a saturation of 0 the three channels must come out equal, while alpha passes through as
    // it was.
    const engine::Material grey(0.0f, Color::White());
    const Color greyed = grey.Apply(red);
    EXPECT_FLOAT_EQ(greyed.r, greyed.g);
    EXPECT_FLOAT_EQ(greyed.g, greyed.b);
    EXPECT_FLOAT_EQ(greyed.a, 0.5f);

    const engine::Material greyedLook(engine::Material::eLook::Greyed);
    EXPECT_EQ(greyedLook.GetSaturation(), 0.0f);
    EXPECT_LT(greyedLook.Apply(Color::White()).r, 1.0f) << "the greyed look is also dimmer";
}

TEST(SpriteTest, RejectsUnusablePictures)
{
    EXPECT_THROW(engine::Image(0, 4), std::invalid_argument);
    EXPECT_THROW(engine::Sprite(engine::Image{}), std::invalid_argument);
    // NaN is tried as well because it compares false with everything: a test for "zero or less"
    // alone would let it through.
    for (float ppu : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_THROW(engine::Sprite(engine::Image(2, 2), ppu), std::invalid_argument) << ppu;
    }
    // 64 by 32 pixels at 32 pixels to the unit are 2 by 1 units.
    const engine::Sprite sprite(engine::Image(64, 32), 32.0f);
    EXPECT_EQ(sprite.GetWorldSize(), engine::Vector2(2.0f, 1.0f));
}

TEST(ProceduralArtTest, ShapesAreOpaqueInsideAndClearOutside)
{
    const Color bright{1.0f, 0.9f, 0.5f, 1.0f};
    const Color dark{0.4f, 0.1f, 0.0f, 1.0f};
    const engine::Image ball = engine::ProceduralArt::ShadedBall(64, bright, dark);
    const engine::Image disc = engine::ProceduralArt::Circle(64, dark);
    const engine::Image box = engine::ProceduralArt::RoundedRect(80, 40, 12.0f, bright);

    for (const engine::Image* image : {&ball, &disc}) {
        EXPECT_EQ(image->GetPixel(32, 32).a, 255);
        EXPECT_EQ(image->GetPixel(0, 0).a, 0) << "corner outside the disc";
        const auto& pixels = image->GetPixels();
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](const auto& p) { return p.a > 0 && p.a < 255; }))
            << "the rim is soft, not cut";
    }
    // The highlight (upper left) is brighter than the lower right.
    EXPECT_GT(ball.GetPixel(22, 20).g, ball.GetPixel(46, 46).g);
    EXPECT_EQ(box.GetPixel(40, 20).a, 255);
    EXPECT_EQ(box.GetPixel(0, 0).a, 0) << "rounded corner";
    // With a corner radius of 12 on a width of 80, the top edge is straight from about 12 to 68,
    // and 40 lies in the middle of it.
    EXPECT_EQ(box.GetPixel(40, 0).a, 255) << "straight edge reaches the border";
}

} // namespace
