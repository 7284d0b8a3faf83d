#include "content/Game.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace BrindleLink::Content {
namespace {

using GameSceneLifetime = testsupport::EngineTest;

// The engine owns what BuildGame made: with its result dropped at once, the
// level opened from the map is still built from its template, balls spawn,
// and a lost level is built again from its lose panel.
TEST_F(GameSceneLifetime, DroppingWhatBuildGameReturnedLeavesTheGamePlaying)
{
    engine::Ref<LevelFlow> levels;
    engine::Ref<SharedAssets> shared;
    engine::Ref<ScreenFlow> screens;
    {
        const GameScene game = BuildGame(Engine());
        levels = game.levels;
        shared = game.shared;
        screens = game.screens.flow;
    }
    screens->OpenLevel();
    RunFrames(5 * 60);
    ASSERT_TRUE(levels.IsSet());
    ASSERT_TRUE(shared.IsSet());
    EXPECT_EQ(levels->GetLevelsStarted(), 1);
    EXPECT_GT(shared->linkables.GetItemCount(), 0) << "balls came from their template";

    levels->Fail();
    RunFrames(2 * 60);
    screens->Retry();
    RunFrames(5 * 60);
    EXPECT_EQ(levels->GetLevelsStarted(), 2) << "the level was built again";
    EXPECT_GT(shared->linkables.GetItemCount(), 0);
}

} // namespace
} // namespace BrindleLink::Content
