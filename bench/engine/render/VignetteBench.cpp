#include "bench/support/OffscreenFrame.h"
#include "engine/camera/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

// The danger vignette alone over a cleared frame at the phone's size, with
// SDL's software renderer drawn into directly (state.range(0) == 0) or the
// accelerated one (1), at intensity state.range(1) / 100 (0 draws no
// vignette: the frame's own cost). The game's settings
// (content/data/feedback.json); its blink runs from 0.45 to 0.8. Wall time
// per frame is the benchmark's time; "process CPU ms" is that of every
// thread per frame (a software GL driver rasterises on threads of its own).
void BM_Vignette(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-vignette.sqlite3";
    engine::Engine game(settings);
    if (!benchsupport::AttachOffscreenFrame(state, game, kWidth, kHeight, state.range(0) == 1)) {
        return;
    }
    auto& system = game.GetSystem<engine::RenderSystem>();
    system.GetDevice()->SetDirectDrawing(true);
    auto& camera = game.GetScene().CreateObject("camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().SetBackgroundColor({0.2f, 0.1f, 0.3f, 1.0f});
    auto& profile = game.GetAssets().Create<engine::VolumeProfile>("vignette");
    auto& vignette = profile.Add<engine::Vignette>();
    vignette.SetSmoothness(0.45f);
    vignette.SetIntensity(static_cast<float>(state.range(1)) / 100.0f);
    vignette.m_Color = {0x8a / 255.0f, 0x0b / 255.0f, 0x22 / 255.0f, 1.0f};
    game.GetScene().CreateObject("volume").AddComponent<engine::PostProcessVolume>().m_Profile = profile;

    const auto frame = [&] {
        system.Render(game);
        benchmark::DoNotOptimize(system.GetDevice()->ReadPixels({0, 0, 1, 1}));
    };
    frame();
    const std::clock_t process = std::clock();
    for (auto _ : state) {
        frame();
    }
    state.counters["process CPU ms"] =
        1e3 * static_cast<double>(std::clock() - process) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Vignette)->ArgsProduct({{0, 1}, {0, 45, 80}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
