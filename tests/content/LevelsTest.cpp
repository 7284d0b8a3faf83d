#include "content/Game.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Other/SeededRandom.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"
#include "support/EngineFixture.h"
#include "content/support/OpenLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace BrindleLink::Content {
namespace {


class AuthoredLevels : public testsupport::EngineTest {
protected:
    GameScene game = BuildGame(Engine());

    std::set<std::string> typesInPlay(std::size_t i_Level) const
    {
        std::set<std::string> names;
        for (const auto& [name, weight] : game.data.levels[i_Level].weights) {
            names.insert(name);
        }
        return names;
    }
};

// Each level of the list builds its own track with the level's goals, and
// both the goals and the balls that come are of the types in play there.
TEST_F(AuthoredLevels, EveryLevelBuildsWithGoalsAndBallsOfItsTypes)
{
    RunFrames(1);
    auto& builder = *game.builder;
    for (std::size_t i = 0; i < game.data.levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        game.shared->selectedLevel.SetValue(static_cast<int>(i));
        game.shared->selectedLevelData.SetValue(static_cast<int>(i));
        builder.m_LevelGoalsGenerator = game.levels->m_GoalGenerators.at(i);
        builder.Build();
        RunFrames(240);
        const std::set<std::string> inPlay = typesInPlay(i);
        ASSERT_GT(game.shared->goals.GetItemCount(), 0);
        for (const auto& goal : game.shared->goals.Items) {
            EXPECT_TRUE(inPlay.count(goal->GetType()->GetName())) << goal->GetType()->GetName();
        }
        const auto& mover = game.shared->trackMover.GetValue();
        ASSERT_TRUE(mover);
        EXPECT_FLOAT_EQ(mover->m_ForwardSpeed->GetValue(), game.data.levels[i].forwardSpeed);
        ASSERT_GE(game.shared->trackObjects.GetItemCount(), 2);
        for (const auto& ball : game.shared->trackObjects.Items) {
            const auto* collectable = ball->GetComponent<QuillfenSDK::CollectableObject>();
            ASSERT_TRUE(collectable);
            EXPECT_TRUE(inPlay.count(collectable->Type->GetName())) << collectable->Type->GetName();
        }
    }
}

// Every track file, not only those the levels use, stays with its full
// width inside the part of the 1080 x 2340 reference screen between the safe
// area, the goal bar and the boost row, as the camera shows it.
TEST_F(AuthoredLevels, EveryTrackFitsBetweenTheGoalBarAndTheBoostRow)
{
    const GameData& data = game.data;
    ASSERT_EQ(Engine().GetScreen().GetWidth(), data.playArea.referenceWidth);
    ASSERT_EQ(Engine().GetScreen().GetHeight(), data.playArea.referenceHeight);
    const float top = static_cast<float>(data.playArea.referenceHeight - data.playArea.safeTop - data.playArea.goalBar);
    const float bottom = static_cast<float>(data.playArea.safeBottom + data.playArea.boostRow);
    const float right = static_cast<float>(data.playArea.referenceWidth);
    const float half = data.TrackHalfWidth();
    const GameData::WorldRect anywhere{-1e6f, -1e6f, 1e6f, 1e6f};
    int tracks = 0;
    for (const auto& file : std::filesystem::directory_iterator(GameData::DefaultFolder() / "tracks")) {
        SCOPED_TRACE(file.path().filename().string());
        const GameData::TrackShape track =
            GameData::ReadTrackShape(engine::JsonNode::Load(file.path()), file.path().stem().string(), anywhere, half);
        ++tracks;
        for (int i = 0; i <= 2000; ++i) {
            const engine::Vector3 at = track.spline.EvaluatePosition(static_cast<float>(i) / 2000.0f);
            for (const engine::Vector3 edge : {engine::Vector3(half, 0, 0), engine::Vector3(-half, 0, 0),
                                               engine::Vector3(0, half, 0), engine::Vector3(0, -half, 0)}) {
                const engine::Vector3 screen = game.camera->WorldToScreenPoint(at + edge);
                ASSERT_TRUE(screen.x >= 0.0f && screen.x <= right && screen.y >= bottom && screen.y <= top)
                    << "at " << engine::ToString(at) << ", screen " << engine::ToString(screen);
            }
        }
    }
    EXPECT_GE(tracks, 10);
}

// Past the last level the list is shuffled as authored: a level index
// beyond it gets the pick of the seeded draws, the same on every run.
TEST_F(AuthoredLevels, PastTheLastLevelTheAuthoredShufflePicks)
{
    ASSERT_TRUE(game.data.shuffleAfterLast);
    const int count = static_cast<int>(game.data.levels.size());
    const int level = count + 7;
    game.levels->m_ReachedLevel.SetValue(level);
    testsupport::OpenLevel(game);
    RunFrames(1);
    QuillfenSDK::SeededRandom random(game.data.shuffleSeed);
    int pick = 0;
    for (int draw = 0; draw <= level; ++draw) {
        pick = random.Next(0, count);
    }
    EXPECT_EQ(game.shared->selectedLevel.GetValue(), level);
    EXPECT_EQ(game.shared->selectedLevelData.GetValue(), pick);
    EXPECT_EQ(game.builder->m_LevelGoalsGenerator.Get(),
              game.levels->m_GoalGenerators.at(static_cast<std::size_t>(pick)).Get());
}

} // namespace
} // namespace BrindleLink::Content
