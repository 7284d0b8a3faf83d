/*
 * Checks the image class from colour rounding through PNG files to pictures painted on demand.
 * Rounding is compared with a plain reference around the points where the result changes. Saved
 * files are read back and compared as whole pixel arrays. The painting tests count calls of the
 * paint function, since that count is what shows when the work is done.
 */
#include "engine/render/Image.h"
#include "support/PngFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace {

// The rounding every picture drawn by code goes through: clamped to [0, 1],
// scaled to 255 and rounded half away from zero, as std::lround does.
TEST(ImageTest, ToPixelRoundsLikeLroundAtEveryStepAndHalfStep)
{
    // The reference answer. NaN counts as 0, and 0.5 gives 127.5, which rounds up to 128.
    const auto expected = [](float i_Value) {
        const float clamped = std::isnan(i_Value) ? 0.0f : std::fmin(std::fmax(i_Value, 0.0f), 1.0f);
        return static_cast<int>(std::lround(clamped * 255.0f));
    };
    for (int step = 0; step <= 255; ++step) {
        for (const float at : {static_cast<float>(step), step + 0.5f}) {
            const float value = at / 255.0f;
            // The result changes at the half steps, so the floats just below and just above are
            // tried as well. At step 0 the lower neighbour is negative, and past step 255 the
            // values exceed 1, so clamping is covered too.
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

// Pictures that stress each part of the writer: long runs (matches far
// longer than deflate's longest, chains of them), noise (literals only, and
// every byte value), smooth gradients (short matches), one pixel, sizes
// whose rows are not a multiple of anything, and tall ones written in
// several bands of rows.
TEST(ImageTest, SavedPngsReadBackPixelForPixel)
{
    // A fixed seed gives the same sequence on every run, so a failing picture can be made again.
    std::mt19937 random(18);
    const auto noise = [&](int, int) {
        // One 32-bit draw fills the four channels, a byte each.
        const auto value = random();
        return engine::Image::Pixel{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                    static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    };
    const auto flat = [](int, int) { return engine::Image::Pixel{12, 200, 99, 255}; };
    const auto gradient = [](int i_X, int i_Y) {
        return engine::Image::Pixel{static_cast<std::uint8_t>(i_X), static_cast<std::uint8_t>(i_Y),
                                    static_cast<std::uint8_t>((i_X * i_Y) >> 6), static_cast<std::uint8_t>(i_X ^ i_Y)};
    };
    // Cells of 7 by 5 pixels, one in three of them noise: (0, 0) gives 0 and is noise, (7, 0)
    // gives 1 and is flat, (7, 10) gives 1 + 2 = 3 and is noise again. The output thus keeps
    // switching between runs and literals.
    const auto patches = [&](int i_X, int i_Y) { return (i_X / 7 + i_Y / 5) % 3 == 0 ? noise(i_X, i_Y) : flat(i_X, i_Y); };
    struct Case {
        const char* name;
        int width;
        int height;
        // Lambdas have distinct types, so std::function is what lets them share one table. Some
        // hold references to the generator above and must not outlive it.
        std::function<engine::Image::Pixel(int, int)> pixel;
    };
    const Case cases[] = {{"flat", 300, 200, flat},        {"noise", 97, 61, noise},         {"gradient", 256, 129, gradient},
                          {"patches", 540, 117, patches}, {"one pixel", 1, 1, gradient},    {"a column", 1, 333, noise},
                          {"a row", 4099, 1, patches},     {"clear", 33, 17, [](int, int) { return engine::Image::Pixel{}; }},
                          {"tall patches", 200, 1501, patches}, {"tall noise", 64, 4097, noise},
                          {"tall flat", 300, 1000, flat}};
    const auto folder = std::filesystem::temp_directory_path() / ("brindle-image-test-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        engine::Image image(c.width, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                image.SetPixel(x, y, c.pixel(x, y));
            }
        }
        const auto path = folder / (std::string(c.name) + ".png");
        image.SavePng(path);
        const engine::Image back = testsupport::LoadPng(path);
        // The sizes are checked first because the pixels form one flat array: a 1x333 and a 333x1
        // picture could hold equal arrays.
        ASSERT_EQ(back.GetWidth(), c.width) << c.name;
        ASSERT_EQ(back.GetHeight(), c.height) << c.name;
        EXPECT_TRUE(back.GetPixels() == image.GetPixels()) << c.name;
    }
    std::filesystem::remove_all(folder);
}

// Pictures drawn by code are painted when first read: a launch shows few.
TEST(ImageTest, APaintedImageIsPaintedOnceWhenFirstRead)
{
    int paints = 0;
    // Counts its calls and marks a single pixel, so the checks can tell a painted image from a
    // blank one.
    const auto paint = [&paints] {
        ++paints;
        engine::Image image(3, 2);
        image.SetPixel(2, 1, {1, 2, 3, 4});
        return image;
    };
    const engine::Image image = engine::Image::Painted(3, 2, paint);
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_FALSE(image.IsEmpty());
    // Copying before the first read copies the way to paint, not pixels, which is why the count
    // reaches 2 further down.
    const engine::Image copy = image;
    EXPECT_EQ(paints, 0) << "size and copies need no pixels";
    EXPECT_EQ(image.GetPixel(2, 1), (engine::Image::Pixel{1, 2, 3, 4}));
    // The pixels painted for the read above are kept, so this one does not paint again.
    EXPECT_EQ(image.GetPixels().size(), 6u);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(copy.GetPixels(), image.GetPixels()) << "a copy made before paints on its own";
    EXPECT_EQ(paints, 2);

    engine::Image written = engine::Image::Painted(3, 2, paint);
    // Painting has to come before the write. If it came later it would wipe out (0, 0), and if it
    // never came (2, 1) would be blank.
    written.SetPixel(0, 0, {9, 9, 9, 9});
    EXPECT_EQ(written.GetPixel(0, 0), (engine::Image::Pixel{9, 9, 9, 9})) << "a write paints first";
    EXPECT_EQ(written.GetPixel(2, 1), (engine::Image::Pixel{1, 2, 3, 4}));

    // The paint function returns 3x2 where 4x2 was promised. That can be noticed only once it
    // runs, so the error comes with the first read; a width of 0 is refused at once.
    const engine::Image wrong = engine::Image::Painted(4, 2, paint);
    EXPECT_THROW(wrong.GetPixels(), std::logic_error);
    EXPECT_THROW(engine::Image::Painted(0, 2, paint), std::invalid_argument);
}

TEST(ImageTest, SavingWhereNoFileCanBeMadeNamesThePath)
{
    const engine::Image image(2, 2);
    const std::filesystem::path path = "/nonexistent-folder/frame.png";
    // The message itself is examined, which EXPECT_THROW does not offer. An exception of another
    // type is not caught here and fails the test.
    try {
        image.SavePng(path);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

} // namespace
