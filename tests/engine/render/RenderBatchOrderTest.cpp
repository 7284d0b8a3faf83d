/*
 * Draws rectangles and strings through a RenderBatch into a small offscreen frame, then checks the
 * number of draw calls together with the pixels. The two belong together: a batch may move a piece
 * into an earlier call just where the picture stays the same, so the count shows the joining and
 * the probed colours show the order. The rectangle tests go through the fixture's draw() with its
 * one white texture; the text tests build TextRenderers of their own on the same SDL renderer, and
 * the last of them loads the text cache without drawing.
 */
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSize = 64;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Rectangles with and without a texture (two states, as two textures
// would be) drawn through one batch into a software frame.
class RenderBatchOrderTest : public ::testing::Test {
protected:
    RenderBatchOrderTest()
        : m_Device(engine::RenderDevice::CreateOffscreen(kSize, kSize)), m_White(whiteImage())
    {
        m_Texture = m_Device->GetTexture(m_White, 1.0f);
    }

    static engine::Image whiteImage()
    {
        // White, so that a tinted textured rectangle comes out in exactly its tint and can be
        // probed like an untextured one.
        engine::Image image(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                image.SetPixel(x, y, engine::Image::ToPixel(Color::White()));
            }
        }
        return image;
    }

    struct Rect {
        bool textured;
        Vector2 min;
        Vector2 max;
        Color color;
        // Borrowed, not copied: the rectangle pointed to must live until draw() returns. Null
        // means no clip.
        const SDL_FRect* clip = nullptr;
    };

    // The frame after drawing the rectangles in order over black; the
    // batch's draw calls in o_Calls.
    engine::Image draw(const std::vector<Rect>& i_Rects, int& o_Calls)
    {
        SDL_Renderer* renderer = m_Device->GetRenderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        engine::RenderBatch batch;
        batch.Begin(*m_Device, {{0.0f, 0.0f}, 1.0f, {static_cast<float>(kSize), static_cast<float>(kSize)}});
        for (const Rect& rect : i_Rects) {
            // Set for each rectangle, null included, or the clip of the one before would carry
            // over.
            batch.SetClip(rect.clip);
            batch.AddScreenRect(rect.textured ? m_Texture.texture : nullptr, m_Texture.area, rect.min, rect.max, rect.color);
        }
        // Pieces can still join earlier calls up to here, so the count and the pixels are read
        // after End().
        batch.End();
        o_Calls = batch.GetDrawCalls();
        return m_Device->ReadPixels({0, 0, kSize, kSize});
    }

    // The colour at a screen point (origin bottom-left) of a frame.
    static Color at(const engine::Image& i_Frame, Vector2 i_Screen)
    {
        // Image rows count from the top, screen points from the bottom: y = 10 is read from row 64
        // - 1 - 10 = 53.
        const auto& pixel = i_Frame.GetPixel(static_cast<int>(i_Screen.x), kSize - 1 - static_cast<int>(i_Screen.y));
        return engine::Image::ToColor(pixel);
    }

    std::shared_ptr<engine::RenderDevice> m_Device;
    engine::Sprite m_White;
    engine::RenderDevice::SpriteTexture m_Texture;
};

TEST_F(RenderBatchOrderTest, PiecesJoinAnEarlierCallOnlyPastWhatTheyDoNotOverlap)
{
    const SDL_FRect leftHalf{0.0f, 0.0f, 32.0f, 64.0f};
    struct Case {
        const char* what;
        std::vector<Rect> rects;
        int calls;
        std::vector<std::pair<Vector2, Color>> probes;
    };
    // The first three cases differ in where the second and third rectangles lie. Apart (x from 30
    // against x up to 20), the third passes the second and joins the first: 2 calls. Overlapping
    // or touching, it must stay behind: 3 calls. In the last case the fourth rectangle, y 22 to
    // 28, is clear of the two before it and joins the first, which has the same clip: 4 rectangles
    // in 3 calls. The black probes at x = 50 lie outside leftHalf.
    const std::vector<Case> cases{
        {"apart: the third joins the first",
         {{false, {0, 0}, {20, 20}, kRed}, {true, {30, 30}, {50, 50}, kBlue}, {false, {0, 40}, {20, 60}, kGreen}},
         2,
         {{{10, 10}, kRed}, {{40, 40}, kBlue}, {{10, 50}, kGreen}}},
        {"the third overlaps the second: drawn after it",
         {{false, {0, 0}, {20, 20}, kRed}, {true, {10, 10}, {40, 40}, kBlue}, {false, {30, 30}, {50, 50}, kGreen}},
         3,
         {{{5, 5}, kRed}, {{15, 15}, kBlue}, {{35, 35}, kGreen}}},
        {"touching edges count as overlapping",
         {{false, {0, 0}, {20, 20}, kRed}, {true, {20, 0}, {40, 20}, kBlue}, {false, {40, 0}, {60, 20}, kGreen}},
         3,
         {{{10, 10}, kRed}, {{30, 10}, kBlue}, {{50, 10}, kGreen}}},
        {"another clip is another call, and each keeps its own",
         {{false, {0, 0}, {64, 20}, kRed, &leftHalf}, {true, {0, 30}, {10, 40}, kBlue}, {false, {0, 44}, {64, 64}, kGreen},
          {false, {0, 22}, {64, 28}, kGreen, &leftHalf}},
         3,
         {{{10, 10}, kRed}, {{50, 10}, Color{0.0f, 0.0f, 0.0f, 1.0f}}, {{50, 50}, kGreen}, {{10, 25}, kGreen}, {{50, 25}, Color{0.0f, 0.0f, 0.0f, 1.0f}}}},
    };
    for (bool direct : {true, false}) {
        // Joining happens before the way of drawing matters, so both ways must give the same
        // counts and colours.
        m_Device->SetDirectDrawing(direct);
        for (const Case& c : cases) {
            int calls = 0;
            const engine::Image frame = draw(c.rects, calls);
            EXPECT_EQ(calls, c.calls) << c.what;
            for (const auto& [point, expected] : c.probes) {
                EXPECT_EQ(engine::Image::ToPixel(at(frame, point)), engine::Image::ToPixel(expected))
                    << c.what << " at " << point.x << "," << point.y << (direct ? "" : " (through SDL)");
            }
        }
    }
}

