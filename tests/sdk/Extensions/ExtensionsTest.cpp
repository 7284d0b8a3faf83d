/*
 * Checks number remapping and interpolation for float and double, and copying of a pair. The float
 * version clamps to the target range, while the double version extrapolates beyond it.
 */
#include "sdk/Scripts/Extensions/DoubleExtensions.h"
#include "sdk/Scripts/Extensions/FloatExtensions.h"
#include "sdk/Scripts/Other/Pair.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace QuillfenSDK;

TEST(FloatExtensionsTest, RemapClampsAndHandlesAnEmptyRange)
{
    const struct {
        float value, low1, high1, low2, high2, expected;
    } cases[] = {
        {5, 0, 10, 0, 100, 50},
        {-5, 0, 10, 0, 100, 0},    // clamped low
        {15, 0, 10, 0, 100, 100},  // clamped high
        {3, 3, 3, 7, 9, 7},        // empty source range
        {2, 0, 4, 10, 0, 5},       // falling target range
    };
    for (const auto& c : cases) {
        // In the falling case 2 lies halfway through 0 to 4, giving 10 + 0.5 * (0 - 10) = 5.
        EXPECT_FLOAT_EQ(FloatExtensions::Remap(c.value, c.low1, c.high1, c.low2, c.high2), c.expected);
    }
}

TEST(DoubleExtensionsTest, UnclampedLerpAndRemap)
{
    EXPECT_DOUBLE_EQ(DoubleExtensions::InverseLerp(0, 10, 15), 1.5);
    // A range of zero width yields 0 instead of dividing by zero.
    EXPECT_DOUBLE_EQ(DoubleExtensions::InverseLerp(4, 4, 9), 0.0);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Lerp(2, 4, -1), 0.0);
    EXPECT_DOUBLE_EQ(DoubleExtensions::Remap(20, 0, 10, 0, 1), 2.0);
}

TEST(PairTest, CloneCopiesThePairNotTheItems)
{
    int shared = 1;
    Pair<int*, std::string> original(&shared, "weight");
    Pair<int*, std::string> clone = original.Clone();
    EXPECT_EQ(clone.Item1, &shared);
    EXPECT_EQ(clone.Item2, "weight");
    // The string is the clone's own, while the pointer in Item1 is shared.
    clone.Item2 = "changed";
    EXPECT_EQ(original.Item2, "weight");
}

} // namespace
