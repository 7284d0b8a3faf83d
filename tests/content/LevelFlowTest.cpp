#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"
#include "Project_Specific/Scripts/Other/DistanceChecker.h"
#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Events/Event_Listener/TypeVector3EventListener.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace BrindleLink::Content {
namespace {

using QuillfenSDK::BrindleLink::LevelGoal;

class LevelFlowInPlay : public testsupport::EngineTest {
protected:
    static constexpr std::uint64_t kMaxFrames = 4 * 60 * 60; // four minutes of game time

    std::unique_ptr<GameScene> game = std::make_unique<GameScene>(BuildGame(Engine()));

    // Plays through the screens (or, without a player, opens the level as
    // the map's tap does, lets the chain roll and retries on the lose
    // panel) until the next level has started, or only until the first
    // level has ended.
    void PlayFirstLevel(bool i_Autoplay, bool i_UntilNextStart = true)
    {
        Autoplayer player(*game);
        if (i_Autoplay) {
            Platform().SetTouchScript(player.AsTouchScript());
        } else {
            game->screens.flow->OpenLevel();
        }
        const auto playing = [&] {
            const LevelFlow& levels = *game->levels;
            return i_UntilNextStart ? levels.GetLevelsStarted() < 2 : levels.GetLevelsWon() + levels.GetLevelsFailed() == 0;
        };
        for (std::uint64_t frames = 0; frames < kMaxFrames && playing(); frames += 30) {
            RunFrames(30);
            if (!i_Autoplay && game->screens.lose->IsReady()) {
                game->screens.flow->Retry();
            }
        }
        Platform().SetTouchScript({});
    }

    std::vector<engine::AnalyticsReport> ReportsAfterRestart()
    {
        const auto log = Engine().GetSystem<engine::AnalyticsService>().GetLogPath();
        game.reset();
        Restart();
        auto reports = engine::AnalyticsService::ReadReports(log);
        for (auto& report : reports) {
            report.recordedAtMs = 0;
        }
        return reports;
    }
};

struct EndCase {
    const char* name;
    friend void PrintTo(const EndCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    bool autoplay;
    std::int64_t status; // of the level-end report
    std::int64_t result;
    std::int64_t nextLevel; // one-based
};

class LevelEnds : public LevelFlowInPlay, public ::testing::WithParamInterface<EndCase> {};

// The real scene: the first level is built with its goals and reported; the
// autoplayer wins it (its goals are small) and goes on through the map to
// the next one, a game without a player loses it at the end of the track
// and is retried. The log then holds the start, the end and the next start,
// with one-based level numbers and the authored coins at the first start;
// the reached level and the coins are still there after a restart.
TEST_P(LevelEnds, AreReportedAndLeadToTheNextLevel)
{
    const int coins = game->data.coins.start;
    PlayFirstLevel(GetParam().autoplay);
    ASSERT_EQ(game->levels->GetLevelsStarted(), 2) << "the first level ended within four minutes";
    EXPECT_EQ(game->shared->selectedLevel.GetValue() + 1, GetParam().nextLevel);
    EXPECT_GT(game->shared->goals.GetItemCount(), 0) << "the next level has its goals";
    const int coinsKept = Engine().GetStore().GetInt(game->data.coins.saveKey, coins);

    auto reports = ReportsAfterRestart();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], (engine::AnalyticsReport{"level_start", {{"level", 1}, {"coins", coins}, {"purchases", ""}}}));
    EXPECT_EQ(reports[1].name, "level_end");
    EXPECT_EQ(reports[2].name, "level_start");
    // What the end and the next start report, apart from the coins (boosts may have been bought meanwhile).
    const auto without = [](engine::AnalyticsReport i_Report) {
        std::erase_if(i_Report.arguments, [](const auto& i_Argument) { return i_Argument.name == "coins"; });
        return i_Report;
    };
    EXPECT_EQ(without(reports[1]), without({"level_end", {{"status", GetParam().status}, {"level", 1}, {"result", GetParam().result},
                                                         {"continue", GetParam().status == 2 ? 1 : 0}, {"moves", 0}}}));
    EXPECT_EQ(without(reports[2]), without({"level_start", {{"level", GetParam().nextLevel}, {"purchases", ""}}}));