TEST_F(RenderBatchOrderTest, ManyAlternatingOverlapsKeepTheirOrder)
{
    // A staircase of overlapping squares alternating between the two states:
    // each must lie over the one before.
    std::vector<Rect> rects;
    // Square i covers 4i to 4i + 10, so it overlaps the next one, which has the other state. It
    // could join square i - 2 just by passing square i - 1, which it overlaps; hence 12 squares
    // take 12 calls. The last ends at 54, inside the frame.
    for (int i = 0; i < 12; ++i) {
        const float at = 4.0f * static_cast<float>(i);
        rects.push_back({i % 2 == 0, {at, at}, {at + 10.0f, at + 10.0f}, i % 2 == 0 ? kBlue : kRed});
    }
    int calls = 0;
    const engine::Image frame = draw(rects, calls);
    EXPECT_EQ(calls, 12);
    for (int i = 0; i < 12; ++i) {
        // For i = 3 the point is 14: square 2 reaches to 18 and square 4 begins at 16.
        const float at = 4.0f * static_cast<float>(i) + 2.0f; // over the one before, under none after
        // Qualified because the local float hides the fixture's function of the same name.
        EXPECT_EQ(engine::Image::ToPixel(RenderBatchOrderTest::at(frame, {at, at})),
                  engine::Image::ToPixel(i % 2 == 0 ? kBlue : kRed))
            << i;
    }
}

// Strings on shared pages draw the same pixels as strings with textures of
// their own (here through SDL's software renderer, which takes either).
TEST_F(RenderBatchOrderTest, TextOnSharedPagesDrawsAsTextOnItsOwn)
{
    const std::string path = engine::TextLabel::kDefaultFontPath;
    // The font holds the address of the path, so the string must outlive each use of the font.
    const engine::TextRenderer::Font font{&path, 14, false};
    engine::TextRenderer own(m_Device->GetRenderer(), false);
    engine::TextRenderer shared(m_Device->GetRenderer(), true);
    const std::vector<std::string> strings{"Level 12", "Buy for 900", "W", "gj|", "0"};

    const auto frame = [&](engine::TextRenderer& io_Text, int& o_Calls) {
        SDL_Renderer* renderer = m_Device->GetRenderer();
        SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
        SDL_RenderClear(renderer);
        engine::RenderBatch batch;
        batch.Begin(*m_Device, {{0.0f, 0.0f}, 1.0f, {static_cast<float>(kSize), static_cast<float>(kSize)}});
        float y = 2.0f;
        for (const std::string& text : strings) {
            const engine::TextRenderer::Texture texture = io_Text.Get(font, engine::TextRenderer::eAlign::Left, text);
            const Vector2 min{1.0f, y};
            batch.AddScreenRect(texture.texture, texture.area, min,
                                min + Vector2(static_cast<float>(texture.width), static_cast<float>(texture.height)), kGreen);
            y += 12.0f;
        }
        batch.End();
        o_Calls = batch.GetDrawCalls();
        return m_Device->ReadPixels({0, 0, kSize, kSize});
    };
    int ownCalls = 0;
    int sharedCalls = 0;
    const engine::Image expected = frame(own, ownCalls);
    const engine::Image got = frame(shared, sharedCalls);
    EXPECT_EQ(got.GetPixels(), expected.GetPixels());
    // With a texture for each string nothing can be joined, so the calls equal the strings. On one
    // shared page all five strings have the same state and go out in a single call.
    EXPECT_EQ(ownCalls, static_cast<int>(strings.size()));
    EXPECT_EQ(sharedCalls, 1);
    EXPECT_EQ(shared.GetPageCount(), 1u);
    EXPECT_EQ(own.GetPageCount(), 0u);
}

TEST_F(RenderBatchOrderTest, SharedTextPagesStayBounded)
{
    const std::string path = engine::TextLabel::kDefaultFontPath;
    const engine::TextRenderer::Font font{&path, 40, false};
    engine::TextRenderer text(m_Device->GetRenderer(), true);
    // Together with the 3000 numbers from 100000 to 102999 this makes 3001 different strings. A
    // cache that kept them all would render 3001 times, so a higher count below proves that
    // something was dropped and rendered again.
    const engine::TextRenderer::Texture first = text.Get(font, engine::TextRenderer::eAlign::Left, "first");
    // A counter through far more strings than the cache holds, with one
    // label shown all along.
    for (int i = 0; i < 3000; ++i) {
        text.Get(font, engine::TextRenderer::eAlign::Left, "first");
        text.Get(font, engine::TextRenderer::eAlign::Left, std::to_string(100000 + i));
        EXPECT_LE(text.GetPageCount(), engine::TextRenderer::kMaxPages);
        EXPECT_LE(text.GetCachedCount(), engine::TextRenderer::kCapacity);
        text.ReleaseRetired();
    }
    // Started again on the way: "first" was rendered anew.
    EXPECT_GT(text.GetRenderCount(), 3001u);
    // The label must come back in the size it had at first, although its entry was rebuilt in
    // between.
    const engine::TextRenderer::Texture again = text.Get(font, engine::TextRenderer::eAlign::Left, "first");
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
}

} // namespace
