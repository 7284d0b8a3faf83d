/*
 * Runs a complete game for one level and reads the result from the flow's counters. The autoplayer
 * supplies the touches through the headless platform, and a hook after each frame ends the run at
 * the first win or loss, or at the time limit.
 */
#include "content/LevelTrial.h"

#include "content/Autoplayer.h"
#include "content/Game.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"

namespace BrindleLink::Content {

LevelTrial::Result LevelTrial::Play() const
{
    // Trials that differ in level, seed or strength name get separate folders; two with the same
    // three must not run at once.
    const std::filesystem::path store = folder / ("trial-" + std::to_string(level) + "-" + std::to_string(seed) + "-" +
                                                  strength.name);
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    Result result;
    {
        engine::EngineSettings settings;
        settings.storePath = store / "store.sqlite3";
        settings.randomSeed = seed;
        engine::Engine game(settings);
        const GameScene scene = BuildGame(game, dataFolder);
        scene.levels->m_ReachedLevel.SetValue(level);
        for (QuillfenSDK::BrindleLink::BoostBase* boost : scene.powers->Boosts()) {
            // Result is declared outside the engine's block, so this reference outlives the
            // callbacks.
            boost->OnUse.BindCall(*scene.camera, [&result] { ++result.boostsUsed; });
        }
        Autoplayer player(scene, strength);
        engine::HeadlessPlatform platform;
        platform.SetTouchScript(player.AsTouchScript());
        engine::RunOptions run;
        run.afterFrame = [&](engine::Engine& io_Engine, std::uint64_t) {
            const bool ended = scene.levels->GetLevelsWon() + scene.levels->GetLevelsFailed() > 0;
            if (ended || io_Engine.GetClock().GetTimeAsDouble() >= maxSeconds) {
                io_Engine.RequestQuit();
            }
        };
        engine::Run(game, platform, run);
        result.won = scene.levels->GetLevelsWon() > 0;
        result.timedOut = !result.won && scene.levels->GetLevelsFailed() == 0;
        result.seconds = game.GetClock().GetTimeAsDouble();
    }
    // The engine was destroyed at the end of the block, before its store is deleted.
    std::filesystem::remove_all(store);
    return result;
}

} // namespace BrindleLink::Content
