/*
 * Checks that shuffling a list is uniform and keeps its items, by counting outcomes over many
 * rounds.
 */
#include "sdk/Scripts/Extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using QuillfenSDK::ListExtensions;

TEST(ListExtensionsTest, ShortListsStayAsTheyAre)
{
    std::vector<int> none;
    ListExtensions::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{42};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(ListExtensionsTest, TwoItemsSwapHalfTheTime)
{
    int swapped = 0;
    constexpr int kRounds = 20000;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<int> pair{1, 2};
        ListExtensions::Shuffle(pair);
        swapped += pair[0] == 2 ? 1 : 0;
    }
    // The standard deviation of this share is about 0.0035, so a fair shuffle stays within 0.02
    // except in very rare runs.
    EXPECT_NEAR(swapped / double(kRounds), 0.5, 0.02);
}

TEST(ListExtensionsTest, EveryOrderOfThreeIsEquallyLikelyAndNothingIsLost)
{
    std::map<std::vector<std::string>, int> orders;
    constexpr int kRounds = 30000;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<std::string> items{"a", "b", "c"};
        ListExtensions::Shuffle(items);
        ++orders[items];
    }
    // Three distinct items have 3! = 6 orders, and each must have turned up.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // The tolerance is about seven standard deviations of 0.0022.
        EXPECT_NEAR(count / double(kRounds), 1.0 / 6, 0.015);
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<std::string>{"a", "b", "c"}.begin()));
    }
}

} // namespace
