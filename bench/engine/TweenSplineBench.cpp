#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// One update of N plain float tweens (canvas alphas, no loops, no
// callbacks), so long that none ends while measured; and beside it the
// floor for the same work: a plain loop computing the same eased values into
// an array. The ratio of the two is what the tween system's bookkeeping
// costs.
constexpr float kEndless = 1e7f;

void BM_TweenFloatUpdate(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    const auto count = static_cast<int>(state.range(0));
    auto& tweens = game.GetSystem<engine::TweenSystem>();
    for (int i = 0; i < count; ++i) {
        auto& group = game.GetScene().CreateObject("fader").AddComponent<engine::CanvasGroup>();
        engine::tween::FadeAlpha(group, float(i % 7) / 7.0f, kEndless).SetEase(engine::Ease::InOutSine);
    }
    tweens.Update(0.0f, 0.0f); // every tween started
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFloatUpdate)->Arg(1000)->Arg(10000);

void BM_EasedValuesLoop(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<double> elapsed(count, 0.0);
    std::vector<double> duration(count, kEndless);
    std::vector<float> from(count, 1.0f);
    std::vector<float> to(count);
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        to[i] = float(i % 7) / 7.0f;
    }
    const engine::Ease ease = engine::Ease::InOutSine;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            elapsed[i] = std::min(elapsed[i] + 1.0 / 60.0, duration[i]);
            const auto t = static_cast<float>(elapsed[i] / duration[i]);
            values[i] = from[i] + (to[i] - from[i]) * engine::EvaluateEase(ease, t);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_EasedValuesLoop)->Arg(1000)->Arg(10000);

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
