/*
 * Draws images and labels into a 200 x 400 offscreen frame and checks the result by reading pixels
 * back. Most tests build elements through the fixture's helpers, render a frame, and then either
 * probe single pixels for a colour or count the pixels that differ from the background. Others
 * read rectangles, the text renderer's counters or the errors thrown while drawing. Tests that
 * draw several labels in turn destroy each one and run a step before the next, as leftover ink
 * would spoil the counts.
 */
#include "engine/core/Errors.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UserInterface.h"
#include "support/OffscreenEngineTest.h"
#include "support/UiRig.h"

#include <span>
#include <string>

namespace {

using engine::Color;
using engine::Vector2;

// User-interface elements drawn into a real offscreen frame; probes are in
// screen pixels (origin bottom-left), as RectTransforms place things.
class UserInterfaceDrawingTest : public testsupport::OffscreenEngineTest {
protected:
    // Small enough to work out the positions in the tests by hand; the coordinates below assume
    // this size.
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 400;

    UserInterfaceDrawingTest() : OffscreenEngineTest(kWidth, kHeight) {}

    // An element whose rectangle is [i_Min, i_Min + i_Size] of its parent's (or the screen's) bottom-left corner.
    engine::SceneObject& element(const char* i_Name, Vector2 i_Min, Vector2 i_Size, engine::SceneObject* i_Parent = nullptr)
    {
        return testsupport::UiElement(Scene(), i_Name, i_Min, i_Size, i_Parent);
    }

    // With no sprite set, the image is a plain rectangle of the given colour. With one, the colour
    // tints it, so white leaves the sprite as it is.
    engine::UIImage& image(const char* i_Name, Vector2 i_Min, Vector2 i_Size, const Color& i_Color,
                           engine::SceneObject* i_Parent = nullptr)
    {
        auto& graphic = element(i_Name, i_Min, i_Size, i_Parent).AddComponent<engine::UIImage>();
        graphic.SetColor(i_Color);
        return graphic;
    }

    const engine::Image::Pixel& at(const engine::Image& i_Frame, Vector2 i_Screen) const { return pixelAt(i_Frame, i_Screen); }

    // The screen pixels of a rectangle that are not the background.
    int inkIn(const engine::Image& i_Frame, Vector2 i_Min, Vector2 i_Max)
    {
        int ink = 0;
        for (int y = static_cast<int>(i_Min.y); y < static_cast<int>(i_Max.y); ++y) {
            for (int x = static_cast<int>(i_Min.x); x < static_cast<int>(i_Max.x); ++x) {
                // Samples at the pixel's centre, half a pixel in. The upper bounds are left out,
                // so rectangles that share an edge count no pixel twice. The soft edges of glyphs
                // count as ink too, unless they come close to the background.
                ink += near(at(i_Frame, {x + 0.5f, y + 0.5f}), kBackground) ? 0 : 1;
            }
        }
        return ink;
    }

    // A screen pixel and the colour it must have.
    struct Probe {
        Vector2 screen;
        Color expected;
        const char* what;
    };
    // Goes on after a wrong pixel, so one run reports all the probes that fail, each with its
    // description and the colour found.
    void expectProbes(const engine::Image& i_Frame, std::span<const Probe> i_Probes) const
    {
        for (const Probe& probe : i_Probes) {
            const auto& pixel = at(i_Frame, probe.screen);
            EXPECT_TRUE(near(pixel, probe.expected)) << probe.what << ": got " << describe(pixel);
        }
    }

