#include "bench/content/FirstLevel.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;
constexpr float kFrame = 1.0f / 60.0f;

// One frame of the first level with state.range(0) balls on the track (0:
// the full chain). With state.range(1) the frame is rendered into the
// offscreen target.
void BM_FirstLevelFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BrindleLink::Bench::FirstLevel level(static_cast<int>(state.range(0)));
    engine::Engine& game = level.game;
    if (state.range(1) != 0) {
        game.GetSystem<engine::RenderSystem>().Attach(game, engine::RenderDevice::CreateOffscreen(kWidth, kHeight),
                                                      {0, 0, kWidth, kHeight});
    }
    game.Step(kFrame);
    for (auto _ : state) {
        game.Step(kFrame);
    }
    state.counters["balls"] = level.scene.shared->trackObjects.GetItemCount();
    state.counters["draw calls"] = game.GetSystem<engine::RenderSystem>().GetLastDrawCalls();
}
BENCHMARK(BM_FirstLevelFrame)->ArgsProduct({{10, 25, 0}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
