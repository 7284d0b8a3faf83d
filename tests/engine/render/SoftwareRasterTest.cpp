/*
 * Draws the same seeded random pieces with SDL's software renderer and with the engine's own
 * rasterizer, and compares the pixels exactly. The first test takes single pieces:
 * drawPiecesBothWays() draws each into two surfaces that start out equal, and compares them after
 * each piece. The second draws whole frames through RenderBatch on two devices, one of them with
 * direct drawing turned off. What is drawn depends on the sequence of random numbers, so a number
 * drawn more or less shifts the pieces after it, and the second test rewinds the generator between
 * its two devices.
 */
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Triangles drawn straight into the pixels must be the bytes SDL's software
// renderer draws for them, or a frame would change with the way it is drawn.
namespace {

using engine::Image;
using engine::Vector2;

// Whole surfaces are copied and compared as kWidth * kHeight * 4 bytes without regard to the
// pitch, so their rows must have no padding: 96 pixels of 4 bytes, 384 bytes.
constexpr int kWidth = 96;
constexpr int kHeight = 80;

// A texture's worth of every kind of texel: see-through, opaque, between.
Image texels(std::mt19937& io_Random, int i_Width, int i_Height)
{
    Image image(i_Width, i_Height);
    std::uniform_int_distribution<int> byte(0, 255);
    for (Image::Pixel& pixel : image.GetPixels()) {
        // A quarter of the texels is clear and a quarter opaque; the rest have any alpha. The
        // braces evaluate from left to right, so the numbers go to red, green, blue and alpha in
        // that order.
        const int kind = byte(io_Random) % 4;
        pixel = {static_cast<std::uint8_t>(byte(io_Random)), static_cast<std::uint8_t>(byte(io_Random)),
                 static_cast<std::uint8_t>(byte(io_Random)),
                 static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : byte(io_Random))};
    }
    return image;
}

// Goes by the size of i_A, so both images must have the same size.
int differingPixels(const Image& i_A, const Image& i_B)
{
    int count = 0;
    for (std::size_t i = 0; i < i_A.GetPixels().size(); ++i) {
        count += i_A.GetPixels()[i] == i_B.GetPixels()[i] ? 0 : 1;
    }
    return count;
}