    // The text renderer belongs to the device, and its counters are read through here.
    engine::RenderDevice& device() { return *Engine().GetSystem<engine::RenderSystem>().GetDevice(); }
    engine::TextRenderer& text() { return device().GetText(); }
};

// One frame serves all the checks, so the elements are placed in separate areas where they do not
// disturb each other's probes.
TEST_F(UserInterfaceDrawingTest, ImagesFillTheirRectanglesOnTopOfTheWorldInOrderAndFaded)
{
    // A world sprite with a high sorting order still lies under the user interface.
    auto& disc = Engine().GetAssets().Create<engine::Sprite>("disc", engine::ProceduralArt::Circle(64, Color::White()), 16.0f);
    // No position is set. The probes expect the disc around the middle of the screen, where the
    // blue image covers (90,190)-(110,210) and leaves green visible just below, at y = 185.
    auto& world = Scene().CreateObject("world").AddComponent<engine::SpriteRenderer>();
    world.SetSprite(&disc);
    world.SetColor(kGreen);
    world.SetSortingOrder(100);

    // Red on the left, blue on the right, stretched over 80 x 40 pixels.
    engine::Image twoTone(4, 2);
    // Columns 0 and 1 are red, 2 and 3 blue. Stretched to 80 pixels from x = 10, the colours meet
    // at x = 50, and the probes at 20 and 80 stay well away from the blended seam.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            twoTone.SetPixel(x, y, engine::Image::ToPixel(x < 2 ? kRed : kBlue));
        }
    }
    auto& picture = Engine().GetAssets().Create<engine::Sprite>("twoTone", std::move(twoTone));
    image("over the world", {90.0f, 190.0f}, {20.0f, 20.0f}, kBlue);
    image("sprite", {10.0f, 300.0f}, {80.0f, 40.0f}, Color::White()).SetSprite(&picture);

    // Sorting order beats hierarchy; within an order, children and later siblings come on top.
    image("front by order", {110.0f, 300.0f}, {40.0f, 40.0f}, kRed).SetSortingOrder(1);
    auto& parent = image("parent", {110.0f, 300.0f}, {80.0f, 40.0f}, kGreen);
    // Placed from the parent's corner: 110 + 60 puts it at x = 170 to 190.
    image("child", {60.0f, 0.0f}, {20.0f, 40.0f}, kBlue, &parent.GetSceneObject());

    // Canvas groups multiply down the hierarchy; a disabled one does not count.
    auto& faded = element("faded", {0.0f, 0.0f}, {200.0f, 100.0f});
    faded.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    image("half", {10.0f, 10.0f}, {40.0f, 40.0f}, Color::White(), &faded);
    auto& quarter = element("quarter", {60.0f, 0.0f}, {100.0f, 100.0f}, &faded);
    // Together with the group above, 0.5 x 0.5 = 0.25 is left. The image is at x = 60 to 100, as
    // its place counts from this element.
    quarter.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    image("quarter image", {0.0f, 10.0f}, {40.0f, 40.0f}, Color::White(), &quarter);
    auto& ignored = element("ignored", {0.0f, 60.0f}, {200.0f, 40.0f});
    auto& off = ignored.AddComponent<engine::CanvasGroup>();
    off.alpha = 0.0f;
    // With alpha 0 it would hide the red image below completely if it still counted.
    off.SetEnabled(false);
    image("unfaded", {10.0f, 0.0f}, {40.0f, 30.0f}, kRed, &ignored);
    auto& hidden = element("hidden", {0.0f, 110.0f}, {200.0f, 40.0f});
    hidden.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    image("invisible", {10.0f, 0.0f}, {40.0f, 30.0f}, kRed, &hidden);

    const engine::Image frame = renderFrame();
    const Probe probes[] = {
        {{100.0f, 200.0f}, kBlue, "an image over a world sprite of any sorting order"},
        {{100.0f, 185.0f}, kGreen, "the world sprite beside the image"},
        {{20.0f, 320.0f}, kRed, "the sprite's left half"},
        {{80.0f, 320.0f}, kBlue, "the sprite's right half"},
        {{95.0f, 320.0f}, kBackground, "outside the sprite's rectangle"},
        {{130.0f, 320.0f}, kRed, "higher sorting order on top"},
        {{160.0f, 320.0f}, kGreen, "the parent"},
        {{180.0f, 320.0f}, kBlue, "the child over its parent"},
        {{30.0f, 30.0f}, Lerp(kBackground, Color::White(), 0.5f), "half alpha"},
        {{80.0f, 30.0f}, Lerp(kBackground, Color::White(), 0.25f), "two groups multiply"},
        {{30.0f, 75.0f}, kRed, "a disabled group does not fade"},
        {{30.0f, 125.0f}, kBackground, "alpha 0 hides"},
    };
    expectProbes(frame, probes);
}

