#include "content/KeepUpright.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// N balls under one placed parent (as the spawner holds them), each with a
// shadow and a picture kept upright; every frame each ball moves and turns,
// the way the track moves it, and the frame's late step straightens the
// pictures. Per ball: the move and its two upright children.
void BM_KeepUprightFrame(benchmark::State& state)
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-upright-store.sqlite3";
    engine::Engine game(settings);
    auto& scene = game.GetScene();
    auto& spawner = scene.CreateObject("spawner");
    spawner.GetTransform().SetPosition({0.5f, -1.0f, 0.0f});
    std::vector<engine::Transform*> balls;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& ball = scene.CreateObject("ball", &spawner);
        for (const engine::Vector3 offset : {engine::Vector3{0.07f, -0.1f, 0.0f}, engine::Vector3{0.0f}}) {
            auto& picture = scene.CreateObject("picture", &ball);
            picture.GetTransform().SetLocalPosition(offset);
            picture.AddComponent<BrindleLink::Content::KeepUpright>().m_Offset = offset;
        }
        balls.push_back(&ball.GetTransform());
    }
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 0.01f;
        for (int i = 0; i < count; ++i) {
            const float a = phase + 0.001f * float(i);
            balls[i]->SetPositionAndRotation({std::cos(a), std::sin(a), 0.0f},
                                             engine::math::LookRotation(engine::math::kForward, {-std::sin(a), std::cos(a), 0.0f}));
        }
        game.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_KeepUprightFrame)->Arg(1000)->Arg(10000);

} // namespace
