#include "content/Game.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;
constexpr float kFrame = 1.0f / 60.0f;

engine::EngineSettings benchSettings()
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-first-level.sqlite3";
    return settings;
}

// The first level with state.range(0) balls on the track (0: the full
// chain, its leading ball near the end of the track), frozen in place so every measured frame has the same
// chain: the mover still walks and places every ball each frame. With
// state.range(1) the frame is rendered into the offscreen target.
void BM_FirstLevelFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine game(benchSettings());
    const auto scene = BrindleLink::Content::BuildGame(game);
    const auto wanted = static_cast<int>(state.range(0));
    const auto filled = [&] {
        return wanted == 0 ? scene.shared->furthestPathPosition.GetValue() >= 0.97f
                           : scene.shared->trackObjects.GetItemCount() >= wanted;
    };
    while (!filled()) {
        game.Step(kFrame);
    }
    for (auto* spawner : game.GetScene().FindObjectsOfType<QuillfenSDK::SceneObjectCollectionSpawner>()) {
        spawner->m_SpawnInterval = 1e9f;
    }
    scene.shared->trackMover.GetValue()->m_ForwardSpeed->SetValue(1e-6f);
    if (state.range(1) != 0) {
        game.GetSystem<engine::RenderSystem>().Attach(game, engine::RenderDevice::CreateOffscreen(kWidth, kHeight),
                                                      {0, 0, kWidth, kHeight});
    }
    game.Step(kFrame);
    for (auto _ : state) {
        game.Step(kFrame);
    }
    state.counters["balls"] = scene.shared->trackObjects.GetItemCount();
    state.counters["draw calls"] = game.GetSystem<engine::RenderSystem>().GetLastDrawCalls();
}
BENCHMARK(BM_FirstLevelFrame)->ArgsProduct({{10, 25, 0}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
