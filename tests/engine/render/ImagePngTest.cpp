/*
 * Writes an image as PNG and loads it again with the engine's own reader, then checks that a
 * failing write throws.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

TEST(ImagePng, WrittenPixelsReadBackTheSame)
{
    engine::Image image(37, 11);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Each channel has its own formula, so swapped channels or axes would show. The casts
            // wrap: 36 * 10 = 360 is stored as 104.
            image.SetPixel(x, y, {static_cast<std::uint8_t>(7 * x), static_cast<std::uint8_t>(23 * y),
                                  static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - 3 * x)});
        }
    }
    const auto path = std::filesystem::temp_directory_path() / "brindle-image-png-test.png";
    image.SavePng(path);
    const engine::Image read = engine::Image::LoadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(read.GetWidth(), image.GetWidth());
    EXPECT_EQ(read.GetHeight(), image.GetHeight());
    EXPECT_TRUE(read.GetPixels() == image.GetPixels());
}

TEST(ImagePng, AFailedWriteIsReportedAndTheDeviceStays)
{
    const engine::Image image(64, 64);
    // On Linux this device can be opened, but writing to it fails as if the disk were full.
    EXPECT_THROW(image.SavePng("/dev/full"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

} // namespace
