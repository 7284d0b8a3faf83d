/*
 * Renders a small scene twice, once with its static renderers drawn from a kept picture and once
 * with no renderer static, and compares the pixels. The fixture builds the scene and its setStatic
 * switches the flags; drawnAfresh turns them off for one frame and on again, so it serves as the
 * reference for whatever state the scene and device are in. Two tests run tables of scene changes
 * and of output devices through that comparison. The last test counts draw calls, because equal
 * pixels alone would not show that the picture is reused.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/OffscreenEngineTest.h"

#include <functional>
#include <vector>

namespace {

using engine::Color;
using engine::Vector3;

// Static renderers at the bottom of the draw order are drawn from a kept
// picture: every frame must have the pixels of drawing them afresh, whatever
// changed since the picture was made.
class StaticLayerTest : public testsupport::OffscreenEngineTest {
protected:
    StaticLayerTest() : OffscreenEngineTest(120, 200)
    {
        m_Camera->SetOrthographicSize(5.0f);
        auto& assets = Engine().GetAssets();
        m_Backdrop = &assets.Create<engine::Sprite>("backdrop", engine::ProceduralArt::ShadedBall(32, kGreen, kBlue), 4.0f);
        m_Disc = &assets.Create<engine::Sprite>("disc", engine::ProceduralArt::Circle(32, Color::White()), 16.0f);

        m_Back = &spriteAt(*m_Backdrop, {0.3f, 0.2f, 0.0f}, Color::White(), -10);
        m_Track = &Scene().CreateObject("track").AddComponent<engine::LineRenderer>();
        const std::vector<Vector3> points{{-2.0f, -3.0f, 0.0f}, {1.5f, -1.0f, 0.0f}, {-1.0f, 2.5f, 0.0f}};
        m_Track->SetPositions(points);
        m_Track->SetWidth(0.8f);
        // Both ends are translucent (alpha 0.6 and 0.8), so the line mixes with the backdrop under
        // it and a mistake in blending into the kept picture shows in the pixels.
        m_Track->SetStartColor({0.9f, 0.8f, 0.2f, 0.6f});
        m_Track->SetEndColor({0.2f, 0.3f, 0.9f, 0.8f});
        m_End = &spriteAt(*m_Disc, {-1.0f, 2.5f, 0.0f}, kRed, 1);
        // The moving renderer: setStatic leaves it out. Its order 5 lies between 1 for m_End and 9
        // for m_Over, which is what keeps m_Over out of the bottom run of static renderers.
        m_Ball = &spriteAt(*m_Disc, {0.5f, -1.5f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.7f}, 5);
        // Static too, but over a moving renderer: drawn every frame.
        m_Over = &spriteAt(*m_Disc, {0.0f, -2.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.5f}, 9);
        setStatic(true);
    }

    void setStatic(bool i_Static)
    {
        for (engine::Renderer* renderer : std::initializer_list<engine::Renderer*>{m_Back, m_Track, m_End, m_Over}) {
            renderer->SetStatic(i_Static);
        }
    }

    // The same frame drawn without a kept picture.
    engine::Image drawnAfresh()
    {
        // The flags are set again before returning, but no frame is drawn after that, so the
        // caller has to render once more if it wants a kept picture.
        setStatic(false);
        engine::Image frame = renderFrame();
        setStatic(true);
        return frame;
    }

    engine::Sprite* m_Backdrop = nullptr;
    engine::Sprite* m_Disc = nullptr;
    engine::SpriteRenderer* m_Back = nullptr;
    engine::LineRenderer* m_Track = nullptr;
    engine::SpriteRenderer* m_End = nullptr;
    engine::SpriteRenderer* m_Ball = nullptr;
    engine::SpriteRenderer* m_Over = nullptr;
};

TEST_F(StaticLayerTest, EveryFrameHasThePixelsOfDrawingAfresh)
{
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each is applied to the scene the earlier ones left, so their order
    // matters. The disabled track end is enabled again before later steps use it, and the
    // unloading comes last because nothing puts the backdrop's sprite back.
    const std::vector<Change> changes{
        {"nothing (the picture is kept)", [] {}},
        {"the moving ball moves", [&] { m_Ball->GetTransform().SetPosition({-0.5f, 0.5f, 0.0f}); }},
        {"a line point", [&] { m_Track->SetPosition(1, {2.0f, 0.0f, 0.0f}); }},
        {"a line colour", [&] { m_Track->SetStartColor({0.1f, 0.9f, 0.4f, 0.5f}); }},
        {"the backdrop's parent moves",
         [&] {
             // The parent is moved after the backdrop is attached, so the backdrop changes its
             // place in the world without its own position being set.
             auto& parent = Scene().CreateObject("parent");
             m_Back->GetTransform().SetParent(&parent.GetTransform());
             parent.GetTransform().SetPosition({-0.4f, 0.3f, 0.0f});
         }},
        {"the track end's colour", [&] { m_End->SetColor(kGreen); }},
        {"a greyed material", [&] {
             // The colour stays the green of the step before, so here only the material differs.
             m_End->SetSharedMaterial(&Engine().GetAssets().Create<engine::Material>("grey", engine::Material::eLook::Greyed));
         }},
        {"the track end is disabled", [&] { m_End->SetEnabled(false); }},
        {"the track end is enabled again", [&] { m_End->SetEnabled(true); }},
        {"the camera moves", [&] { m_Camera->GetTransform().SetPosition({0.5f, -0.25f, -10.0f}); }},
        {"the camera zooms", [&] { m_Camera->SetOrthographicSize(4.0f); }},
        {"the background colour", [&] { m_Camera->SetBackgroundColor(kRed); }},
        {"a static renderer goes over the moving one", [&] { m_End->SetSortingOrder(7); }},
        {"the backdrop's sprite is unloaded", [&] { Engine().GetAssets().Unload(*m_Backdrop); }},
    };
    // Gives the first case a picture made before it, so that "nothing" tests a reused picture and
    // not a new one.
    renderFrame();
    for (const Change& change : changes) {
        change.apply();
        const engine::Image kept = renderFrame();
        const engine::Image afresh = drawnAfresh();
        // Draws with the static flags on again, so that the next change meets a picture made
        // before it. Without this frame the next kept frame would follow one drawn with nothing
        // static, and a stale picture could go unnoticed.
        renderFrame();
        EXPECT_TRUE(kept.GetPixels() == afresh.GetPixels()) << "after a change of " << change.what;
    }
}

// The picture is drawn (in the frame itself where it is the whole frame) and
// copied into the game area, by SDL or straight into the pixels, in frames
// of RGBA or a window's XRGB8888 pixels: the same frame as drawing afresh,
// and as SDL draws it all into a picture texture and copies that.
TEST_F(StaticLayerTest, TheKeptPictureLandsInTheGameAreaAsDrawnAfresh)
{
    struct Case {
        const char* what;
        SDL_Point output;
        SDL_Rect area;
        bool direct;
        Uint32 format = SDL_PIXELFORMAT_RGBA32;
        // Takes its value from direct, which therefore has to be declared before it. The first
        // case gets true for both; the last names false and so changes from direct drawing to SDL
        // between its two frames.
        bool directAfter = direct; // for the frames after the picture is drawn
    };
    // In the cases with bars, 137 by 219 around 120 by 200 at (9, 13) leaves 9 and 8 pixels at the
    // sides and 13 and 6 above and below. The four differ, so swapped or dropped offsets move the
    // image.
    const Case cases[] = {
        {"the whole output, drawn directly", {120, 200}, {0, 0, 120, 200}, true},
        {"the whole output, through SDL", {120, 200}, {0, 0, 120, 200}, false},
        {"an area between bars, drawn directly", {137, 219}, {9, 13, 120, 200}, true},
        {"an area between bars, through SDL", {137, 219}, {9, 13, 120, 200}, false},
        {"a window's pixels, drawn directly", {120, 200}, {0, 0, 120, 200}, true, SDL_PIXELFORMAT_XRGB8888},
        {"a window's pixels between bars, drawn directly", {137, 219}, {9, 13, 120, 200}, true,
         SDL_PIXELFORMAT_XRGB8888},
        {"drawn in the frame, then shown through SDL", {120, 200}, {0, 0, 120, 200}, true, SDL_PIXELFORMAT_RGBA32,
         false},
    };
    auto& system = Engine().GetSystem<engine::RenderSystem>();
    // Each call attaches a new device, so no picture from an earlier case is at hand. The device
    // stays attached afterwards, and the drawnAfresh that follows renders to the same output and
    // area, with i_DirectAfter in force.
    const auto keptFrame = [&](const Case& i_Case, bool i_Direct, bool i_DirectAfter, Uint32 i_Format) {
        const auto device =
            engine::RenderDevice::CreateOffscreen(i_Case.output.x, i_Case.output.y,
                                                  engine::RenderDevice::eRasterizer::Software, i_Format);
        device->SetDirectDrawing(i_Direct);
        system.Attach(Engine(), device, i_Case.area);
        // The picture is made in this frame, whose pixels are dropped; the frame returned below is
        // the one that reuses it.
        renderFrame();
        device->SetDirectDrawing(i_DirectAfter);
        return renderFrame();
    };
    for (const Case& each : cases) {
        const engine::Image kept = keptFrame(each, each.direct, each.directAfter, each.format);
        const engine::Image afresh = drawnAfresh();
        EXPECT_TRUE(kept.GetPixels() == afresh.GetPixels()) << each.what;
        // Has to come after drawnAfresh, as it attaches another device. This one is RGBA without
        // direct drawing in either frame, so the XRGB8888 cases are compared across formats too.
        const engine::Image bySdl = keptFrame(each, false, false, SDL_PIXELFORMAT_RGBA32);
        EXPECT_TRUE(kept.GetPixels() == bySdl.GetPixels()) << each.what << ", against SDL";
    }
}

TEST_F(StaticLayerTest, AnUnchangedPictureIsNotDrawnAgain)
{
    auto& system = Engine().GetSystem<engine::RenderSystem>();
    renderFrame();
    // The count for a frame that also draws the picture. The next frame must need fewer calls, and
    // a changed line width must bring back exactly this count.
    const int drawing = system.GetLastDrawCalls();
    renderFrame();
    EXPECT_LT(system.GetLastDrawCalls(), drawing);
    m_Track->SetWidth(0.5f);
    renderFrame();
    EXPECT_EQ(system.GetLastDrawCalls(), drawing);
}

} // namespace
