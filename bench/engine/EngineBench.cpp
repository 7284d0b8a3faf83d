/*
 * Times the engine's frame loop and its callback lists at several sizes. The objects, listeners
 * and lists are built before the measured loop, and the rate reported is per object stepped, per
 * listener called, or per single add or remove.
 */
#include "engine/events/CallbackList.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

engine::EngineSettings benchSettings()
{
    engine::EngineSettings settings;
    // The name is fixed, so successive runs of the frame benchmark use the same path.
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
    return settings;
}

class Spinner final : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void OnStep() override { angle += 1.0f; }
};

// One frame of the whole loop with N objects carrying one trivial component.
void BM_FrameLoop(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        game.GetScene().CreateObject("spinner").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        game.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000);

class Counter {
public:
    int calls = 0;
    // Invoked with 1, so the sum equals the number of calls.
    void Add(int i_Value) { calls += i_Value; }
};

void BM_CallbackListInvoke(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    // Sized once and not grown afterwards: the list is given pointers to these elements, which a
    // reallocation would leave dangling.
    std::vector<Counter> counters(count);
    engine::CallbackList<int> list;
    for (Counter& counter : counters) {
        list.AddListener(&counter, &Counter::Add);
    }
    for (auto _ : state) {
        list.Invoke(1);
    }
    // Reading a counter after the loop keeps the additions from being optimised away.
    benchmark::DoNotOptimize(counters.front().calls);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_CallbackListInvoke)->Arg(1)->Arg(10)->Arg(100);

// Subscribing N listeners and removing them again, first to last.
void BM_CallbackListSubscribeUnsubscribe(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Counter> counters(count);
    engine::CallbackList<int> list;
    for (auto _ : state) {
        for (Counter& counter : counters) {
            list.AddListener(&counter, &Counter::Add);
        }
        for (Counter& counter : counters) {
            // Removes what this iteration added, so listeners do not pile up from one iteration to
            // the next.
            list.RemoveListener(&counter, &Counter::Add);
        }
    }
    benchmark::DoNotOptimize(list.GetCount());
    // Doubled because each listener is added once and removed once: 10 listeners make 20 items an
    // iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count) * 2);
}
BENCHMARK(BM_CallbackListSubscribeUnsubscribe)->Arg(10)->Arg(100);

} // namespace