// A turn about z turns an element about its pivot, its children with it
// (their places turn about the parent's pivot too), labels as images; the
// pointer hits what is drawn.
TEST_F(UserInterfaceDrawingTest, TurnedElementsAreDrawnAndHitTurnedAboutTheirPivot)
{
    // Moves the pivot to the middle, so the position becomes the centre of the rectangle and the
    // turn happens around it. For elements anchored at the bottom left of the screen the centre is
    // in screen pixels. A positive angle turns counter-clockwise.
    const auto turned = [&](engine::SceneObject& io_Object, Vector2 i_Centre, float i_Degrees) {
        auto& rect = *io_Object.GetComponent<engine::RectTransform>();
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = i_Centre;
        io_Object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(i_Degrees), engine::math::kForward));
    };
    // A bar lying along x, turned upright; its red tip at the right end goes to the top.
    auto& bar = image("bar", {}, {120.0f, 20.0f}, kGreen);
    // Before the turn the bar covers x = 40 to 160 at y = 190 to 210; afterwards x = 90 to 110 at
    // y = 140 to 260.
    turned(bar.GetSceneObject(), {100.0f, 200.0f}, 90.0f);
    // It lies 40 to 60 right of the bar's centre, which the turn carries to 40 to 60 above it: y =
    // 240 to 260.
    image("tip", {100.0f, 0.0f}, {20.0f, 20.0f}, kRed, &bar.GetSceneObject());
    // A child turned back inside the turned bar lies along x again, at the bar's left end (now the bottom).
    auto& back = image("back", {}, {40.0f, 6.0f}, kBlue, &bar.GetSceneObject());
    // The offset (-50, 0) turns with the bar to (0, -50), which puts the centre at (100, 150). The
    // two angles cancel, so the child covers x = 80 to 120 and its ends stick out on both sides of
    // the bar.
    turned(back.GetSceneObject(), {-50.0f, 0.0f}, -90.0f);
    // Anchors the child to the bar's centre, so that the -50 counts from there and not from the
    // bar's corner.
    back.GetSceneObject().GetComponent<engine::RectTransform>()->anchorMin = {0.5f, 0.5f};
    back.GetSceneObject().GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.5f};
    // A wide label turned a quarter: its ink stands in a column.
    auto& label = element("label", {}, {160.0f, 40.0f}).AddComponent<engine::TextLabel>();
    // Upright, the label would cover x = -40 to 120 and y = 280 to 320; turned, it covers x = 20
    // to 60 and y = 220 to 380.
    turned(label.GetSceneObject(), {40.0f, 300.0f}, 90.0f);
    label.SetText("1111111");
    label.SetFontSize(36);
    label.SetColor(kRed);

    const engine::Image frame = renderFrame();
    const Probe probes[] = {
        {{100.0f, 215.0f}, kGreen, "the turned bar above its pivot"},
        {{100.0f, 250.0f}, kRed, "its child at the right end, now the top"},
        {{145.0f, 200.0f}, kBackground, "where the bar lay before the turn"},
        {{55.0f, 200.0f}, kBackground, "nor its left end"},
        {{100.0f, 150.0f}, kBlue, "the child turned back lies across the bar's lower end"},
        {{117.0f, 150.0f}, kBlue, "as wide as it is long"},
    };
    expectProbes(frame, probes);
    // The bar starts at x = 90 and ends at y = 260, so it adds no ink to either of these areas and
    // the counts belong to the label.
    EXPECT_GT(inkIn(frame, {20.0f, 220.0f}, {60.0f, 380.0f}), 200) << "the turned label's column";
    EXPECT_EQ(inkIn(frame, {0.0f, 280.0f}, {20.0f, 320.0f}) + inkIn(frame, {60.0f, 280.0f}, {200.0f, 320.0f}), 0)
        << "nothing of the label where it lay upright";

    auto& ui = Scene().GetService<engine::UserInterface>();
    // Hit testing must use the turned shapes. This point is on the tip, which lies over its parent
    // as a child.
    const auto* top = ui.RaycastTop({100.0f, 250.0f});
    ASSERT_NE(top, nullptr) << "the turned tip is hit";
    EXPECT_EQ(top->graphic->GetSceneObject().GetName(), "tip");
    top = ui.RaycastTop({145.0f, 200.0f});
    // A null result passes as well, and must be tested first, before the pointer is followed.
    EXPECT_TRUE(top == nullptr || top->graphic != &bar) << "not where the bar lay";
}

