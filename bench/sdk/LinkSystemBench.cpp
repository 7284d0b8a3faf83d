/*
 * Times one LinkSystem component's UpdateLink call while a simulated pointer sweeps along a
 * straight row of balls. The setup creates the shared collections and variables as assets, wires
 * them into the component, then builds the balls, which register through their appender while the
 * first 20 also go straight into the link. The timed loop only moves the pointer value and calls
 * UpdateLink directly, so no engine frame is stepped between calls.
 */
#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/LinkableObjectRuntimeScriptableCollectionAppender.h"
#include "sdk/Scripts/Systems/Link_System/LinkSystem.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace QuillfenSDK;

// UpdateLink over a track of N linkable balls with a link of 20 of them: the
// cost is two nearest-ball scans and one walk of the link per call.
void BM_UpdateLink(benchmark::State& state)
{
    engine::EngineSettings settings;
    // The process id keeps two runs at the same time from sharing one store file.
    settings.storePath = std::filesystem::temp_directory_path() / ("brindle-bench-link-" + std::to_string(::getpid()) + ".sqlite3");
    engine::Engine engine(settings);
    auto& assets = engine.GetAssets();
    auto& linkables = assets.Create<LinkableObjectRuntimeScriptableCollection>("linkables");
    auto& linked = assets.Create<LinkableObjectRuntimeScriptableCollection>("linked");
    auto& radius = assets.Create<FloatScriptableVariable>("radius");
    // Balls stand 1 apart, so 1.2 reaches a direct neighbour but not the ball 2 away.
    radius.m_Value = 1.2f;
    auto& mouse = assets.Create<Vector2RuntimeScriptableVariable>("mouse");
    auto& red = assets.Create<CollectableType>("red");

    LinkSystem* link = nullptr;
    engine.GetScene().Build("link", [&](engine::SceneObject& i_Root) {
        link = &i_Root.AddComponent<LinkSystem>();
        link->m_LinkableObjects = &linkables;
        link->m_LinkedObjects = &linked;
        link->m_LinkRadius = &radius;
        link->m_MousePosition = &mouse;
        link->m_LinkPoint = &assets.Create<Vector2RuntimeScriptableVariable>("linkPoint");
        link->m_ClosestLinkObjectPosition = &assets.Create<Vector2RuntimeScriptableVariable>("closest");
    });
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.GetScene().Build("ball", [&](engine::SceneObject& i_Root) {
            auto& ball = i_Root.AddComponent<LinkableObject>();
            ball.SetType(&red);
            i_Root.AddComponent<LinkableObjectRuntimeScriptableCollectionAppender>().Collection = &linkables;
            i_Root.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            // The smallest run has 100 balls, so the link is 20 long at every size.
            if (i < 20) {
                linked.Add(&ball); // the link, as its appenders would fill it
            }
        });
    }
    float x = 0.0f;
    for (auto _ : state) {
        mouse.SetValue({x, 0.2f});
        link->UpdateLink();
        // Quarter steps are exact in float, so x hits 19 exactly and wraps: 77 positions, all over
        // the linked balls 0 to 19.
        x = x >= 19.0f ? 0.0f : x + 0.25f;
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateLink)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
