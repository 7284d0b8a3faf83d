/*
 * Measures how events reach their listeners and how a runtime collection is filled and emptied.
 * The two event benchmarks raise the same kind of event, once through listener components and once
 * through callbacks added directly, so their difference shows what the component in between costs.
 * Engine, assets and objects are made before the timed loops, which hold only raises or collection
 * calls.
 */
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Event_Listener/IntEventListener.h"
#include "sdk/Scripts/Events/Events/IntEvent.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

engine::EngineSettings benchSettings()
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-data-store.sqlite3";
    return settings;
}

// Gives each listener a small visible effect: a raise with 1 adds 1 to the total.
class Counter final : public engine::Component {
public:
    void Count(int i_Value) { total += i_Value; }
    long total = 0;
};

// One raise reaching N listener components, each forwarding to a counter.
void BM_EventRaise(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    auto& event = game.GetAssets().Create<QuillfenSDK::IntEvent>("event");
    const auto count = static_cast<int>(state.range(0));
    Counter* counter = nullptr;
    for (int i = 0; i < count; ++i) {
        game.GetScene().Build("listener", [&](engine::SceneObject& i_Root) {
            counter = &i_Root.AddComponent<Counter>();
            auto& listener = i_Root.AddComponent<QuillfenSDK::IntEventListener>();
            listener.m_Events.emplace_back(event);
            listener.m_OnEventRaised.Bind(*counter, &Counter::Count);
        });
    }
    for (auto _ : state) {
        event.Raise(1);
    }
    // The pointer is left at the last listener made, whose total stands for the rest. It needs at
    // least one listener, which the smallest argument of 1 provides.
    benchmark::DoNotOptimize(counter->total);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

// One raise reaching N plain callbacks subscribed by code.
void BM_EventRaiseCallbacks(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    auto& event = game.GetAssets().Create<QuillfenSDK::IntEvent>("event");
    Counter* counter = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        counter = &game.GetScene().CreateObject("callback").AddComponent<Counter>();
        event.AddListener(counter, &Counter::Count);
    }
    for (auto _ : state) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(counter->total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaiseCallbacks)->Arg(1)->Arg(10)->Arg(100);

// Filling a runtime collection with N objects and emptying it again from the
// front (each removal scans and shifts the list), with a count listener.
void BM_CollectionAddRemove(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    auto& collection = game.GetAssets().Create<QuillfenSDK::SceneObjectRuntimeScriptableCollection>("objects");
    int lastCount = 0;
    // The listener writes to a local, which is why that local is declared outside the loop and
    // kept alive by DoNotOptimize at the end.
    collection.OnItemCountChanged.BindCall(collection, [&](int i_Count) { lastCount = i_Count; });
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (int i = 0; i < count; ++i) {
        objects.emplace_back(game.GetScene().CreateObject("item"));
    }
    for (auto _ : state) {
        for (const auto& object : objects) {
            collection.Add(object);
        }
        // Removing in the order of adding finds each object at the front. With 100 objects the
        // removals shift 99 + 98 + ... + 0 = 4950 entries, and the emptied collection makes the
        // next iteration start the same.
        for (const auto& object : objects) {
            collection.Remove(object);
        }
    }
    benchmark::DoNotOptimize(lastCount);
    // Each object counts twice, once added and once removed: 100 objects give 200 items per
    // iteration.
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_CollectionAddRemove)->Arg(100)->Arg(1000);

} // namespace
