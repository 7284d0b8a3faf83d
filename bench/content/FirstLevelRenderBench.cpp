#include "bench/content/FirstLevel.h"
#include "bench/support/OffscreenFrame.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

double cpuSeconds(clockid_t i_Clock)
{
    timespec now{};
    clock_gettime(i_Clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Drawing one frame of the first level with its full chain at the phone's
// size, with SDL's software renderer (state.range(0) == 0) or the
// accelerated one (1), waited for until its pixels are there; with
// state.range(1) == 0 the static renderers (backdrop, track) are drawn every
// frame instead of from the kept picture; with state.range(2) == 0 the
// software renderer draws every triangle through SDL, with 1 textured
// triangles are drawn straight into its pixels (the same pixels). Wall time per
// frame is the benchmark's time; "main CPU" is this thread's CPU time and
// "process CPU" that of every thread (a software GL driver rasterises on
// threads of its own), both per frame; "draw calls" are those of the last
// frame, "uploaded bytes" the texture pixels uploaded per frame. The frame's
// pixels are of i_Format.
void renderFirstLevel(benchmark::State& state, Uint32 i_Format)
{
    BrindleLink::Bench::FirstLevel level(0);
    engine::Engine& game = level.game;
    auto& system = game.GetSystem<engine::RenderSystem>();
    if (!benchsupport::AttachOffscreenFrame(state, game, kWidth, kHeight, state.range(0) == 1, i_Format)) {
        return;
    }
    system.GetDevice()->SetDirectDrawing(state.range(2) == 1);
    if (state.range(1) == 0) {
        for (engine::Renderer* renderer : system.GetDrawOrder()) {
            renderer->SetStatic(false);
        }
    }
    SDL_RendererInfo info{};
    state.SetLabel(SDL_GetRendererInfo(system.GetDevice()->GetRenderer(), &info) == 0 ? info.name : "?");
    const auto frame = [&] {
        system.Render(game);
        benchmark::DoNotOptimize(system.GetDevice()->ReadPixels({0, 0, 1, 1}));
    };
    frame();
    const std::uint64_t uploaded = system.GetDevice()->GetUploadedBytes();
    const double thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        frame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["main CPU ms"] = 1e3 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread) / frames;
    state.counters["process CPU ms"] = 1e3 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / frames;
    state.counters["balls"] = level.scene.shared->trackObjects.GetItemCount();
    state.counters["draw calls"] = system.GetLastDrawCalls();
    state.counters["uploaded bytes"] = static_cast<double>(system.GetDevice()->GetUploadedBytes() - uploaded) / frames;
}

void BM_FirstLevelRender(benchmark::State& state) { renderFirstLevel(state, SDL_PIXELFORMAT_RGBA32); }
BENCHMARK(BM_FirstLevelRender)
    ->ArgsProduct({{0}, {0, 1}, {0, 1}})
    ->ArgsProduct({{1}, {0, 1}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frame in the pixels of a window on X11 (XRGB8888, which SDL's
// software renderer draws a window's frame into where there is no GPU), and
// of the other channel order with alpha (ARGB8888): software only.
void BM_FirstLevelRenderWindowFormat(benchmark::State& state)
{
    renderFirstLevel(state, state.range(3) == 0 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888);
}
BENCHMARK(BM_FirstLevelRenderWindowFormat)
    ->ArgsProduct({{0}, {1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