TEST_F(UserInterfaceDrawingTest, LabelsDrawTheirGlyphsAlignedInTheirRectangle)
{
    struct Case {
        engine::TextLabel::eHorizontalAlignment horizontal;
        engine::TextLabel::eVerticalAlignment vertical;
        // A fraction of the rectangle's size, added to its corner: {0, 0.5} is the upper left
        // quarter.
        Vector2 inkMin; // the quarter of the rectangle where the text must be
        const char* what;
    };
    using H = engine::TextLabel::eHorizontalAlignment;
    using V = engine::TextLabel::eVerticalAlignment;
    const Case cases[] = {
        {H::Left, V::Top, {0.0f, 0.5f}, "top left"},
        {H::Right, V::Bottom, {0.5f, 0.0f}, "bottom right"},
    };
    const Vector2 min{20.0f, 100.0f};
    const Vector2 size{160.0f, 120.0f};
    for (const Case& c : cases) {
        auto& label = element("label", min, size).AddComponent<engine::TextLabel>();
        label.SetText("12");
        label.SetFontSize(40);
        label.SetColor(kRed);
        label.SetHorizontalAlignment(c.horizontal);
        label.SetVerticalAlignment(c.vertical);
        const engine::Image frame = renderFrame();

        // For the top left case this is (20, 160), and the quarter reaches to (100, 220).
        const Vector2 quarterMin = min + size * c.inkMin;
        const int inQuarter = inkIn(frame, quarterMin, quarterMin + 0.5f * size);
        EXPECT_GT(inQuarter, 100) << c.what << ": glyphs in their quarter";
        // Ink in the whole frame equal to the ink in the quarter means that nothing was drawn
        // outside it. The check above keeps an empty frame from passing.
        EXPECT_EQ(inkIn(frame, {0.0f, 0.0f}, {200.0f, 400.0f}), inQuarter) << c.what << ": and nowhere else";
        // Without this, the ink of the first label would be counted in the second case as well.
        Scene().Destroy(label.GetSceneObject());
        StepSeconds(0.0f);
    }
}

// "<size=150%>5</size><br>LVL": a big 5 over a line of normal size, no tag drawn.
TEST_F(UserInterfaceDrawingTest, RichTextTagsSizeAndBreakLines)
{
    struct Case {
        const char* text;
        const char* what;
    };
    // The order matters: the checks below use index 0 for the tagged text, 1 and 2 for the plain
    // texts it is compared with, and 3 for the unknown tag.
    const Case cases[] = {{"<size=150%>5</size><br>LVL", "tagged"}, {"5", "a plain 5"}, {"LVL", "a plain LVL"}, {"<b>LVL", "unknown tag"}};
    const Vector2 min{20.0f, 100.0f};
    const Vector2 size{160.0f, 200.0f};
    std::vector<int> top;
    std::vector<int> bottom;
    for (const Case& c : cases) {
        auto& label = element("label", min, size).AddComponent<engine::TextLabel>();
        label.SetText(c.text);
        label.SetFontSize(30);
        label.SetColor(kRed);
        const engine::Image frame = renderFrame();
        // The rectangle is split at half its height, y = 200. The tagged text must put its big
        // digit above that line and its letters below. The plain texts may fall on either side, so
        // their two halves are added up later.
        top.push_back(inkIn(frame, min + Vector2(0.0f, size.y * 0.5f), min + size));
        bottom.push_back(inkIn(frame, min, min + Vector2(size.x, size.y * 0.5f)));
        Scene().Destroy(label.GetSceneObject());
        StepSeconds(0.0f);
    }
    EXPECT_GT(top[0], 0) << "the 5 on the upper line";
    EXPECT_GT(bottom[0], 0) << "LVL on the lower line";
    const int plainFive = top[1] + bottom[1];
    // At 1.5 times the size a glyph covers about 1.5 x 1.5 = 2.25 times the area. Asking for more
    // than 1.5 leaves room for soft edges and still rules out a digit of normal size.
    EXPECT_GT(top[0], plainFive * 3 / 2) << "the 5 drawn one and a half times the size";
    // A difference of up to a fifth is allowed. Tags drawn as letters would add far more ink than
    // that.
    EXPECT_LT(std::abs(bottom[0] - (top[2] + bottom[2])), (top[2] + bottom[2]) / 5) << "LVL at the label's own size, the tags not drawn";
    // The three characters of the tag must add at least a quarter to the ink of the plain letters.
    EXPECT_GT(top[3] + bottom[3], (top[2] + bottom[2]) * 5 / 4) << "an unknown tag stays text";
}

