/*
 * Draws the same sprites into a window twice, directly into its pixels and through SDL, and
 * compares the two results at two window sizes. The noise function makes the sprite's image, and
 * the frame lambda does the drawing and reads the pixels back. Both random generators have fixed
 * seeds, so a failure can be repeated.
 */
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <random>

namespace {

using engine::Color;
using engine::Image;

Image noise(std::mt19937& io_Random, int i_Width, int i_Height)
{
    Image image(i_Width, i_Height);
    // Draws int and casts, because the standard distribution is not defined for 8-bit types.
    std::uniform_int_distribution<int> byte(0, 255);
    for (Image::Pixel& pixel : image.GetPixels()) {
        // Braces evaluate from left to right, so the bytes come in a fixed order for a seed. Alpha
        // is random too, which makes blending part of the comparison.
        pixel = {static_cast<std::uint8_t>(byte(io_Random)), static_cast<std::uint8_t>(byte(io_Random)),
                 static_cast<std::uint8_t>(byte(io_Random)), static_cast<std::uint8_t>(byte(io_Random))};
    }
    return image;
}

// A window drawn by SDL's software renderer (the tests name it, as a machine
// without a graphics card gets it) is drawn directly into the window's own
// pixels: the same pixels SDL draws, also after the window is resized (SDL
// then makes new pixels for the window).
TEST(WindowDeviceTest, ASoftwareWindowIsDrawnDirectlyAsSdlDrawsIt)
{
    const auto device = engine::RenderDevice::CreateWindowed("window device", 160, 120, false);
    ASSERT_FALSE(device->IsAccelerated());
    std::mt19937 random(11);
    const engine::Sprite ball(noise(random, 24, 24), 10.0f);
    const auto frame = [&](bool i_Direct, SDL_Point i_Size) {
        device->SetDirectDrawing(i_Direct);
        // Seeded anew in each call: the direct and the SDL frame must place their sprites alike to
        // be comparable.
        std::mt19937 placing(5);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        SDL_Renderer* renderer = device->GetRenderer();
        SDL_SetRenderDrawColor(renderer, 30, 80, 140, 255);
        SDL_RenderClear(renderer);
        // Insets the drawing by 7 pixels at each side and 5 above and below: 160 by 120 leaves 146
        // by 110.
        const SDL_Rect area{7, 5, i_Size.x - 14, i_Size.y - 10};
        SDL_RenderSetViewport(renderer, &area);
        engine::RenderBatch batch;
        engine::RenderBatch::View view;
        view.pixelsPerUnit = 10.0f;
        view.size = {static_cast<float>(area.w), static_cast<float>(area.h)};
        batch.Begin(*device, view);
        for (int i = 0; i < 16; ++i) {
            const engine::Matrix4 place = glm::rotate(
                glm::translate(engine::Matrix4(1.0f), {unit(placing) * 10.0f - 5.0f, unit(placing) * 8.0f - 4.0f, 0.0f}),
                i % 3 ? unit(placing) * 6.3f : 0.0f, {0.0f, 0.0f, 1.0f});
            // Mixes the cases by index: sprite 0 is tinted, translucent and unrotated with the
            // first flag set, sprite 1 is white and rotated with it clear.
            batch.AddSprite(ball, 1.0f, place, i % 2 ? Color::White() : Color{1.0f, 0.6f, 0.3f, 0.55f}, i % 4 == 0, false);
        }
        batch.End();
        // The read below takes in the whole output, with the border that the sprites were kept out
        // of.
        SDL_RenderSetViewport(renderer, nullptr);
        return device->ReadPixels({0, 0, i_Size.x, i_Size.y});
    };
    for (const SDL_Point size : {SDL_Point{160, 120}, SDL_Point{210, 170}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        SDL_SetWindowSize(device->GetWindow(), size.x, size.y);
        const SDL_Point output = device->GetOutputSize();
        EXPECT_EQ(output.x, size.x);
        EXPECT_EQ(output.y, size.y);
        device->SetDirectDrawing(true);
        // Asked for again at each size, since a surface from before the resize is no longer valid.
        const SDL_Surface* target = device->GetDirectTarget();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->w, size.x);
        EXPECT_EQ(target->h, size.y);
        const Image direct = frame(true, size);
        const Image throughSdl = frame(false, size);
        EXPECT_TRUE(direct.GetPixels() == throughSdl.GetPixels());
    }
}

} // namespace
