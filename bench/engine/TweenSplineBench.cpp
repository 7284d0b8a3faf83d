#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

engine::EngineSettings benchSettings()
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-tween-store.sqlite3";
    return settings;
}

// One update of N active position tweens, each on its own object. The tweens
// loop for ever so every iteration advances the same number.
void BM_TweenUpdate(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    const auto count = static_cast<int>(state.range(0));
    auto& tweens = game.GetSystem<engine::TweenSystem>();
    for (int i = 0; i < count; ++i) {
        auto& transform = game.GetScene().CreateObject("ball").GetTransform();
        engine::tween::MoveLocalPosition(transform, {float(i), 1.0f, 0.0f}, 2.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000);

engine::Spline benchTrack(int i_Knots)
{
    std::vector<engine::SplineKnot> knots;
    for (int i = 0; i < i_Knots; ++i) {
        const float y = float(i);
        knots.push_back({{4.0f * std::sin(y * 0.9f), y, 0.0f}, {}});
    }
    return engine::Spline(knots);
}

// Evaluating position, tangent and up at N evenly spread parameters.
void BM_SplineEvaluate(benchmark::State& state)
{
    const engine::Spline track = benchTrack(static_cast<int>(state.range(1)));
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Vector3 position, tangent, up;
        for (int i = 0; i < count; ++i) {
            track.Evaluate(float(i) / float(count - 1), position, tangent, up);
            benchmark::DoNotOptimize(position);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SplineEvaluate)->Args({10000, 8})->Args({10000, 64});

} // namespace