// Draws 400 seeded pieces of each kind with SDL_RenderGeometry into one
// surface of i_Format and with the raster functions into another over the
// same background, comparing them after each.
void drawPiecesBothWays(Uint32 i_Format)
{
    // A fixed seed, so that the piece number in a failure message leads to the same piece in the
    // next run.
    std::mt19937 random(11);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, i_Format);
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, i_Format);
    // A failed ASSERT leaves just this function, which has to return void for it. The calling test
    // goes on with its next format.
    ASSERT_TRUE(sdl && own);
    const Image background = texels(random, kWidth, kHeight);
    // The bytes go in unconverted whatever i_Format is. The background is noise, so it does not
    // matter which channel a byte ends up in, as long as both surfaces get the same.
    std::memcpy(sdl->pixels, background.GetPixels().data(), background.GetPixels().size() * 4);
    std::memcpy(own->pixels, background.GetPixels().data(), background.GetPixels().size() * 4);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    ASSERT_TRUE(renderer);
    // Geometry without a texture takes its blend mode from the renderer, textured geometry from
    // the texture. This line therefore rules the plain triangles, and the loop below sets the mode
    // of the textures for each kind.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Neither side is a power of two, so most texture fractions, such as 1/37, are not exact in a
    // float and rounding gets tested too.
    constexpr int kTextureW = 37;
    constexpr int kTextureH = 23;
    const Image source = texels(random, kTextureW, kTextureH);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureW, kTextureH);
    SDL_UpdateTexture(texture, nullptr, source.GetPixels().data(), kTextureW * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Points into the pixels of source, which must stay alive and unchanged while pieces are
    // drawn.
    const engine::raster::TexturePixels pixels{reinterpret_cast<const std::uint8_t*>(source.GetPixels().data()),
                                               kTextureW, kTextureH};
    // The same texels in a texture of another channel order that is not
    // scaled linearly, as a string of text is kept.
    SDL_Texture* other =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTextureW, kTextureH);
    std::vector<Uint32> otherTexels(static_cast<std::size_t>(kTextureW * kTextureH));
    SDL_ConvertPixels(kTextureW, kTextureH, SDL_PIXELFORMAT_RGBA32, source.GetPixels().data(), kTextureW * 4,
                      SDL_PIXELFORMAT_ARGB8888, otherTexels.data(), kTextureW * 4);
    SDL_UpdateTexture(other, nullptr, otherTexels.data(), kTextureW * 4);
    SDL_SetTextureScaleMode(other, SDL_ScaleModeNearest);
    // The data pointer still leads to the RGBA bytes of source. The flags describe the texture as
    // SDL holds it, since SDL's blending depends on that order and the result has to match.
    engine::raster::TexturePixels otherPixels = pixels;
    otherPixels.linear = false;
    otherPixels.rgba = false;
    // Both rectangles span the whole surface, so pieces are cut at its edges and nowhere else.
    const engine::raster::Target target{own, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}};

    // Positions reach 30 pixels past each edge, so that many pieces are cut off or miss the
    // surface.
    std::uniform_real_distribution<float> x(-30.0f, kWidth + 30.0f);
    std::uniform_real_distribution<float> y(-30.0f, kHeight + 30.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto colour = [&](int i_Kind) -> SDL_Color {
        if (i_Kind == 0) {
            return {255, 255, 255, 255};
        }
        return {static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                static_cast<Uint8>(i_Kind == 1 ? 255 : byte(random))};
    };
    // Corners: white, one colour, opaque colours, any colours, one colour of changing alpha (a fade);
    // big triangles, slivers and tiny ones.
    const auto triangle = [&](int i, SDL_Vertex* o_Corners) {
        // The colour kind repeats every 5 pieces and the size every 3, so each pairing comes up
        // once in 15 pieces.
        const int kind = i % 5;
        // Pulls the corners towards one point. At 0.05 the full range of 156 pixels shrinks to at
        // most 7.8, a tiny triangle; at 1.0 the corners stay where they were drawn.
        const float reach = i % 3 == 0 ? 1.0f : (i % 3 == 1 ? 0.3f : 0.05f);
        const SDL_FPoint at{x(random), y(random)};
        const SDL_Color shared = colour(kind);
        for (int k = 0; k < 3; ++k) {
            o_Corners[k].position = {at.x + (x(random) - at.x) * reach, at.y + (y(random) - at.y) * reach};
            // Kinds 0 and 1 give the three corners one colour. The others draw a colour for each
            // corner, and kind 4 then puts back the shared red, green and blue with an alpha of
            // its own for each.
            o_Corners[k].color = kind < 2 ? shared : colour(kind);
            if (kind == 4) {
                o_Corners[k].color = {shared.r, shared.g, shared.b, static_cast<Uint8>(byte(random))};
            }
            o_Corners[k].tex_coord = {unit(random), unit(random)};
        }
    };
    // Halves of upright rectangles (as a sprite's quad is drawn), either
    // diagonal, the texture upright or flipped, scaled up or down, at whole
    // or fractional pixels, some reaching past the surface.
    const auto uprightQuad = [&](int i, SDL_Vertex* o_Quad) {
        // Odd pieces have their top left corner on a whole pixel; the size stays fractional, so
        // the far edges still fall between pixels.
        const float left = i % 2 ? std::floor(x(random)) : x(random);
        const float top = i % 2 ? std::floor(y(random)) : y(random);
        const float w = 1.0f + unit(random) * (i % 3 == 0 ? 80.0f : 20.0f);
        const float h = 1.0f + unit(random) * (i % 3 == 1 ? 70.0f : 20.0f);
        // The two ends are not sorted, so the texture is mirrored whenever the second is the
        // smaller.
        float u[2] = {unit(random), unit(random)};
        float v[2] = {unit(random), unit(random)};
        // Corners run from the top left by way of the top right and bottom right to the bottom
        // left. The index tables rely on this numbering.
        o_Quad[0] = {{left, top}, colour(i % 5), {u[0], v[0]}};
        o_Quad[1] = {{left + w, top}, colour(i % 5), {u[1], v[0]}};
        o_Quad[2] = {{left + w, top + h}, colour(i % 5), {u[1], v[1]}};
        o_Quad[3] = {{left, top + h}, colour(i % 5), {u[0], v[1]}};
        for (int k = 1; k < 4 && i % 5 < 2; ++k) {
            o_Quad[k].color = o_Quad[0].color;
        }
    };
    const auto upright = [&](int i, SDL_Vertex* o_Corners) {
        SDL_Vertex quad[4];
        uprightQuad(i, quad);
        // The first two rows are the halves along the diagonal 0-2, the last two those along 1-3.
        // Dividing by 5 first keeps a row for five pieces, so that each row meets all five colour
        // kinds: piece 7 gives 7 / 5 = 1, the second row.
        const int corners[4][3] = {{0, 1, 2}, {0, 2, 3}, {3, 0, 1}, {1, 2, 3}};
        for (int k = 0; k < 3; ++k) {
            o_Corners[k] = quad[corners[i / 5 % 4][k]];
        }
    };
    // Both halves of an upright rectangle split along the diagonal SDL does
    // not copy, in the orders a sprite's quad comes in, or wound unlike.
    const int halves[4][6] = {{3, 2, 1, 3, 1, 0}, {0, 1, 3, 1, 2, 3}, {3, 2, 1, 3, 0, 1}, {1, 2, 3, 1, 3, 0}};
    // Rectangles within the surface: of the texture's own size or scaled, at whole or fractional pixels;
    // i_Text: the whole texture at its own size and whole pixels, tinted (seldom white) as text is.
    const auto rectangle = [&](int i, bool i_Text, SDL_Vertex* o_Corners) {
        // The start is at most two texels from the end, so the part shown is at least two wide:
        // the highest start, 35, gives min(37, 35 + 2) = 37.
        std::uniform_int_distribution<int> column(0, kTextureW - 2);
        std::uniform_int_distribution<int> line(0, kTextureH - 2);
        // A string's texture is shown whole (its fractions exact).
        const int u0 = i_Text ? 0 : column(random);
        const int v0 = i_Text ? 0 : line(random);
        const int u1 = i_Text ? kTextureW : std::min(kTextureW, u0 + 2 + column(random));
        const int v1 = i_Text ? kTextureH : std::min(kTextureH, v0 + 2 + line(random));
        const bool ownSize = i_Text || i % 3 == 0;
        const float w = ownSize ? static_cast<float>(u1 - u0) : 2.0f + unit(random) * 40.0f;
        const float h = ownSize ? static_cast<float>(v1 - v0) : 2.0f + unit(random) * 40.0f;
        const bool whole = i_Text || i % 2 == 1;
        // The left edge stays below 96 - 45 = 51 and no rectangle is wider than 42, so the right
        // edge stays below 93. In height, 35 + 42 = 77 fits into 80.
        const float left = whole ? std::floor(unit(random) * (kWidth - 45.0f)) : unit(random) * (kWidth - 45.0f);
        const float top = whole ? std::floor(unit(random) * (kHeight - 45.0f)) : unit(random) * (kHeight - 45.0f);
        // For text, every sixteenth piece starts out white and the others alternate between opaque
        // colours and any alpha. The next step replaces every third: piece 15 becomes white with a
        // random alpha, while piece 31 stays plain white.
        SDL_Color shared = colour(i_Text ? (i % 16 == 15 ? 0 : 1 + i % 2) : (i % 4 == 0 ? 0 : 2));
        if (i_Text && i % 3 == 0) {
            shared = {255, 255, 255, static_cast<Uint8>(byte(random))}; // only alpha modulated
        }
        const float uvs[4][2] = {{static_cast<float>(u0), static_cast<float>(v0)},
                                 {static_cast<float>(u1), static_cast<float>(v0)},
                                 {static_cast<float>(u1), static_cast<float>(v1)},
                                 {static_cast<float>(u0), static_cast<float>(v1)}};
        const float corners[4][2] = {{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}};
        for (int k = 0; k < 4; ++k) {
            o_Corners[k] = {{corners[k][0], corners[k][1]}, shared, {uvs[k][0] / kTextureW, uvs[k][1] / kTextureH}};
        }
    };
    struct Kind {
        const char* what;
        SDL_BlendMode blend;
        bool textured;
        // Looked at first, then quads, then upright; without any of them the piece is a free
        // triangle.
        bool rectangles;
        bool upright = false;
        // Together with rectangles this also asks rectangle() for the text layout: the whole
        // texture, at its own size, on whole pixels.
        bool other = false; // of the texture of another channel order
        bool quads = false;  // both halves of upright rectangles
    };
    const Kind kinds[] = {{"blended textured triangles", SDL_BLENDMODE_BLEND, true, false},
                          {"opaque textured triangles", SDL_BLENDMODE_NONE, true, false},
                          {"blended upright textured triangles", SDL_BLENDMODE_BLEND, true, false, true},
                          {"opaque upright textured triangles", SDL_BLENDMODE_NONE, true, false, true},
                          {"blended triangles of colour", SDL_BLENDMODE_BLEND, false, false},
                          {"blended texture rectangles", SDL_BLENDMODE_BLEND, true, true},
                          {"blended textured triangles of another order", SDL_BLENDMODE_BLEND, true, false, false, true},
                          {"blended rectangles of text", SDL_BLENDMODE_BLEND, true, true, false, true},
                          {"blended upright quads", SDL_BLENDMODE_BLEND, true, false, true, false, true},
                          {"opaque upright quads", SDL_BLENDMODE_NONE, true, false, true, false, true}};
    // Splits the rectangle along the diagonal 0-2, unlike the tables in halves, which all split
    // along 1-3.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (const Kind& kind : kinds) {
        // SDL reads the blend mode from the texture, while the raster functions are told by an
        // argument or by which function is called. The two must agree for each kind.
        SDL_SetTextureBlendMode(texture, kind.blend);
        SDL_SetTextureBlendMode(other, kind.blend);
        SDL_Texture* const drawnTexture = kind.other ? other : texture;
        const engine::raster::TexturePixels& texels = kind.other ? otherPixels : pixels;
        int declined = 0;
        for (int i = 0; i < 400; ++i) {
            SDL_Vertex corners[4];
            bool drawn = false;
            if (kind.rectangles) {
                rectangle(i, kind.other, corners);
                SDL_RenderGeometry(renderer, drawnTexture, corners, 4, indices, 6);
                // ForEachPiece() finds the two halves that make up one rectangle. A negative
                // topLeft means there is none to copy; drawn then stays false and the piece counts
                // as declined.
                engine::raster::ForEachPiece(corners, indices, [&](const engine::raster::Piece& i_Piece) {
                    drawn = i_Piece.topLeft >= 0 && engine::raster::CopyRectangle(target, texels, corners[i_Piece.topLeft],
                                                                               corners[i_Piece.bottomRight]);
                });
            } else if (kind.quads) {
                // As a batch draws them: halves of one rectangle drawn as one where they can be.
                uprightQuad(i, corners);
                // The third row winds its two halves in opposite directions, the other rows wind
                // both alike.
                const int* order = halves[i / 5 % 4];
                SDL_RenderGeometry(renderer, drawnTexture, corners, 4, order, 6);
                const bool blend = kind.blend == SDL_BLENDMODE_BLEND;
                const auto one = [&](const int* i_Corners) {
                    return engine::raster::DrawTriangle(target, texels, blend, corners[i_Corners[0]], corners[i_Corners[1]],
                                                        corners[i_Corners[2]]);
                };
                // Starts as true and is narrowed by each piece, so one refusal declines the whole
                // quad.
                drawn = true;
                engine::raster::ForEachPiece(corners, std::span<const int>(order, 6), [&](const engine::raster::Piece& i_Piece) {
                    const int* first = order + i_Piece.first;
                    // Three indices are a single triangle; otherwise the piece holds six, with the
                    // second half starting at first + 3.
                    if (i_Piece.count == 3) {
                        drawn = drawn && one(first);
                    } else if (i_Piece.topLeft >= 0) {
                        // CopyRectangle() takes no blend argument and is used for blended pieces;
                        // an opaque one that reaches this branch counts as declined.
                        drawn = drawn && blend &&
                                engine::raster::CopyRectangle(target, texels, corners[i_Piece.topLeft], corners[i_Piece.bottomRight]);
                    } else {
                        // When DrawQuad() refuses, the halves are drawn one after the other. A
                        // refusal must leave the target untouched, or the halves would be blended
                        // over pixels already changed.
                        drawn = drawn && (engine::raster::DrawQuad(target, texels, blend, corners, first) ||
                                          (one(first) && one(first + 3)));
                    }
                });
            } else {
                if (kind.upright) {
                    upright(i, corners);
                } else {
                    triangle(i, corners);
                }
                // Without an index list SDL takes the three corners in their order, and without a
                // texture it fills with their colours alone.
                SDL_RenderGeometry(renderer, kind.textured ? drawnTexture : nullptr, corners, 3, nullptr, 0);
                drawn = kind.textured ? engine::raster::DrawTriangle(target, texels, kind.blend == SDL_BLENDMODE_BLEND,
                                                                     corners[0], corners[1], corners[2])
                                      : engine::raster::FillTriangle(target, corners[0], corners[1], corners[2]);
            }
            // SDL queues what it is given. Until the queue is flushed the surface still lacks this
            // piece, and the comparison would read old pixels.
            SDL_RenderFlush(renderer);
            // A piece declined is left to SDL (the caller hands it on): take SDL's pixels and go on.
            if (!drawn) {
                ++declined;
                // Copies the whole surface, which also clears away a quad of which one half was
                // drawn before the other was declined. The next piece starts from equal pixels
                // again.
                std::memcpy(own->pixels, sdl->pixels, static_cast<std::size_t>(kWidth * kHeight * 4));
            }
            // Stops at the first difference: later pieces blend over the same pixels and would
            // fail because of it.
            ASSERT_EQ(0, std::memcmp(sdl->pixels, own->pixels, static_cast<std::size_t>(kWidth * kHeight * 4)))
                << kind.what << ", piece " << i;
        }
        // Fewer than a tenth of the 400 pieces may be declined. Without this limit, functions that
        // refused everything would pass, since SDL's own pixels would be compared with themselves.
        EXPECT_LT(declined, 40) << kind.what;
    }
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // into.
    SDL_DestroyTexture(other);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(own);
}

