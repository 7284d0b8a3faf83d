/*
 * Times single weighted draws from choosers of very different sizes, with the chooser built
 * beforehand so that its construction is not part of the result.
 */
#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Other/AliasRandomizationMethod.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

// One weighted draw from a chooser of N entries: constant time whatever N.
void BM_AliasRandomizationMethodGetRandom(benchmark::State& state)
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
    engine::Engine game(settings);
    const auto count = static_cast<int>(state.range(0));
    std::vector<QuillfenSDK::Pair<int, float>> entries;
    for (int i = 0; i < count; ++i) {
        // Weights cycle from 1 to 5, so entry 7 weighs 1 + 7 % 5 = 3 and the draw is not uniform.
        entries.emplace_back(i, static_cast<float>(1 + i % 5));
    }
    const QuillfenSDK::AliasRandomizationMethod<int> chooser(entries);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.GetRandom());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AliasRandomizationMethodGetRandom)->Arg(3)->Arg(64)->Arg(4096)->Arg(262144);

} // namespace
