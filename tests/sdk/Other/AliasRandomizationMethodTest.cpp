#include "sdk/Scripts/Other/AliasRandomizationMethod.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using QuillfenSDK::AliasRandomizationMethod;
using QuillfenSDK::Pair;

std::vector<Pair<int, float>> entriesOf(const std::vector<float>& i_Weights)
{
    std::vector<Pair<int, float>> entries;
    for (std::size_t i = 0; i < i_Weights.size(); ++i) {
        entries.emplace_back(static_cast<int>(i), i_Weights[i]);
    }
    return entries;
}

// The chance of each entry that the table implies: its own column's
// acceptance plus the rejected part of every column aliased to it.
std::vector<double> impliedChances(const AliasRandomizationMethod<int>& i_Chooser)
{
    const auto& entries = i_Chooser.GetObjectsWithChances();
    const auto& aliases = i_Chooser.GetAliases();
    const double column = 1.0 / static_cast<double>(entries.size());
    std::vector<double> chances(entries.size(), 0.0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        chances[i] += column * entries[i].Item2;
        chances[static_cast<std::size_t>(aliases[i])] += column * (1.0 - entries[i].Item2);
    }
    return chances;
}

struct TableCase {
    std::vector<float> weights;
    std::vector<float> acceptance;
    std::vector<std::int32_t> aliases;
    std::vector<double> chances;
};

class AliasTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(AliasTableTest, BuildsTheTableThatGivesEachWeightItsShare)
{
    const TableCase& c = GetParam();
    const AliasRandomizationMethod<int> chooser(entriesOf(c.weights));
    std::vector<float> acceptance;
    for (const auto& entry : chooser.GetObjectsWithChances()) {
        acceptance.push_back(entry.Item2);
    }
    EXPECT_EQ(acceptance, c.acceptance) << "the stored pairs hold acceptance probabilities, not weights";
    EXPECT_EQ(chooser.GetAliases(), c.aliases);
    const auto chances = impliedChances(chooser);
    ASSERT_EQ(chances.size(), c.chances.size());
    for (std::size_t i = 0; i < chances.size(); ++i) {
        EXPECT_NEAR(chances[i], c.chances[i], 1e-9) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, AliasTableTest,
                         ::testing::Values(TableCase{{1, 1, 2}, {0.75f, 0.75f, 1.0f}, {2, 2, 0}, {0.25, 0.25, 0.5}},
                                           TableCase{{1, 3}, {0.5f, 1.0f}, {1, 0}, {0.25, 0.75}},
                                           TableCase{{7}, {1.0f}, {0}, {1.0}},
                                           // All zero: nothing is finite, every entry ends at 1.
                                           TableCase{{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                                           TableCase{{0, 1}, {0.0f, 1.0f}, {1, 0}, {0.0, 1.0}}));

class AliasDrawTest : public testsupport::EngineTest {};

TEST_F(AliasDrawTest, DrawsFollowTheWeights)
{
    const AliasRandomizationMethod<std::string> chooser({{"a", 1.0f}, {"b", 1.0f}, {"c", 2.0f}});
    std::map<std::string, int> counts;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[chooser.GetRandom()];
    }
    EXPECT_NEAR(counts["a"] / double(kDraws), 0.25, 0.015);
    EXPECT_NEAR(counts["b"] / double(kDraws), 0.25, 0.015);
    EXPECT_NEAR(counts["c"] / double(kDraws), 0.5, 0.015);
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(AliasDrawTest, SingleAndEmptyChoosers)
{
    const AliasRandomizationMethod<std::string> single({{"only", 0.3f}});
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(single.GetRandom(), "only");
    }
    const AliasRandomizationMethod<std::string> empty({});
    EXPECT_EQ(empty.GetRandom(), "") << "nothing to draw from gives the empty value";
}

TEST_F(AliasDrawTest, ACertainEntryIsKeptEvenWhenTheFloatDrawIsExactlyOne)
{
    // The float draw includes 1. An entry whose acceptance is 1 has no alias
    // of its own (it reads 0), so without care a draw of exactly 1 would
    // hand out entry 0, here an entry of weight 0. This seed makes the first
    // draw pick column 1 with a float draw of exactly 1.
    constexpr std::uint32_t kSeedWithFloatDrawOfOne = 37147446;
    Engine().GetRandom().Seed(kSeedWithFloatDrawOfOne);
    const AliasRandomizationMethod<std::string> chooser({{"never", 0.0f}, {"always", 1.0f}});
    EXPECT_EQ(chooser.GetRandom(), "always");
}

} // namespace