// Into surfaces of either channel order, with and without alpha (a window's
// pixels are XRGB8888 on X11): SDL blends each pair of orders its own way.
TEST(SoftwareRasterTest, EachPieceHasTheBytesSdlDraws)
{
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888,
                                SDL_PIXELFORMAT_XBGR8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        drawPiecesBothWays(format);
    }
}

// Whole batches through RenderBatch: rectangles that SDL copies stay SDL's,
// in order with the triangles drawn directly, under clipping and a viewport,
// in RGBA frames and in a window's XRGB8888 pixels.
TEST(SoftwareRasterTest, ABatchDrawsTheSameFrameDirectlyAsThroughSdl)
{
    std::mt19937 random(5);
    const engine::Sprite ball(texels(random, 20, 20), 10.0f);
    const engine::Sprite panel(texels(random, 9, 31), 10.0f);

    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const auto draw = [&](engine::RenderDevice& io_Device, const std::function<void(engine::RenderBatch&)>& i_Frame,
                          const SDL_Rect* i_Viewport) {
        SDL_Renderer* renderer = io_Device.GetRenderer();
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, i_Viewport);
        engine::RenderBatch batch;
        engine::RenderBatch::View view;
        // At 10 pixels to the unit the frame is 9.6 by 8 units, so the sprite centres below,
        // within 4 units across and 3 up or down, all fall inside it.
        view.pixelsPerUnit = 10.0f;
        view.size = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        batch.Begin(io_Device, view);
        i_Frame(batch);
        batch.End();
        // Taken off before reading, so that the whole frame is compared, including the border that
        // a viewport should have left alone.
        SDL_RenderSetViewport(renderer, nullptr);
        return io_Device.ReadPixels({0, 0, kWidth, kHeight});
    };
    struct Case {
        const char* what;
        // Takes its numbers from the shared generator at each call, so two calls draw the same
        // frame just when the generator starts from the same state.
        std::function<void(engine::RenderBatch&)> frame;
    };
    const engine::Color seeThrough{1.0f, 0.6f, 0.3f, 0.55f};
    const std::vector<Case> cases{
        {"turned, scaled and flipped sprites",
         [&](engine::RenderBatch& io_Batch) {
             for (int i = 0; i < 24; ++i) {
                 // The compiler chooses the order in which these arguments draw their numbers.
                 // That does no harm, because the same compiled code runs for both devices.
                 const engine::Matrix4 place = glm::rotate(
                     glm::scale(glm::translate(engine::Matrix4(1.0f), {unit(random) * 8.0f - 4.0f, unit(random) * 6.0f - 3.0f, 0.0f}),
                                {0.5f + unit(random) * 2.0f, 0.5f + unit(random), 1.0f}),
                     unit(random) * 6.3f, {0.0f, 0.0f, 1.0f});
                 io_Batch.AddSprite(ball, 1.0f, place, i % 2 ? engine::Color::White() : seeThrough, i % 3 == 0, i % 5 == 0);
             }
         }},
        {"upright sprites (copied by SDL) between turned ones",
         [&](engine::RenderBatch& io_Batch) {
             for (int i = 0; i < 12; ++i) {
                 // Even sprites are turned by 0.7 radians and odd ones stand upright, so the two
                 // ways of drawing alternate and a mistake in their order shows where sprites
                 // overlap.
                 const engine::Matrix4 place = glm::rotate(
                     glm::translate(engine::Matrix4(1.0f), {unit(random) * 8.0f - 4.0f, unit(random) * 6.0f - 3.0f, 0.0f}),
                     i % 2 ? 0.0f : 0.7f, {0.0f, 0.0f, 1.0f});
                 io_Batch.AddSprite(i % 3 ? ball : panel, 1.0f, place, seeThrough, false, false);
             }
         }},
        {"seamless and plain screen rectangles, polygons and clipping",
         [&](engine::RenderBatch& io_Batch) {
             const SDL_FRect clip{10.0f, 8.0f, 60.0f, 50.0f};
             // Fetched from the device of this batch, because an SDL texture belongs to the
             // renderer that created it and the two devices have one each.
             const auto area = io_Batch.GetDevice().GetTexture(panel, 1.0f);
             for (int i = 0; i < 10; ++i) {
                 // Clips pieces 3 and 7. Passing null for the others lifts the clip again.
                 io_Batch.SetClip(i % 4 == 3 ? &clip : nullptr);
                 const Vector2 low{unit(random) * 80.0f - 10.0f, unit(random) * 70.0f - 10.0f};
                 io_Batch.AddScreenRect(area.texture, area.area, low, low + Vector2(5.0f + unit(random) * 40.0f, 5.0f + unit(random) * 30.0f),
                                        i % 2 ? engine::Color::White() : seeThrough, i % 3 != 0);
                 // Nothing sorts the four points, so the outline may be concave or cross itself.
                 const std::vector<Vector2> points{{unit(random) * 96.0f, unit(random) * 80.0f},
                                                   {unit(random) * 96.0f, unit(random) * 80.0f},
                                                   {unit(random) * 96.0f, unit(random) * 80.0f},
                                                   {unit(random) * 96.0f, unit(random) * 80.0f}};
                 // The corners of the panel's own area within its texture, not of the texture as a
                 // whole.
                 const std::vector<Vector2> texture{{area.area.x, area.area.y},
                                                    {area.area.x + area.area.w, area.area.y},
                                                    {area.area.x + area.area.w, area.area.y + area.area.h},
                                                    {area.area.x, area.area.y + area.area.h}};
                 io_Batch.AddScreenPolygon(area.texture, points, texture, seeThrough);
             }
         }},
        {"labels: strings with a shadow, tinted, white, see-through and turned",
         [&](engine::RenderBatch& io_Batch) {
             const std::string path = engine::TextLabel::kDefaultFontPath;
             const engine::TextRenderer::Font font{&path, 15, true};
             const std::vector<std::string> strings{"Level 12", "Buy for 900", "gj|", "0"};
             const engine::Color tints[] = {{1.0f, 0.97f, 0.88f, 1.0f}, engine::Color::White(), seeThrough,
                                            {1.0f, 1.0f, 1.0f, 0.6f}};
             for (std::size_t i = 0; i < strings.size(); ++i) {
                 const auto text = io_Batch.GetDevice().GetText().Get(font, engine::TextRenderer::eAlign::Left, strings[i]);
                 // Whole pixels, so that an unturned string is shown one texel to the pixel.
                 const Vector2 low{std::floor(unit(random) * 40.0f), std::floor(unit(random) * 60.0f)};
                 const Vector2 size{static_cast<float>(text.width), static_cast<float>(text.height)};
                 // The third string is turned. 0.8 and 0.6 give 0.64 + 0.36 = 1, so taken as
                 // cosine and sine they turn without scaling.
                 io_Batch.SetScreenTurn(i == 2 ? engine::RenderBatch::ScreenTurn{0.8f, 0.6f, {30.0f, 5.0f}}
                                               : engine::RenderBatch::ScreenTurn{});
                 // The shadow goes first and the text over it, from the same texture, so the order
                 // within one texture counts as well.
                 io_Batch.AddScreenRect(text.texture, text.area, low + Vector2(1.0f, -2.0f), low + Vector2(1.0f, -2.0f) + size,
                                        {0.1f, 0.05f, 0.2f, 0.85f});
                 io_Batch.AddScreenRect(text.texture, text.area, low, low + size, tints[i]);
             }
             io_Batch.SetScreenTurn({});
         }},
        {"grids of see-through colours over the whole area (a vignette, a tint)",
         [&](engine::RenderBatch& io_Batch) {
             std::vector<SDL_Color> colors;
             for (const bool oneColour : {true, false}) {
                 // A grid of 6 by 8 cells has 7 by 9 corners, and each corner needs a colour. The
                 // first grid varies just the alpha, the second red and blue too; every fifth
                 // corner is fully clear.
                 for (int i = 0; i < 7 * 9; ++i) {
                     colors.push_back({static_cast<Uint8>(oneColour ? 20 : unit(random) * 255.0f), 40,
                                       static_cast<Uint8>(oneColour ? 90 : unit(random) * 255.0f),
                                       static_cast<Uint8>(i % 5 == 0 ? 0 : unit(random) * 255.0f)});
                 }
                 io_Batch.AddScreenGrid(6, 8, colors);
                 colors.clear();
             }
         }},
    };
    // Smaller than the frame and moved off its corner, so both the shift and the cut at its edges
    // are tested.
    const SDL_Rect viewport{6, 4, 80, 70};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_XRGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const auto software = engine::RenderDevice::eRasterizer::Software;
        const auto direct = engine::RenderDevice::CreateOffscreen(kWidth, kHeight, software, format);
        const auto throughSdl = engine::RenderDevice::CreateOffscreen(kWidth, kHeight, software, format);
        throughSdl->SetDirectDrawing(false);
        // Without a direct target and readable texture pixels this device could not draw directly,
        // and the comparison would prove nothing.
        ASSERT_NE(nullptr, direct->GetDirectTarget());
        ASSERT_NE(nullptr, direct->GetTexturePixels(direct->GetTexture(ball, 1.0f).texture).data);
        for (const Case& each : cases) {
            // The cast gives both entries of the list the same type, which the range-based loop
            // needs to deduce it.
            for (const SDL_Rect* port : {static_cast<const SDL_Rect*>(nullptr), &viewport}) {
                // A copy of the generator's state, put back before the second drawing so that both
                // devices get the same pieces. Afterwards the generator stands further on, and the
                // next case gets new ones.
                const std::mt19937 start = random;
                const Image expected = draw(*throughSdl, each.frame, port);
                random = start;
                const Image actual = draw(*direct, each.frame, port);
                EXPECT_EQ(0, differingPixels(expected, actual)) << each.what << (port ? " in a viewport" : "");
            }
        }
    }
}

} // namespace
