#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Frames of the windowed loop (SDL's offscreen driver unless another is
// named, vsync off) with the engine's target frame rate N (0: none). The
// counters are the loop's own clock: "fps" is frames over the frame seconds
// it measured, "of_target" that rate over the target. Each run takes about
// four seconds at 30 frames per second.
void BM_FramePacing(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-pacing.sqlite3";
    engine::Engine game(settings);
    engine::SdlPlatform::Settings window;
    window.vsync = false;
    engine::SdlPlatform platform(game, window);
    const auto rate = static_cast<int>(state.range(0));
    game.SetTargetFrameRate(rate);
    double seconds = 0.0;
    std::int64_t frames = -1; // the first frame's seconds predate the loop
    for (auto _ : state) {
        platform.BeginFrame(game);
        if (++frames > 0) {
            seconds += platform.GetFrameSeconds();
        }
        game.Step(platform.GetFrameSeconds());
        platform.EndFrame(game);
    }
    const double fps = seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0;
    state.counters["fps"] = fps;
    if (rate > 0) {
        state.counters["of_target"] = fps / rate;
    }
}
BENCHMARK(BM_FramePacing)->Arg(0)->Arg(30)->Arg(60)->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
