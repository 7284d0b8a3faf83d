/*
 * Measures engine frames while a rocket effect flies over a board it does not touch. Because no
 * ball is collected, the board keeps its size and each measured frame does the same scanning. The
 * balls and the effect are set up first, the sequence is started, and a second of play passes
 * before timing begins.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Frames of a flying four-rocket effect over a board of N balls that lie
// out of every rocket's reach: each rocket update scans the whole board.
void BM_RocketComboFrame(benchmark::State& state)
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
    engine::Engine game(settings);
    engine::Scene& scene = game.GetScene();
    auto& balls = game.GetAssets().Create<QuillfenSDK::CollectableObjectRuntimeScriptableCollection>("balls");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& ball = scene.CreateObject("ball");
        // Rows of 100 balls, 0.1 apart, starting at (5, 5): ball 250 lies at (10.0, 5.2). The
        // effect sits at the origin with its distance of 1.
        ball.GetTransform().SetPosition({5.0f + static_cast<float>(i % 100) * 0.1f, 5.0f + static_cast<float>(i / 100) * 0.1f, 0.0f});
        balls.Add(&ball.AddComponent<QuillfenSDK::CollectableObject>());
    }
    auto start = [&] {
        QuillfenSDK::BrindleLink::RocketComboEffect* effect = nullptr;
        scene.Build("combo", [&](engine::SceneObject& i_Root) {
            effect = &i_Root.AddComponent<QuillfenSDK::BrindleLink::RocketComboEffect>();
            effect->m_AllCollectables = balls;
            effect->m_Visual = &scene.CreateObject("picture", &i_Root);
            effect->m_RocketDistance = 1.0f; // stays clear of the board
            // Long enough to keep the rockets flying: 1000 seconds are 60000 steps of 1/60.
            effect->m_RocketDuration = 1000.0f;
            for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
                auto& rocket = scene.CreateObject("rocket", &i_Root);
                rocket.GetTransform().SetLocalRotation(engine::math::Euler({0.0f, 0.0f, angle}));
                scene.CreateObject("flame", &rocket);
                effect->m_Rockets.emplace_back(rocket.GetTransform());
            }
        });
        // Started only after Build has returned, when the effect has its board, picture and
        // rockets; the pointer was filled in by the callback.
        effect->StartSequence();
    };
    start();
    for (int i = 0; i < 60; ++i) {
        game.Step(1.0f / 60.0f); // past the rockets' start
    }
    for (auto _ : state) {
        game.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_RocketComboFrame)->Arg(100)->Arg(1000)->Arg(10000);
