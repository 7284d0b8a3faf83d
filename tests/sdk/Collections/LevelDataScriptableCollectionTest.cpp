/*
 * Exercises range and index lookups on a list of three distinct level assets. Ranges are turned
 * back into list positions, so each expectation reads as plain numbers. Requested indexes may run
 * past the end of the list: unshuffled they wrap around, and shuffled they come from a seeded
 * random sequence that the test replays for comparison.
 */
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"
#include "sdk/Scripts/Other/SeededRandom.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace QuillfenSDK {
namespace {

class PlainLevel : public LevelDataBase {};

class LevelList : public testsupport::EngineTest {
protected:
    engine::AssetLibrary& assets = Engine().GetAssets();
    LevelDataScriptableCollection& levels = assets.Create<LevelDataScriptableCollection>("levels");
    PlainLevel& first = assets.Create<PlainLevel>("first");
    PlainLevel& second = assets.Create<PlainLevel>("second");
    PlainLevel& third = assets.Create<PlainLevel>("third");

    void SetUp() override { levels.Items = {first, second, third}; }

    // The list positions of the range's items.
    std::vector<int> Positions(int i_Start, int i_End, bool i_Shuffle, int i_Seed) const
    {
        std::vector<int> positions;
        for (const auto& level : levels.GetLevelDatasRange(i_Start, i_End, i_Shuffle, i_Seed)) {
            positions.push_back(levels.GetIndexOf(level));
        }
        return positions;
    }
};

TEST_F(LevelList, WithoutShufflingTheListRepeats)
{
    // Both ends are inclusive, so 0 to 7 yields eight items, and index 7 wraps to 7 % 3 = 1, the
    // second level.
    EXPECT_EQ(Positions(0, 7, false, 99), (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(Positions(4, 5, false, 99), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Positions(4, 3, false, 99).empty());
    EXPECT_EQ(levels.GetLevelDataByIndex(7), engine::Ref<LevelDataBase>(second));
}

TEST_F(LevelList, ShuffledLevelsDependOnlyOnTheSeedOnceTheyStartTheRange)
{
    for (int seed : {0, 1, 2024, -7}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(Positions(0, 2, true, seed), (std::vector<int>{0, 1, 2})) << "the first levels keep the list order";

        SeededRandom random(seed);
        std::vector<int> draws;
        for (int i = 0; i < 12; ++i) {
            // The draws are compared with list positions 0 to 2, so the upper bound 3 is
            // exclusive.
            draws.push_back(random.Next(0, 3));
        }
        EXPECT_EQ(Positions(5, 5, true, seed), (std::vector<int>{draws[5]})) << "level 5 takes the 6th draw";
        EXPECT_EQ(Positions(5, 8, true, seed), (std::vector<int>(draws.begin() + 5, draws.begin() + 9)))
            << "a longer range does not change the levels it shares";
        // One draw is skipped for the start index 1; levels 1 and 2 then use none, so level 3 gets
        // draws[1] and level 4 draws[2].
        EXPECT_EQ(Positions(1, 4, true, seed), (std::vector<int>{1, 2, draws[1], draws[2]}))
            << "a range starting inside the list draws for later levels from its start";
    }
}

TEST_F(LevelList, IndexLookups)
{
    // With the same level at positions 0 and 2, the lookup must report the first.
    levels.Items = {first, second, first};
    PlainLevel& unlisted = assets.Create<PlainLevel>("unlisted");
    EXPECT_EQ(levels.GetIndexOf(engine::Ref<LevelDataBase>(first)), 0);
    EXPECT_EQ(levels.GetIndexOf(engine::Ref<LevelDataBase>(unlisted)), -1);
    EXPECT_THROW(levels.GetLevelDataByIndex(-1), std::out_of_range);
    EXPECT_THROW(levels.GetLevelDatasRange(-1, 3, false, 0), std::out_of_range);

    levels.Items.clear();
    EXPECT_TRUE(levels.GetLevelDatasRange(0, 3, true, 0).empty()) << "an empty list gives nothing rather than a bad read";
    EXPECT_FALSE(levels.GetLevelDataByIndex(3).IsSet());
}

} // namespace
} // namespace QuillfenSDK
