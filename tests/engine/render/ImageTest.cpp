#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The rounding every picture drawn by code goes through: clamped to [0, 1],
// scaled to 255 and rounded half away from zero, as std::lround does.
TEST(ImageTest, ToPixelRoundsLikeLroundAtEveryStepAndHalfStep)
{
    const auto expected = [](float i_Value) {
        const float clamped = std::isnan(i_Value) ? 0.0f : std::fmin(std::fmax(i_Value, 0.0f), 1.0f);
        return static_cast<int>(std::lround(clamped * 255.0f));
    };
    for (int step = 0; step <= 255; ++step) {
        for (const float at : {static_cast<float>(step), step + 0.5f}) {
            const float value = at / 255.0f;
            for (const float nearby : {std::nextafter(value, -1.0f), value, std::nextafter(value, 2.0f)}) {
                const engine::Image::Pixel pixel = engine::Image::ToPixel({nearby, nearby, nearby, nearby});
                ASSERT_EQ(pixel.r, expected(nearby)) << "at " << nearby;
                ASSERT_EQ(pixel.a, expected(nearby)) << "at " << nearby;
            }
        }
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(engine::Image::ToPixel({-0.5f, 1.5f, nan, -infinity}), (engine::Image::Pixel{0, 255, 0, 0}));
    EXPECT_EQ(engine::Image::ToPixel({infinity, -0.0f, 0.0f, 1.0f}), (engine::Image::Pixel{255, 0, 0, 255}));
}

} // namespace
