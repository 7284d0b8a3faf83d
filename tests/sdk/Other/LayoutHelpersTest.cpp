#include "sdk/Scripts/Other/SafeAreaFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace QuillfenSDK {
namespace {

using engine::Vector2;

class LayoutHelpers : public testsupport::EngineTest {
protected:
    // A canvas covering a screen of that size, scaled from a reference resolution.
    engine::SceneObject& Canvas(int i_Width, int i_Height, Vector2 i_Reference, float i_Match)
    {
        Engine().GetScreen().SetSize(i_Width, i_Height);
        auto& canvas = Scene().CreateObject("canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.referenceResolution = i_Reference;
        scaler.matchWidthOrHeight = i_Match;
        return canvas;
    }
};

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
        Scene().Destroy(canvas);
        StepSeconds(0.0f);
    }
}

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
    Scene().Build("following", [&](engine::SceneObject& i_Root) {
        following = &i_Root.AddComponent<SafeAreaFitter>();
        following->m_FollowScreen = true;
    }, &canvas);
    auto& once = Scene().CreateObject("once", &canvas).AddComponent<SafeAreaFitter>();
    const engine::PixelRect first = Engine().GetScreen().GetSafeArea();
    RunFrames(1);
    EXPECT_EQ(following->m_SafeArea, first) << "nothing changed: nothing fitted again";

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

} // namespace
} // namespace QuillfenSDK