// The render count only grows during the test, so each check gives the total so far: 1 for the
// first text, 3 after a new text and a new size, and still 3 when known ones return.
TEST_F(UserInterfaceDrawingTest, LabelTexturesAreCachedByStringAndBounded)
{
    auto& label = element("label", {0.0f, 0.0f}, {200.0f, 100.0f}).AddComponent<engine::TextLabel>();
    label.SetText("7");
    label.SetColor(kRed);
    renderFrame();
    renderFrame();
    EXPECT_EQ(text().GetRenderCount(), 1u) << "the same text is rendered once";

    label.SetColor(kBlue);
    const engine::Image blue = renderFrame();
    EXPECT_EQ(text().GetRenderCount(), 1u) << "a colour change only tints";
    bool sawBlue = false;
    // Looks along one row through the middle of the label and stops at the first blue pixel; one
    // is enough to show that the cached texture was tinted.
    for (int x = 0; x < 200 && !sawBlue; ++x) {
        sawBlue = near(at(blue, {x + 0.5f, 50.5f}), kBlue);
    }
    EXPECT_TRUE(sawBlue) << "drawn in the new colour";

    label.SetText("8");
    renderFrame();
    label.SetFontSize(20);
    renderFrame();
    EXPECT_EQ(text().GetRenderCount(), 3u) << "a new text and a new size render again";

    // A number going back to a value it had, or another label showing it, costs no render.
    label.SetFontSize(32);
    label.SetText("7");
    auto& twin = element("twin", {0.0f, 100.0f}, {200.0f, 100.0f}).AddComponent<engine::TextLabel>();
    twin.SetText("8");
    renderFrame();
    EXPECT_EQ(text().GetRenderCount(), 3u);

    // A counter running through more strings than the cache holds keeps it at its bound.
    for (std::size_t i = 0; i < engine::TextRenderer::kCapacity + 20; ++i) {
        label.SetText(std::to_string(1000 + i));
        renderFrame();
    }
    EXPECT_EQ(text().GetCachedCount(), engine::TextRenderer::kCapacity);
}

// The font is opened while drawing, not when its path is set, so the error comes out of
// renderFrame. The test then renders again, which shows that a frame broken off by the error does
// not stop later ones.
TEST_F(UserInterfaceDrawingTest, MissingFontFileIsAnErrorNamingIt)
{
    auto& label = element("label", {0.0f, 0.0f}, {200.0f, 100.0f}).AddComponent<engine::TextLabel>();
    label.SetText("3");
    label.SetFontPath("/nonexistent/fonts/Missing.ttf");
    try {
        renderFrame();
        // Ends the test at once if nothing was thrown.
        FAIL() << "expected a DataError";
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.Source(), "/nonexistent/fonts/Missing.ttf");
    }
    label.SetFontPath(engine::TextLabel::kDefaultFontPath);
    EXPECT_GT(inkIn(renderFrame(), {0.0f, 0.0f}, {200.0f, 100.0f}), 0) << "drawing goes on once the font is found";
}

TEST_F(UserInterfaceDrawingTest, RectangleCentreIsPlacedInTheWorldByTheMainCamera)
{
    // Away from the origin in x and y, so a result that ignored the camera's position would be
    // wrong.
    m_Camera->GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
    auto& rect = *element("icon", {150.0f, 300.0f}, {20.0f, 40.0f}).GetComponent<engine::RectTransform>();
    const engine::Vector3 world = rect.GetWorldCenter();
    // The rectangle's centre is (150 + 10, 300 + 20). The third number is the distance from the
    // camera: 10 in front of z = -10 is the plane z = 0.
    const engine::Vector3 expected = m_Camera->ScreenToWorldPoint({160.0f, 320.0f, 10.0f});
    EXPECT_FLOAT_EQ(world.x, expected.x);
    EXPECT_FLOAT_EQ(world.y, expected.y);
    EXPECT_FLOAT_EQ(world.z, 0.0f) << "on the game's plane";
    // The way back to the screen must end at the same pixel, which checks the point without
    // relying on the expected value above.
    const engine::Vector3 screen = m_Camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 160.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 320.0f, 1e-3f);

    // Without a main camera there is nothing to place the centre with, and the call must throw
    // instead of returning some point. The step comes first so that the removal has been carried
    // out.
    Scene().Destroy(m_Camera->GetSceneObject());
    StepSeconds(0.0f);
    EXPECT_THROW(rect.GetWorldCenter(), engine::MissingReferenceError);
}

