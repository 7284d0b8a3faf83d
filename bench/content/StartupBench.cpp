#include "bench/content/FirstLevel.h"

#include <benchmark/benchmark.h>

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

} // namespace
