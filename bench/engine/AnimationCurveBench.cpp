/*
 * Times curve lookups for several key counts, with the curve and the lookup times built before the
 * measured loop.
 */
#include "engine/animation/AnimationCurve.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Evaluation at 1024 spread-out times of a curve with N keys (binary search
// of the segment, then one cubic).
void BM_AnimationCurveEvaluate(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i);
        keys.push_back({t, std::sin(t), std::cos(t), std::cos(t)});
    }
    const engine::AnimationCurve curve(keys);
    std::vector<float> times(1024);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // 7919 is odd, so modulo 1024 the products hit each of 0 to 1023 once, in scattered order.
        // With 8 keys, i = 1 gives 751 / 1024 * 7, about 5.13; no time reaches the last key's.
        times[i] = static_cast<float>((i * 7919) % 1024) / 1024.0f * static_cast<float>(count - 1);
    }
    for (auto _ : state) {
        float sum = 0.0f;
        for (const float t : times) {
            sum += curve.Evaluate(t);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(times.size()));
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(2)->Arg(8)->Arg(64)->Arg(1024);

} // namespace