TEST_F(UserInterfaceDrawingTest, HorizontalLayoutCentresTheActiveChildrenInARow)
{
    auto& bar = element("bar", {0.0f, 300.0f}, {200.0f, 50.0f});
    auto& layout = bar.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 10.0f;
    for (float width : {40.0f, 30.0f, 60.0f, 40.0f}) {
        // All start at the same place, (7, 7), so whatever order and spacing they show later comes
        // from the layout. They share a name and are reached by index.
        element("slot", {7.0f, 7.0f}, {width, 20.0f}, &bar);
    }
    // Switched off before the first layout. The child keeps its index, so the others are still 0,
    // 2 and 3.
    bar.GetTransform().GetChild(1).GetSceneObject().SetActive(false);
    StepSeconds(0.0f);

    // 40 + 60 + 40 and two gaps of 10: 160 wide, from x = 20 to 180 of the bar.
    const float lefts[] = {20.0f, 0.0f, 70.0f, 140.0f};
    for (std::size_t i : {0u, 2u, 3u}) {
        const auto rect = bar.GetTransform().GetChild(i).GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        EXPECT_FLOAT_EQ(rect.min.x, lefts[i]) << "child " << i;
        // The bar covers y = 300 to 350, so its middle is 325. Left where they were made, the
        // slots would have their centres at 317.
        EXPECT_FLOAT_EQ(rect.Center().y, 325.0f) << "child " << i;
    }
}

// The same label is drawn with and without the material. Its own effect and the material's have
// different colours, so each frame shows which of the two was used.
TEST_F(UserInterfaceDrawingTest, ASharedTextMaterialTintsTheFaceAndDrawsItsEffectInsteadOfTheLabels)
{
    auto& label = element("label", {0.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<engine::TextLabel>();
    label.SetText("8");
    label.SetFontSize(120);
    // The material's tint is applied to the label's colour, and white lets it come out as pure
    // blue.
    label.SetColor(Color::White());
    label.SetEffect(engine::TextLabel::eEffect::Shadow, kRed, {6.0f, -6.0f});
    // The label is given a pointer to this, so it must stay alive while frames are drawn with it.
    engine::TextMaterial material;
    material.faceTint = kBlue;
    material.effect = {engine::TextEffect::eKind::Outline, kGreen, {4.0f, 4.0f}};
    // How many pixels of the frame are (nearly) each colour.
    const auto count = [&](const engine::Image& i_Frame, const Color& i_Color) {
        int found = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                found += near(at(i_Frame, {x + 0.5f, y + 0.5f}), i_Color) ? 1 : 0;
            }
        }
        return found;
    };
    struct Case {
        const char* what;
        bool shared;
        Color face;
        Color effect;
        // The colour of the other look's effect. Not one pixel of it may appear, so the two
        // effects are never drawn together.
        Color absent;
    };
    const Case cases[] = {
        {"with the material", true, kBlue, kGreen, kRed},
        {"without: the label's own look", false, Color::White(), kRed, kGreen},
    };
    for (const Case& c : cases) {
        // Null takes the material away again, and the second case shows that the label's own
        // colour and shadow were kept meanwhile.
        label.SetSharedMaterial(c.shared ? &material : nullptr);
        const engine::Image frame = renderFrame();
        EXPECT_GT(count(frame, c.face), 100) << c.what << ": face";
        EXPECT_GT(count(frame, c.effect), 50) << c.what << ": effect";
        EXPECT_EQ(count(frame, c.absent), 0) << c.what;
    }

    // A font asset stands in for the label's font; one that cannot be opened is named.
    engine::FontAsset missing;
    missing.path = "/nonexistent/font.ttf";
    label.SetFontAsset(&missing);
    try {
        renderFrame();
        // Records the failure without leaving the test; the error must name the asset's path, not
        // the label's own font.
        ADD_FAILURE() << "a missing font file was drawn";
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.Source(), "/nonexistent/font.ttf");
    }
}

} // namespace
