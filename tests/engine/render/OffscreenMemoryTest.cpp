#include "engine/platform/ResidentMemory.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteRenderer.h"
#include "support/OffscreenEngineTest.h"

#include <SDL.h>

namespace {

// SDL batches drawing unless a renderer is named (as the tests' environment
// does); the game names none, so batching is on here as in the game.
struct RenderBatchingOn {
    RenderBatchingOn() { SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); }
    ~RenderBatchingOn() { SDL_ResetHint(SDL_HINT_RENDER_BATCHING); }
};

class OffscreenMemoryTest : private RenderBatchingOn, public testsupport::OffscreenEngineTest {
protected:
    OffscreenMemoryTest() : OffscreenEngineTest(160, 120) {}
};

// Nothing presents an offscreen target, and SDL keeps queued drawing (with
// its vertices) until a present or a flush: frames must not pile up there.
TEST_F(OffscreenMemoryTest, ManyFramesDoNotGrowMemory)
{
    auto& dot = Engine().GetAssets().Create<engine::Sprite>("dot", engine::ProceduralArt::Circle(8, engine::Color::White()), 100.0f);
    for (int i = 0; i < 500; ++i) {
        auto& object = Scene().CreateObject("dot");
        object.GetTransform().SetPosition({static_cast<float>(i % 25) * 0.1f - 1.2f, static_cast<float>(i / 25) * 0.1f - 1.0f, 0.0f});
        object.AddComponent<engine::SpriteRenderer>().SetSprite(&dot);
    }
    for (int frame = 0; frame < 60; ++frame) {
        StepSeconds(1.0f / 60.0f);
    }
    const double warm = engine::ResidentMemoryMiB();
    for (int frame = 0; frame < 600; ++frame) {
        StepSeconds(1.0f / 60.0f);
    }
    // 500 sprites a frame queue some 60 KiB of vertices: 600 kept frames would be ~35 MiB.
    EXPECT_LT(engine::ResidentMemoryMiB() - warm, 8.0);
}

} // namespace
