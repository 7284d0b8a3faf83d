#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Physics/2D/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// One engine frame with N falling, spinning fragment bodies (and nothing
// else in the scene), so the per-body cost shows in the scaling.
void BM_Rigidbody2DFrame(benchmark::State& state)
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
    engine::Engine game(settings);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& body = game.GetScene().CreateObject("fragment").AddComponent<QuillfenSDK::Rigidbody2D>();
        body.m_Gravity = -9.8f;
        body.m_Drag = 0.5f;
        body.m_AngularDrag = 0.5f;
        body.AddForce({1.0f, 5.0f});
        body.AddTorque(180.0f);
    }
    for (auto _ : state) {
        game.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_Rigidbody2DFrame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
