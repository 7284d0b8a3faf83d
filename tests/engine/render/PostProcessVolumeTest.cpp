/*
 * Renders a vignette over a plain light background and compares pixels with what its settings
 * promise. The fixture links a profile, its vignette and a volume in the scene, so a test only
 * changes settings and renders again. One test checks the rough shape, one each pixel against
 * GetDarkening, one the order against the interface. The last needs no engine and checks the
 * setters alone.
 */
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "support/OffscreenEngineTest.h"

namespace {

using engine::Vector2;

// A vignette drawn into a real offscreen frame over a light background.
class PostProcessVolumeTest : public testsupport::OffscreenEngineTest {
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 240;
    static constexpr engine::Color kLight{0.8f, 0.8f, 0.8f, 1.0f};

    // The order follows the links: the vignette is added to the profile, and the volume is then
    // pointed at that profile. The members are plain pointers that only observe these objects.
    PostProcessVolumeTest() : OffscreenEngineTest(kWidth, kHeight)
    {
        m_Camera->SetBackgroundColor(kLight);
        m_Profile = &Engine().GetAssets().Create<engine::VolumeProfile>("profile");
        m_Vignette = &m_Profile->Add<engine::Vignette>();
        m_Vignette->m_Color = {0.0f, 0.0f, 0.3f, 1.0f};
        m_Volume = &Scene().CreateObject("volume").AddComponent<engine::PostProcessVolume>();
        m_Volume->m_Profile = m_Profile;
    }

    // The brightness (0..765) of the pixel at fractions of the screen.
    int brightness(const engine::Image& i_Frame, Vector2 i_Uv) const
    {
        // Fractions are scaled by the size minus one, so 1.0 lands on the last pixel, 119 across,
        // and not one past it.
        const auto& pixel = pixelAt(i_Frame, {i_Uv.x * (kWidth - 1), i_Uv.y * (kHeight - 1)});
        return pixel.r + pixel.g + pixel.b;
    }

