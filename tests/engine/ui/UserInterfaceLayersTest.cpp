/*
 * Renders one frame of a small scene per case and compares the colour at chosen points with what
 * should be on top there. A case supplies a function that fills the scene and a list of probes;
 * the shared test body runs the function, draws once and reads each probe from that same frame.
 * Probes sit well inside or outside an expected edge, so they tell where a shape ends without
 * depending on its exact border pixels. Coordinates are in pixels with y growing upwards.
 */
#include "engine/render/ProceduralArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalDimmer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIImage.h"
#include "support/OffscreenEngineTest.h"
#include "support/UiRig.h"

#include <functional>
#include <vector>

namespace {

using engine::Color;
using engine::UIImage;
using engine::Vector2;

// Pixels of real frames: masks, canvas layers, scale and the kinds of image.
class UserInterfaceLayers : public testsupport::OffscreenEngineTest {
protected:
    // All probe points must lie within this 200 x 400 frame.
    UserInterfaceLayers() : OffscreenEngineTest(200, 400) {}
};

struct Probe {
    Vector2 at;
    Color color;
};

// The build function gets the engine of the current test, and GoogleTest makes a new fixture for
// each case, so nothing built here carries over to the next one.
struct LayerCase {
    const char* name;
    std::function<void(engine::Engine&)> build;
    std::vector<Probe> probes;
    friend void PrintTo(const LayerCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class UserInterfaceLayerCases : public UserInterfaceLayers, public ::testing::WithParamInterface<LayerCase> {};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBack{0.1f, 0.1f, 0.2f, 1.0f}; // the fixture's background

// Returns the component rather than the object, so a case can go on to set its type, fill or
// sprite. The position is relative to the parent when one is given.
UIImage& image(engine::Engine& io_Engine, const char* i_Name, Vector2 i_Min, Vector2 i_Size, const Color& i_Color,
               engine::SceneObject* i_Parent = nullptr)
{
    auto& picture = *testsupport::UiImage(io_Engine.GetScene(), i_Name, i_Min, i_Size, i_Parent).GetComponent<UIImage>();
    picture.SetColor(i_Color);
    return picture;
}

// An 8 x 8 picture: a blue border 3 pixels wide around a red centre.
engine::Sprite& framed(engine::Engine& io_Engine)
{
    engine::Image pixels(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Columns and rows 3 and 4 are the centre, so only 2 x 2 pixels are red; 0 to 2 and 5
            // to 7 are blue.
            const bool edge = x < 3 || y < 3 || x > 4 || y > 4;
            pixels.SetPixel(x, y, engine::Image::ToPixel(edge ? kBlue : kRed));
        }
    }
    auto& sprite = io_Engine.GetAssets().Create<engine::Sprite>("framed", pixels);
    // The border matches the 3 blue pixels on each side, so slicing stretches only the red centre.
    sprite.SetBorder({3, 3, 3, 3});
    return sprite;
}

TEST_P(UserInterfaceLayerCases, DrawAsLayeredAndShaped)
{
    GetParam().build(Engine());
    const engine::Image frame = renderFrame();
    for (const Probe& probe : GetParam().probes) {
        // An expectation, so that one wrong probe still lets the others report their colours.
        EXPECT_TRUE(near(pixelAt(frame, probe.at), probe.color))
            << "at " << probe.at.x << "," << probe.at.y << ": " << describe(pixelAt(frame, probe.at));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserInterfaceLayerCases, ::testing::Values(
    LayerCase{"MaskClipsChildren",
              [](engine::Engine& e) {
                  auto& view = testsupport::UiElement(e.GetScene(), "view", {0, 0}, {100, 100});
                  view.AddComponent<engine::RectMask>();
                  // The content covers y 50 to 150 and the view ends at 100, so y=125 is inside
                  // the content but cut away.
                  image(e, "content", {0, 50}, {100, 100}, kRed, &view);
              },
              {{{50, 75}, kRed}, {{50, 125}, kBack}}},
    LayerCase{"NestedMasksIntersect",
              [](engine::Engine& e) {
                  auto& outer = testsupport::UiElement(e.GetScene(), "outer", {0, 0}, {100, 100});
                  outer.AddComponent<engine::RectMask>();
                  auto& inner = testsupport::UiElement(e.GetScene(), "inner", {50, 0}, {100, 100}, &outer);
                  inner.AddComponent<engine::RectMask>();
                  // In screen terms the outer mask covers x 0 to 100, the inner one 50 to 150 and
                  // the content 0 to 200. Only 50 to 100 is in both masks: x=25 fails the inner
                  // one and x=125 the outer.
                  image(e, "content", {-50, 0}, {200, 100}, kRed, &inner);
              },
              {{{25, 50}, kBack}, {{75, 50}, kRed}, {{125, 50}, kBack}}},
    LayerCase{"HigherCanvasCoversLaterSiblings",
              [](engine::Engine& e) {
                  auto& popup = testsupport::UiElement(e.GetScene(), "popup", {0, 0}, {100, 100});
                  // The later sibling would cover the popup if order alone decided. Its extra
                  // width, from 100 to 150, shows that it was drawn at all.
                  popup.AddComponent<engine::Canvas>().sortingOrder = 3;
                  image(e, "on popup", {0, 0}, {100, 100}, kGreen, &popup);
                  image(e, "later", {0, 0}, {150, 100}, kRed);
              },
              {{{50, 50}, kGreen}, {{125, 50}, kRed}}},
    LayerCase{"SiblingsDrawInOrder",
              [](engine::Engine& e) {
                  image(e, "first", {0, 0}, {100, 100}, kRed);
                  image(e, "second", {50, 0}, {100, 100}, kBlue);
              },
              {{{25, 50}, kRed}, {{75, 50}, kBlue}}},
    LayerCase{"DimmerDarkensEverythingBefore",
              [](engine::Engine& e) {
                  image(e, "under", {0, 0}, {200, 400}, Color::White());
                  // The dimmer is given a size of 1 x 1, yet the probe at (10, 300) must be
                  // darkened: it covers the screen whatever its rectangle. Half black over white
                  // gives 1 x (1 - 0.5) = 0.5, while the panel made after it stays pure red.
                  auto& dimmer = testsupport::UiElement(e.GetScene(), "dimmer", {0, 0}, {1, 1}).AddComponent<engine::ModalDimmer>();
                  dimmer.SetColor({0, 0, 0, 0.5f});
                  image(e, "panel", {50, 50}, {50, 50}, kRed);
              },
              {{{10, 300}, Color{0.5f, 0.5f, 0.5f, 1}}, {{75, 75}, kRed}}},
    LayerCase{"LocalScaleShrinksAboutThePivot",
              [](engine::Engine& e) {
                  auto& object = *image(e, "held", {0, 0}, {100, 100}, kRed).GetComponent<engine::RectTransform>();
                  object.pivot = {0.5f, 0.5f};
                  // The anchored position places the pivot, so once the pivot is the centre, (50,
                  // 50) keeps the square at 0 to 100. Half scale then leaves 25 to 75 on both
                  // axes, which excludes 10 and 90.
                  object.anchoredPosition = {50, 50};
                  object.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
              },
              {{{50, 50}, kRed}, {{10, 10}, kBack}, {{90, 50}, kBack}}},
    LayerCase{"FilledHorizontally",
              [](engine::Engine& e) {
                  auto& bar = image(e, "bar", {0, 0}, {200, 40}, kRed);
                  bar.SetType(UIImage::eType::Filled);
                  // A quarter of 200 is 50, so the fill ends between the probes at 40 and 60.
                  bar.SetFillAmount(0.25f);
              },
              {{{40, 20}, kRed}, {{60, 20}, kBack}}},
    LayerCase{"FilledVerticallyFromTheTop",
              [](engine::Engine& e) {
                  auto& bar = image(e, "bar", {0, 0}, {40, 200}, kRed);
                  bar.SetType(UIImage::eType::Filled);
                  bar.SetFillMethod(UIImage::eFillMethod::Vertical);
                  bar.SetFillOrigin(UIImage::eFillOrigin::Top);
                  // Half of 200 filled downwards from the top covers y 100 to 200.
                  bar.SetFillAmount(0.5f);
              },
              {{{20, 150}, kRed}, {{20, 50}, kBack}}},
    LayerCase{"FilledRadiallyAQuarterFromTheTop",
              [](engine::Engine& e) {
                  auto& dial = image(e, "dial", {0, 0}, {200, 200}, kRed);
                  dial.SetType(UIImage::eType::Filled);
                  dial.SetFillMethod(UIImage::eFillMethod::Radial360);
                  dial.SetFillOrigin(UIImage::eFillOrigin::Top);
                  // A quarter turn clockwise from the top is the upper right quadrant. The
                  // direction is not set here, so the case also relies on clockwise being the
                  // default.
                  dial.SetFillAmount(0.25f);
              },
              {{{150, 150}, kRed}, {{50, 150}, kBack}, {{150, 50}, kBack}, {{50, 50}, kBack}}},
    LayerCase{"FilledRadiallyThreeQuartersAnticlockwise",
              [](engine::Engine& e) {
                  auto& dial = image(e, "dial", {0, 0}, {200, 200}, kRed);
                  dial.SetType(UIImage::eType::Filled);
                  dial.SetFillMethod(UIImage::eFillMethod::Radial360);
                  dial.SetFillOrigin(UIImage::eFillOrigin::Top);
                  dial.SetFillClockwise(false);
                  // Turning the other way, 270 degrees pass through the upper left, lower left and
                  // lower right, which leaves only the upper right empty.
                  dial.SetFillAmount(0.75f);
              },
              {{{150, 150}, kBack}, {{50, 150}, kRed}, {{150, 50}, kRed}, {{50, 50}, kRed}}},
    LayerCase{"SlicedKeepsItsBorders",
              [](engine::Engine& e) {
                  auto& panel = image(e, "panel", {0, 0}, {100, 100}, Color::White());
                  panel.SetSprite(&framed(e));
                  // The borders stay 3 pixels wide at any size. If the whole picture were
                  // stretched to 100, the blue would reach 37.5 and the probe at (10, 50) would
                  // not be red.
                  panel.SetType(UIImage::eType::Sliced);
              },
              {{{1, 50}, kBlue}, {{50, 1}, kBlue}, {{98, 50}, kBlue}, {{50, 50}, kRed}, {{10, 50}, kRed}}},
    LayerCase{"TiledRepeatsAtItsOwnSize",
              [](engine::Engine& e) {
                  auto& strip = image(e, "strip", {0, 0}, {20, 20}, Color::White());
                  strip.SetSprite(&framed(e));
                  // Tiles repeat every 8 pixels: x=9 is column 1 of the second tile, hence blue,
                  // and (12, 12) is pixel (4, 4) of a tile, hence red. A single picture stretched
                  // to 20 would be blue at (4, 4).
                  strip.SetType(UIImage::eType::Tiled);
              },
              {{{1, 1}, kBlue}, {{4, 4}, kRed}, {{9, 4}, kBlue}, {{12, 12}, kRed}, {{30, 4}, kBack}}},
    LayerCase{"PreserveAspectFitsAndCentres",
              [](engine::Engine& e) {
                  auto& picture = image(e, "square", {0, 0}, {200, 100}, Color::White());
                  picture.SetSprite(&framed(e));
                  // The square picture fits the height of 100 and is centred in the 200, so it
                  // covers x 50 to 150 and leaves both sides bare.
                  picture.SetPreserveAspect(true);
              },
              {{{100, 50}, kRed}, {{20, 50}, kBack}, {{180, 50}, kBack}}}));

} // namespace