    GameScene again = BuildGame(Engine());
    RunFrames(1);
    EXPECT_EQ(again.shared->selectedLevel.GetValue() + 1, GetParam().nextLevel) << "the reached level is kept";
    EXPECT_EQ(again.shared->coins.RemainingAmount.GetValue(), coinsKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelEnds,
                         ::testing::Values(EndCase{"WonByTheAutoplayer", true, 2, 1, 2},
                                           EndCase{"LostWithoutAPlayer", false, 1, 2, 1}));

// The autoplayer's game uses a boost and sets off combo balls; every ball
// collected, by links or by the combos, goes through the balls' own collect,
// and a collected ball an open goal needs counts when its copy lands.
TEST_F(LevelFlowInPlay, BoostsAndCombosCollectThroughTheGoals)
{
    auto& powers = *game->powers;
    int boostsUsed = 0;
    for (QuillfenSDK::BrindleLink::BoostBase* boost :
         {static_cast<QuillfenSDK::BrindleLink::BoostBase*>(&powers.bomb), static_cast<QuillfenSDK::BrindleLink::BoostBase*>(&powers.hammer),
          static_cast<QuillfenSDK::BrindleLink::BoostBase*>(&powers.shuffle)}) {
        boost->OnUse.BindCall(*game->camera, [&boostsUsed] { ++boostsUsed; });
    }
    int comboBalls = 0;
    int combosOff = 0;
    game->shared->trackObjects.OnItemAdded.BindCall(*game->camera, [&](engine::Ref<engine::SceneObject> i_Object) {
        if (auto* trigger = i_Object->GetComponent<QuillfenSDK::BrindleLink::DistanceChecker>()) {
            ++comboBalls;
            trigger->m_OnCloseEnough.BindCall(*game->camera, [&combosOff] { ++combosOff; });
        }
    });
    // Expected goal counts: the copies landing while their level is played.
    int goalBalls = 0;
    int countedDown = 0;
    game->shared->goals.OnItemAdded.BindCall(*game->camera, [&](std::shared_ptr<LevelGoal> i_Goal) {
        i_Goal->GetRequiredAmount().OnValueChanged.BindCall(*game->camera, [&countedDown](int) { ++countedDown; });
    });
    // Listener components hear an event last subscribed first: this one sees
    // the landing before it is counted (and perhaps wins).
    Scene().Build("Landing Watcher", [&](engine::SceneObject& io_Root) {
        auto& watcher = io_Root.AddComponent<QuillfenSDK::TypeVector3EventListener>();
        watcher.m_Events.emplace_back(&game->shared->ballLanded);
        watcher.m_OnEventRaised.BindCall(watcher, [&](engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3) {
            QuillfenSDK::IntVariable* amount = nullptr;
            goalBalls += game->levels->IsPlaying() &&
                                 game->shared->goals.GetLevelGoalRequiredAmount(engine::RefCast<QuillfenSDK::CollectableType>(i_Type), amount)
                             ? 1
                             : 0;
        });
    });

    Autoplayer player(*game);
    Platform().SetTouchScript(player.AsTouchScript());
    for (std::uint64_t frames = 0; frames < kMaxFrames && (boostsUsed == 0 || combosOff == 0); frames += 60) {
        RunFrames(60);
    }
    RunFrames(180); // let the effects under way finish
    EXPECT_GE(boostsUsed, 1) << player.GetBoostsUsed() << " counted by the player; frame " << Platform().GetFrame();
    EXPECT_GE(comboBalls, 1);
    EXPECT_GE(combosOff, 1);
    EXPECT_GT(goalBalls, 0);
    EXPECT_EQ(countedDown, goalBalls);
}

// Whoever hears of a win (the analytics report first of all) hears of it
// only once the store holds the level after it: a crash in between must not
// leave a log of a win that a restart knows nothing of.
TEST_F(LevelFlowInPlay, AWinIsSavedBeforeItIsAnnounced)
{
    int savedWhenAnnounced = -1;
    game->levels->m_OnLevelComplete = {};
    game->levels->m_OnLevelComplete.BindCall(*game->levels, [&] {
        savedWhenAnnounced = Engine().GetStore().GetInt(game->data.levelSaveKey, -1);
    });
    PlayFirstLevel(true, false);
    ASSERT_EQ(game->levels->GetLevelsWon(), 1);
    EXPECT_EQ(savedWhenAnnounced, 1);
}

} // namespace
} // namespace BrindleLink::Content
