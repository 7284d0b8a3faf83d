#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineContainer.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// One frame of the track with N balls on one long curved spline (the same
// for every N, so only the ball count changes). Every tenth place is empty,
// so the walk takes both the advancing and the rolling-back branch; the
// speeds are so low that no ball reaches the end.
void BM_SplineMoverFrame(benchmark::State& state)
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
    engine::Engine game(settings);
    auto& assets = game.GetAssets();
    auto& objects = assets.Create<QuillfenSDK::SceneObjectRuntimeScriptableCollection>("objects");
    auto& forward = assets.Create<QuillfenSDK::FloatScriptableVariable>("forward");
    auto& reverse = assets.Create<QuillfenSDK::FloatScriptableVariable>("reverse");
    forward.m_Value = 0.01f;
    reverse.m_Value = 0.02f;

    std::vector<engine::SplineKnot> knots;
    for (int i = 0; i <= 600; ++i) {
        const float x = 20.0f * static_cast<float>(i);
        knots.push_back({{x, 8.0f * std::sin(x / 20.0f), 0.0f}, std::nullopt});
    }
    QuillfenSDK::SplineMoverModule* mover = nullptr;
    game.GetScene().Build("track", [&](engine::SceneObject& i_Root) {
        auto& container = i_Root.AddComponent<engine::SplineContainer>();
        container.SetSpline(engine::Spline(std::move(knots)));
        mover = &i_Root.AddComponent<QuillfenSDK::SplineMoverModule>();
        mover->m_SplineContainer = container;
        mover->m_Objects = objects;
        mover->m_ForwardSpeed = forward;
        mover->m_ReverseSpeed = reverse;
    });

    const auto count = static_cast<int>(state.range(0));
    for (int i = 0, place = 0; i < count; ++place) {
        if (place % 10 == 9) {
            continue;
        }
        mover->InsertObject(game.GetScene().CreateObject("ball"), 0.95 - place * mover->GetSpacing());
        ++i;
    }
    for (auto _ : state) {
        game.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SplineMoverFrame)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
