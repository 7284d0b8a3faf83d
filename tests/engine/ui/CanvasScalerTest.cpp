/*
 * Checks that a canvas keeps a layout designed for a 1080 x 2340 reference in proportion on other
 * screens. Each screen case sets a screen size and a match value, lays out one panel under the
 * scaled canvas with a zero-length step, and compares the panel's screen rectangle with its
 * reference numbers times the expected factor. A separate test asks the scaler directly for its
 * factor when the reference has no width.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float match;
    float factor; // expected screen pixels per reference unit
    friend void PrintTo(const ScreenCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class CanvasScaling : public testsupport::EngineTest, public ::testing::WithParamInterface<ScreenCase> {};

// A panel anchored at the top centre, 900 x 600 reference units, 100 below the top edge.
TEST_P(CanvasScaling, KeepsAReferenceLayoutOnEveryScreen)
{
    const ScreenCase& c = GetParam();
    Engine().GetScreen().SetSize(c.width, c.height);
    auto& canvas = Scene().CreateObject("canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = c.match;
    auto& panelObject = Scene().CreateObject("panel", &canvas);
    auto& panel = panelObject.AddComponent<engine::RectTransform>();
    panel.anchorMin = panel.anchorMax = {0.5f, 1.0f};
    panel.pivot = {0.5f, 1.0f};
    panel.anchoredPosition = {0.0f, -100.0f};
    panel.sizeDelta = {900.0f, 600.0f};
    // Rectangles are read after a step, once everything above is set. With match 1 on 1080 x 1920
    // the factor is 1920 / 2340 = 0.8205, so the panel measures about 738.5 x 492.3 pixels and its
    // top lies at 1920 - 82.05 = 1837.95.
    StepSeconds(0.0f);

    const auto screen = canvas.GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_EQ(screen.max, Vector2(static_cast<float>(c.width), static_cast<float>(c.height))) << "the canvas covers the screen";
    const auto rect = panel.GetScreenRect();
    EXPECT_NEAR(rect.Size().x, 900.0f * c.factor, 0.01f);
    EXPECT_NEAR(rect.Size().y, 600.0f * c.factor, 0.01f);
    EXPECT_NEAR(rect.max.y, static_cast<float>(c.height) - 100.0f * c.factor, 0.01f);
    EXPECT_NEAR(rect.Center().x, c.width / 2.0f, 0.01f);
    // Unlike GetScreenRect, GetSize leaves the factor out: it gives 900 even where the panel
    // covers 450 pixels.
    EXPECT_NEAR(panel.GetSize().x, 900.0f, 0.01f) << "sizes read back in reference units";
}

// Match 0 takes width / 1080, match 1 takes height / 2340. The blended tablet gives sqrt(1.4222 x
// 0.8752) = 1.1157.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling, ::testing::Values(
    ScreenCase{"ReferencePhone", 1080, 2340, 0.0f, 1.0f},
    ScreenCase{"HalfSizeByWidth", 540, 1170, 0.0f, 0.5f},
    ScreenCase{"ShortPhoneByWidth", 1080, 1920, 0.0f, 1.0f},
    ScreenCase{"ShortPhoneByHeight", 1080, 1920, 1.0f, 1920.0f / 2340.0f},
    ScreenCase{"TabletByWidth", 1536, 2048, 0.0f, 1536.0f / 1080.0f},
    // Halfway on a log scale: the geometric mean of the two factors.
    ScreenCase{"TabletBlended", 1536, 2048, 0.5f, 1.11568f}));

TEST(CanvasScaler, WithoutAUsableReferenceKeepsPixels)
{
    engine::CanvasScaler scaler;
    // One zero side is enough for the fallback to 1, since a division by it has no finite result.
    scaler.referenceResolution = {0.0f, 2340.0f};
    EXPECT_FLOAT_EQ(scaler.GetScaleFactor(1080.0f, 2340.0f), 1.0f);
}

} // namespace
