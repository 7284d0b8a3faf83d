/*
 * Measures the making of one level's goals and the checking of a generator's data. Both benchmarks
 * use the same helper, which fills a generator with goal types and rising curves before timing
 * starts, so the timed loops hold only the call in question.
 */
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

namespace {

using QuillfenSDK::CollectableType;
using QuillfenSDK::BrindleLink::IntCurveValue;
using QuillfenSDK::BrindleLink::ProceduralLevelGoalsGenerator;

IntCurveValue rising(int i_Start, int i_End, int i_Levels)
{
    return {i_Start, i_End, engine::AnimationCurve::Linear(0, 0, 1, 1), 0, i_Levels};
}

// A generator with six types whose curves span i_Levels levels.
ProceduralLevelGoalsGenerator& makeGenerator(engine::Engine& io_Engine, int i_Levels)
{
    auto& generator = io_Engine.GetAssets().Create<ProceduralLevelGoalsGenerator>("goals");
    for (int i = 0; i < 6; ++i) {
        generator.m_GoalTypes.emplace_back(&io_Engine.GetAssets().Create<CollectableType>("type " + std::to_string(i)));
    }
    // Each minimum stays below its maximum at both ends of the curves: 1 to 2 goals at the start,
    // 3 to 6 at the end, where 6 is also the number of types.
    generator.m_MinGoals = rising(1, 3, i_Levels);
    generator.m_MaxGoals = rising(2, 6, i_Levels);
    generator.m_MinGoalRequirement = rising(5, 20, i_Levels);
    generator.m_MaxGoalRequirement = rising(10, 40, i_Levels);
    return generator;
}

// One level build's goals.
void BM_GenerateGoals(benchmark::State& i_State)
{
    engine::Engine engine;
    const auto& generator = makeGenerator(engine, 200);
    int level = 0;
    for (auto _ : i_State) {
        // Levels run from 0 to 499 and start over, while the curves span 200, so levels beyond the
        // span are measured too.
        benchmark::DoNotOptimize(generator.GetProceduralLevelGoals(level++ % 500));
    }
}
BENCHMARK(BM_GenerateGoals);

// Checking the data at load: linear in the levels the curves span.
void BM_ValidateGenerator(benchmark::State& i_State)
{
    engine::Engine engine;
    const auto& generator = makeGenerator(engine, static_cast<int>(i_State.range(0)));
    for (auto _ : i_State) {
        generator.Validate("bench");
    }
    i_State.SetItemsProcessed(i_State.iterations() * i_State.range(0));
}
BENCHMARK(BM_ValidateGenerator)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
