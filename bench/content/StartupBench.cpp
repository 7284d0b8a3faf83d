#include "bench/content/FirstLevel.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

namespace {

// The game's start-up before its first frame: the engine, the game's data
// read and checked, and every picture the game draws by code.
void BM_BuildGame(benchmark::State& state)
{
    for (auto _ : state) {
        engine::Engine game(BrindleLink::Bench::BenchSettings("brindle-bench-startup.sqlite3"));
        benchmark::DoNotOptimize(BrindleLink::Content::BuildGame(game));
    }
}
BENCHMARK(BM_BuildGame)->Unit(benchmark::kMillisecond);

// A first launch's store: made where there was none, then closed. Most of
// it is waiting for the disk, so it follows how busy the disk is.
void BM_NewStore(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brindle-bench-new-store";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* name : {"store.sqlite3", "store.sqlite3-wal", "store.sqlite3-shm"}) {
            std::filesystem::remove(folder / name);
        }
        state.ResumeTiming();
        engine::KeyValueStore store(folder / "store.sqlite3");
        benchmark::DoNotOptimize(store.IsSaving());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NewStore)->Unit(benchmark::kMillisecond);

// The map as the game opens on it, drawn offscreen at the phone's size.
engine::Image firstFrame()
{
    constexpr int kWidth = 540;
    constexpr int kHeight = 1170;
    engine::Engine game(BrindleLink::Bench::BenchSettings("brindle-bench-startup.sqlite3"));
    const auto scene = BrindleLink::Content::BuildGame(game);
    auto& system = game.GetSystem<engine::RenderSystem>();
    system.Attach(game, engine::RenderDevice::CreateOffscreen(kWidth, kHeight), {0, 0, kWidth, kHeight});
    game.Step(1.0f / 60.0f);
    return system.GetDevice()->ReadPixels({0, 0, kWidth, kHeight});
}

// Writing that frame as PNG bytes in memory: ours (state.range(0) == 0) and,
// for comparison, SDL_image's through libpng (1).
void BM_EncodePng(benchmark::State& state)
{
    const engine::Image frame = firstFrame();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(frame.GetWidth()) * static_cast<std::size_t>(frame.GetHeight()) * 8);
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            bytes = engine::EncodePng(frame).size();
            continue;
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Image::Pixel*>(frame.GetPixels().data()),
                                                                  frame.GetWidth(), frame.GetHeight(), 32, frame.GetWidth() * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        SDL_RWops* into = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
        IMG_SavePNG_RW(surface, into, 0);
        bytes = static_cast<std::size_t>(SDL_RWtell(into));
        SDL_RWclose(into);
        SDL_FreeSurface(surface);
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodePng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
