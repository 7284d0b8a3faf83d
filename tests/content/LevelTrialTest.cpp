#include "content/LevelTrial.h"
#include "sdk/Scripts/Extensions/ListExtensions.h"
#include "support/EngineFixture.h"

#include <vector>

#include <gtest/gtest.h>

namespace BrindleLink::Content {
namespace {

// The first levels are there to be won: the autoplayer at full strength
// wins each of them with a fixed seed, within the time a trial allows.
TEST(LevelTrials, TheFullStrengthAutoplayerWinsTheFirstFiveLevels)
{
    testsupport::TempDirectory folder;
    const GameData data = GameData::Load(GameData::DefaultFolder());
    for (int level = 0; level < 5; ++level) {
        LevelTrial trial;
        trial.level = level;
        trial.seed = 1;
        trial.strength = data.players.front();
        trial.folder = folder.Path();
        const LevelTrial::Result result = trial.Play();
        EXPECT_TRUE(result.won) << "level " << level + 1 << (result.timedOut ? " still going" : " lost") << " after "
                                << result.seconds << " s";
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "each trial's store is gone";
}

// A trial is its seed's: the same play gives the same result, to the frame,
// whatever the process shuffled before it (trials share worker processes).
TEST(LevelTrials, TheSameSeedPlaysTheSameTrial)
{
    testsupport::TempDirectory folder;
    const GameData data = GameData::Load(GameData::DefaultFolder());
    LevelTrial trial;
    trial.level = 8; // a level where the shuffles decide how long it lasts
    trial.seed = 3;
    trial.strength = data.players.front();
    trial.folder = folder.Path();
    const auto first = trial.Play();
    std::vector<int> drawnBefore(1000);
    QuillfenSDK::ListExtensions::Shuffle(drawnBefore);
    const auto second = trial.Play();
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.seconds, second.seconds);
    EXPECT_EQ(first.boostsUsed, second.boostsUsed);
}

} // namespace
} // namespace BrindleLink::Content
