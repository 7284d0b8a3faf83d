/*
 * Layout helpers are checked by building small canvases and comparing the resulting rectangles and
 * positions with worked-out numbers. Canvas sets the screen size and the scaler together, so the
 * scale factor that turns pixels into canvas units is known in each test. Some helpers act at
 * once, when added or called, while others need a frame, and the tests step the engine only where
 * that is the case or to compare both ways. The subjects are the safe area, canvas coordinates,
 * forced rebuilds and a marker placed on a renderer's bounds.
 */
#include "sdk/Scripts/Extensions/CanvasExtensions.h"
#include "sdk/Scripts/Other/BoundsSticker.h"
#include "sdk/Scripts/Other/ForceLayoutRebuild.h"
#include "sdk/Scripts/Other/SafeAreaFitter.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

using engine::Vector2;

class LayoutHelpers : public testsupport::EngineTest {
protected:
    // A canvas covering a screen of that size, scaled from a reference resolution.
    engine::SceneObject& Canvas(int i_Width, int i_Height, Vector2 i_Reference, float i_Match)
    {
        // Set before the canvas exists, so components that fit themselves as they are added
        // already see the right screen.
        Engine().GetScreen().SetSize(i_Width, i_Height);
        auto& canvas = Scene().CreateObject("canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.referenceResolution = i_Reference;
        // 0 scales by width and 1 by height: a 1080 wide screen over a reference width of 540
        // gives scale 2 when matching the width.
        scaler.matchWidthOrHeight = i_Match;
        return canvas;
    }
};

// Each case is checked twice: in canvas units against the table, and in pixels against the safe
// area itself. The second check catches a rectangle that has the right numbers under the wrong
// anchors or scale.
TEST_F(LayoutHelpers, SafeAreaFitterCoversExactlyTheSafeArea)
{
    struct Case {
        const char* name;
        const char* insets;
        int width;
        int height;
        Vector2 reference;
        float match;
        Vector2 size;     // canvas units
        Vector2 position; // canvas units from the parent's bottom-left
    };
    // In the first case the 102 pixels hidden at each end leave 2136 of 2340, which is 1068 units
    // at scale 2, centred at 585. In the half-size window the scale is 0.5, so 34 pixels at the
    // bottom cost 68 units: the height is 2272 and the centre 68 + 1136 = 1204. On the turned
    // screen the right side loses 102 of 2340 pixels, leaving 1119 units centred at 559.5.
    const Case cases[] = {
        {"notch and gesture bar, scale 2", "top=102,bottom=102", 1080, 2340, {540, 1170}, 0, {540, 1068}, {270, 585}},
        {"notch at the top", "top=5%", 1080, 2340, {1080, 2340}, 1, {1080, 2223}, {540, 1111.5f}},
        {"cut-out at the bottom, half-size window", "bottom=34", 540, 1170, {1080, 2340}, 0, {1080, 2272}, {540, 1204}},
        {"turned screen: the notch on the right", "top=102,rotation=90", 2340, 1080, {1170, 540}, 1, {1119, 540}, {559.5f, 270}},
        {"nothing hidden", "top=0", 1080, 2340, {1080, 2340}, 0, {1080, 2340}, {540, 1170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().GetScreen().SetSafeAreaInsets(engine::SafeAreaInsets::Parse(c.insets, "test"));
        auto& canvas = Canvas(c.width, c.height, c.reference, c.match);
        auto& content = Scene().CreateObject("safe content", &canvas);
        // No frame is stepped before the checks, so the fitting has to happen while the component
        // is being added.
        auto& fitter = content.AddComponent<SafeAreaFitter>(); // no rectangle yet: it adds one

        auto* rect = content.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(fitter.m_ThisRectTransform.Get(), rect);
        EXPECT_EQ(fitter.m_ParentCanvas.Get(), canvas.GetComponent<engine::Canvas>());
        EXPECT_EQ(fitter.m_SafeArea, Engine().GetScreen().GetSafeArea());
        EXPECT_NEAR(rect->sizeDelta.x, c.size.x, 1e-3f);
        EXPECT_NEAR(rect->sizeDelta.y, c.size.y, 1e-3f);
        EXPECT_NEAR(rect->anchoredPosition.x, c.position.x, 1e-3f);
        EXPECT_NEAR(rect->anchoredPosition.y, c.position.y, 1e-3f);
        const engine::PixelRect safe = fitter.m_SafeArea;
        const auto onScreen = rect->GetScreenRect();
        EXPECT_NEAR(onScreen.min.x, safe.x, 0.01f);
        EXPECT_NEAR(onScreen.min.y, safe.y, 0.01f);
        EXPECT_NEAR(onScreen.max.x, safe.x + safe.width, 0.01f);
        EXPECT_NEAR(onScreen.max.y, safe.y + safe.height, 0.01f);
        // The canvas takes its content with it, and a frame of zero length follows so that the
        // next case starts after the removal without time passing.
        Scene().Destroy(canvas);
        StepSeconds(0.0f);
    }
}

// The inset is there so that a fitting would visibly change something. Size and anchors must both
// keep their values, the anchor being the default centre of 0.5.
TEST_F(LayoutHelpers, SafeAreaFitterWithoutACanvasLeavesTheRectangleAlone)
{
    Engine().GetScreen().SetSafeAreaInsets(engine::SafeAreaInsets::Parse("top=102", "test"));
    auto& parent = Scene().CreateObject("plain parent");
    parent.AddComponent<engine::RectTransform>();
    auto& content = Scene().CreateObject("content", &parent);
    auto& rect = content.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {300.0f, 200.0f};
    auto& fitter = content.AddComponent<SafeAreaFitter>();
    EXPECT_FALSE(fitter.m_ParentCanvas);
    EXPECT_EQ(rect.sizeDelta, Vector2(300.0f, 200.0f));
    EXPECT_EQ(rect.anchorMin, Vector2(0.5f));
}

// A window resized after the fitting: a fitter following the screen covers
// the new safe area from the next frame on, one fitted once keeps its old
// rectangle.
TEST_F(LayoutHelpers, SafeAreaFitterFollowingTheScreenFitsAgainAfterAResize)
{
    Engine().GetScreen().SetSafeAreaInsets(engine::SafeAreaInsets::Parse("top=5%", "test"));
    auto& canvas = Canvas(1080, 2340, {1080, 2340}, 1);
    SafeAreaFitter* following = nullptr;
    // m_FollowScreen is set inside the build callback, before the fitter comes to life, as it
    // would be for an authored object. The second fitter keeps the default and serves as the
    // contrast.
    Scene().Build("following", [&](engine::SceneObject& i_Root) {
        following = &i_Root.AddComponent<SafeAreaFitter>();
        following->m_FollowScreen = true;
    }, &canvas);
    auto& once = Scene().CreateObject("once", &canvas).AddComponent<SafeAreaFitter>();
    const engine::PixelRect first = Engine().GetScreen().GetSafeArea();
    RunFrames(1);
    EXPECT_EQ(following->m_SafeArea, first) << "nothing changed: nothing fitted again";

    // Matching the height, the scale drops from 1 to 1200 / 2340, about 0.51. The inset of 5% is
    // now 60 pixels, so the new safe area is 1600 by 1140 and both the pixels and the units have
    // changed.
    Engine().GetScreen().SetSize(1600, 1200); // wider than tall: the canvas's units change
    RunFrames(1);
    const engine::PixelRect safe = Engine().GetScreen().GetSafeArea();
    EXPECT_EQ(following->m_SafeArea, safe);
    const auto onScreen = following->m_ThisRectTransform->GetScreenRect();
    EXPECT_NEAR(onScreen.min.x, safe.x, 0.01f);
    EXPECT_NEAR(onScreen.min.y, safe.y, 0.01f);
    EXPECT_NEAR(onScreen.max.x, safe.x + safe.width, 0.01f);
    EXPECT_NEAR(onScreen.max.y, safe.y + safe.height, 0.01f);
    EXPECT_EQ(once.m_SafeArea, first) << "fitted once: the old safe area";
}

// 1081 / 2 is taken as 540, so the origin sits at pixel (540,1170). The right edge is then 541
// pixels away, 270.5 units at scale 2, and the left edge 540 pixels, 270 units. The depth of 7 in
// the first case is dropped.
TEST_F(LayoutHelpers, CanvasPointsCountFromTheScreenCentreInCanvasUnits)
{
    // An odd width: the half is taken in whole pixels. Scale 2 (height 2340 over 1170).
    auto& canvasObject = Canvas(1081, 2340, {540, 1170}, 1);
    const auto& canvas = *canvasObject.GetComponent<engine::Canvas>();
    struct Case {
        engine::Vector3 screen;
        engine::Vector3 canvas;
    };
    const Case cases[] = {
        {{540, 1170, 7}, {0, 0, 0}},
        {{1081, 2340, 0}, {270.5f, 585, 0}},
        {{0, 0, 0}, {-270, -585, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanvasExtensions::ScreenToCanvasPoint(canvas, c.screen), c.canvas);
    }

    // Has to come before the camera is created, since the missing camera is what makes it throw.
    EXPECT_THROW(CanvasExtensions::WorldPositionToCanvasPosition(canvas, {0, 0, 0}), engine::MissingReferenceError);
    auto& cameraObject = Scene().CreateObject("camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // Size 5 means 10 world units over the height of 2340 pixels, so 234 pixels or 117 canvas
    // units each. A point 2.5 units up therefore lands at 292.5.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
    // The camera's centre is the screen's exact centre, half a pixel right of the canvas origin.
    EXPECT_EQ(CanvasExtensions::WorldPositionToCanvasPosition(canvas, {0, 0, 0}), engine::Vector3(0.25f, 0, 0));
    EXPECT_EQ(CanvasExtensions::WorldPositionToCanvasPosition(canvas, {0, 2.5f, 0}), engine::Vector3(0.25f, 292.5f, 0));
}

// The same tree is laid out twice, once by ForceRebuild without a frame and once by an ordinary
// frame, and both must agree. The nested fitters make the order matter: the outer column can only
// be measured correctly once the inner one has its fitted height.
TEST_F(LayoutHelpers, ForcedRebuildLaysANestedLayoutOutAsTheFrameWould)
{
    // A column sized to its content: a header and an inner column of three rows.
    const auto build = [&](const char* i_Name) {
        auto& canvas = Canvas(1080, 2340, {1080, 2340}, 0);
        auto& column = Scene().CreateObject(i_Name, &canvas);
        // The height of 10 is a placeholder which the vertical fitter has to replace; the inner
        // column starts the same way.
        column.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 10.0f};
        column.AddComponent<engine::VerticalLayoutGroup>().spacing = 10.0f;
        column.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::eFit::PreferredSize;
        auto& header = Scene().CreateObject("header", &column);
        header.AddComponent<engine::RectTransform>().sizeDelta = {300.0f, 100.0f};
        auto& inner = Scene().CreateObject("inner", &column);
        inner.AddComponent<engine::RectTransform>().sizeDelta = {300.0f, 10.0f};
        inner.AddComponent<engine::VerticalLayoutGroup>().spacing = 5.0f;
        inner.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::eFit::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            Scene().CreateObject("row", &inner).AddComponent<engine::RectTransform>().sizeDelta = {200.0f, 40.0f};
        }
        return &column;
    };
    // The root's own rectangle comes first, then the children in tree order. The checks rely on
    // this: 0 is the column, 1 the header and 2 the inner column.
    const auto rects = [](engine::SceneObject& i_Root) {
        std::vector<engine::RectTransform::Rect> all;
        for (auto* rect : i_Root.GetComponentsInChildren<engine::RectTransform>()) {
            all.push_back(rect->GetScreenRect());
        }
        return all;
    };
    // Lists of different length are unequal; otherwise each corner may differ by less than 0.01
    // pixel, which absorbs float rounding.
    const auto same = [](const std::vector<engine::RectTransform::Rect>& i_A, const std::vector<engine::RectTransform::Rect>& i_B) {
        bool equal = i_A.size() == i_B.size();
        for (std::size_t i = 0; equal && i < i_A.size(); ++i) {
            equal = glm::all(glm::lessThan(glm::abs(i_A[i].min - i_B[i].min), Vector2(0.01f))) &&
                    glm::all(glm::lessThan(glm::abs(i_A[i].max - i_B[i].max), Vector2(0.01f)));
        }
        return equal;
    };

    engine::SceneObject& forced = *build("forced");
    const auto before = rects(forced);
    // Rebuilt from the canvas above it, which has no layout of its own.
    auto& rebuild = forced.AddComponent<ForceLayoutRebuild>();
    // The rebuild has to find the layouts below this rectangle and not only one on it.
    rebuild.m_Layout = forced.GetTransform().GetParent()->GetSceneObject().GetComponent<engine::RectTransform>();
    rebuild.ForceRebuild();
    const auto immediate = rects(forced);
    EXPECT_FALSE(same(before, immediate)) << "laid out at once, before any frame";
    // The header's 100, a gap of 10 and the inner column's 130 (three rows of 40 and two gaps of
    // 5) add up to 240.
    EXPECT_NEAR(forced.GetComponent<engine::RectTransform>()->GetSize().y, 100.0f + 10.0f + 3 * 40.0f + 2 * 5.0f, 0.01f);
    // Measured with the inner column's fitted height, the content fills the column: no gap above the header.
    EXPECT_NEAR(immediate[1].max.y, immediate[0].max.y, 0.01f);
    // The inner column starts below the header and one gap, 110 under the top of the outer column.
    EXPECT_NEAR(immediate[2].max.y, immediate[0].max.y - 100.0f - 10.0f, 0.01f);

    // This tree has no ForceLayoutRebuild, so only the frame lays it out.
    engine::SceneObject& framed = *build("framed");
    StepSeconds(0.0f);
    EXPECT_TRUE(same(rects(framed), immediate)) << "the same layout as the first frame gives";
}

// The marker belongs at the middle of the bounds in x and at their upper edge in y. Each case
// places it in one frame, then moves the target by 1 in x and expects the marker to have caught up
// after the next.
TEST_F(LayoutHelpers, BoundsStickerRidesOnTheTopCentreOfEachRendererKind)
{
    // Static because the renderer is given only a pointer, so the sprite has to outlive the test's
    // scene.
    static engine::Sprite sprite(engine::Image(100, 50)); // 1 x 0.5 world units at 100 pixels per unit
    struct Case {
        const char* name;
        std::function<engine::Renderer&(engine::SceneObject&)> make;
        engine::Vector3 top;
        bool followsObject; // line points are in world space: moving the object moves none
    };
    // The sprite is 0.5 units high and scaled by 2, so its top is half a unit above y 3, at 3.5.
    // The line runs from x 0 to 4 and up to y 2; its middle is x 2, and half the width of 0.2
    // lifts the top to 2.1. With no sprite there is no extent, and the object's position is used.
    const Case cases[] = {
        {"sprite, scaled 2 at (2, 3)", [](engine::SceneObject& o) -> engine::Renderer& {
             o.GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
             o.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
             auto& renderer = o.AddComponent<engine::SpriteRenderer>();
             renderer.SetSprite(&sprite);
             return renderer;
         }, {2.0f, 3.5f, 0.0f}, true},
        {"line 0.2 wide", [](engine::SceneObject& o) -> engine::Renderer& {
             auto& line = o.AddComponent<engine::LineRenderer>();
             const std::vector<engine::Vector3> points{{0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 0.0f}};
             line.SetPositions(points);
             line.SetWidth(0.2f);
             return line;
         }, {2.0f, 2.1f, 0.0f}, false},
        {"sprite renderer without a sprite: its object's place", [](engine::SceneObject& o) -> engine::Renderer& {
             o.GetTransform().SetPosition({-1.0f, 5.0f, 0.0f});
             return o.AddComponent<engine::SpriteRenderer>();
         }, {-1.0f, 5.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& target = Scene().CreateObject("target");
        auto& marker = Scene().CreateObject("marker");
        marker.AddComponent<BoundsSticker>().m_TargetRenderer = c.make(target);
        // The target is assigned only after the component was added, so the placing is left to the
        // frame step.
        StepSeconds(0.02f);
        const engine::Vector3 placed = marker.GetTransform().GetPosition();
        EXPECT_NEAR(placed.x, c.top.x, 1e-4f);
        EXPECT_NEAR(placed.y, c.top.y, 1e-4f);
        EXPECT_NEAR(placed.z, c.top.z, 1e-4f);
        target.GetTransform().SetPosition(target.GetTransform().GetPosition() + engine::Vector3(1.0f, 0.0f, 0.0f));
        StepSeconds(0.02f);
        EXPECT_NEAR(marker.GetTransform().GetPosition().x, c.top.x + (c.followsObject ? 1.0f : 0.0f), 1e-4f)
            << "follows the next frame";
    }
}

} // namespace
} // namespace QuillfenSDK