    engine::VolumeProfile* m_Profile = nullptr;
    engine::Vignette* m_Vignette = nullptr;
    engine::PostProcessVolume* m_Volume = nullptr;
};

TEST_F(PostProcessVolumeTest, CornersDarkenTheCentreStaysAndZeroChangesNothing)
{
    // 0.8 becomes 204, so the light sum is 612 and the corners below must fall under 552.
    const int light = 3 * engine::Image::ToPixel(kLight).r;
    struct Case {
        float intensity;
        float smoothness;
    };
    for (const Case c : {Case{1.0f, 0.4f}, Case{0.45f, 0.2f}, Case{0.45f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "intensity " << c.intensity << ", smoothness " << c.smoothness);
        m_Vignette->SetIntensity(c.intensity);
        m_Vignette->SetSmoothness(c.smoothness);
        const auto frame = renderFrame();
        EXPECT_NEAR(brightness(frame, {0.5f, 0.5f}), light, 3);
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
            EXPECT_LT(brightness(frame, corner), light - 60) << corner.x << "," << corner.y;
        }
        // Darker towards the edge, and darker at the corner than at the edge's middle.
        EXPECT_LT(brightness(frame, {0.5f, 0.02f}), brightness(frame, {0.5f, 0.25f}));
        EXPECT_LT(brightness(frame, {0.02f, 0.02f}), brightness(frame, {0.5f, 0.02f}));
        // The colour shows in the dark part.
        const auto& corner = pixelAt(frame, {0.0f, 0.0f});
        // The tint has blue 0.3 and no red, so blending towards it takes away more red than blue.
        EXPECT_GT(corner.b, corner.r);
    }

    m_Vignette->SetIntensity(0.0f);
    const auto clear = renderFrame();
    // The frame without the volume is the reference. Zero intensity must match it exactly, so even
    // a rounding difference from a needless blend would fail.
    m_Volume->SetEnabled(false);
    const auto without = renderFrame();
    // Sampling in steps of 7 spreads the comparison over the frame without visiting each pixel.
    for (int y = 0; y < kHeight; y += 7) {
        for (int x = 0; x < kWidth; x += 7) {
            ASSERT_EQ(clear.GetPixel(x, y).r, without.GetPixel(x, y).r);
            ASSERT_EQ(clear.GetPixel(x, y).b, without.GetPixel(x, y).b);
        }
    }
}

// The grid is coarse, so every pixel is checked against the falloff itself.
TEST_F(PostProcessVolumeTest, EveryPixelFollowsTheFalloffWithinAFewLevels)
{
    const engine::Image::Pixel light = engine::Image::ToPixel(kLight);
    const engine::Image::Pixel tint = engine::Image::ToPixel(m_Vignette->m_Color);
    struct Case {
        float intensity;
        float smoothness;
    };
    for (const Case c : {Case{0.45f, 0.45f}, Case{0.8f, 0.45f}, Case{1.0f, 0.4f}, Case{0.6f, 0.2f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "intensity " << c.intensity << ", smoothness " << c.smoothness);
        m_Vignette->SetIntensity(c.intensity);
        m_Vignette->SetSmoothness(c.smoothness);
        const auto frame = renderFrame();
        int worst = 0;
        Vector2 worstAt{0.0f};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // The falloff is taken at the pixel's centre, hence the 0.5: the first column is
                // at 0.5 / 120, not at 0.
                const Vector2 uv{(static_cast<float>(x) + 0.5f) / kWidth, (static_cast<float>(y) + 0.5f) / kHeight};
                const float darkening = m_Vignette->GetDarkening(uv);
                // A straight blend from background to tint: at a darkening of 0.5, red goes from
                // 204 towards 0 and gives 102.
                const auto expected = [&](int i_Light, int i_Tint) {
                    return static_cast<int>(std::lround(static_cast<float>(i_Light) + static_cast<float>(i_Tint - i_Light) * darkening));
                };
                const auto& pixel = frame.GetPixel(x, y);
                // Green is left out because background and tint each have equal red and green, so
                // red stands for both.
                const int off = std::max(std::abs(pixel.r - expected(light.r, tint.r)), std::abs(pixel.b - expected(light.b, tint.b)));
                if (off > worst) {
                    worst = off;
                    worstAt = uv;
                }
            }
        }
        // Checked once per frame on the largest error, so a bad falloff gives one message with its
        // place and not thousands.
        EXPECT_LE(worst, 4) << "at " << worstAt.x << "," << worstAt.y;
    }
}

TEST_F(PostProcessVolumeTest, SortingOrderPutsItUnderOrOverTheInterface)
{
    auto& object = Scene().CreateObject("button");
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchors and pivot at the bottom left put the 30x30 button in the corner, where the vignette
    // is strong, so the probe at (2, 2) tells clearly which of the two is on top.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    rect.sizeDelta = {30.0f, 30.0f};
    object.AddComponent<engine::UIImage>().SetColor(kRed);
    m_Vignette->SetIntensity(1.0f);

    m_Volume->SetSortingOrder(-100);
    EXPECT_TRUE(near(pixelAt(renderFrame(), {2.0f, 2.0f}), kRed));
    // Only the order changes between the two frames, so the lost red comes from the vignette now
    // lying over the button.
    m_Volume->SetSortingOrder(100);
    EXPECT_FALSE(near(pixelAt(renderFrame(), {2.0f, 2.0f}), kRed));
}

TEST(VignetteTest, SettingsAreClamped)
{
    engine::Vignette vignette;
    vignette.SetIntensity(1.5f);
    EXPECT_EQ(vignette.GetIntensity(), 1.0f);
    vignette.SetIntensity(-1.0f);
    EXPECT_EQ(vignette.GetIntensity(), 0.0f);
    vignette.SetSmoothness(0.0f);
    // Zero is not stored as it is; the setter raises it to some value above zero.
    EXPECT_GT(vignette.GetSmoothness(), 0.0f);
    // The intensity is still 0 from the clamp above, so even the corner is not darkened.
    EXPECT_EQ(vignette.GetDarkening({0.0f, 0.0f}), 0.0f);
}

} // namespace
