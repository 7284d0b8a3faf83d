/*
 * Pins a seeded integer generator to fixed sequences and compares instances stepped side by side.
 * Every draw advances the instance's own state, so the order and number of calls decide all later
 * values.
 */
#include "sdk/Scripts/Other/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using QuillfenSDK::SeededRandom;

TEST(SeededRandomTest, ReproducesTheKnownSequences)
{
    SeededRandom zero(0);
    EXPECT_EQ(zero.NextRaw(), 1559595546);
    EXPECT_EQ(zero.NextRaw(), 1755192844);
    EXPECT_EQ(zero.NextRaw(), 1649316166);

    SeededRandom one(1);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        // The upper bound is exclusive, so these draws lie between 0 and 9.
        draws.push_back(one.Next(0, 10));
    }
    EXPECT_EQ(draws, (std::vector<int>{2, 1, 4, 7, 6, 4, 3, 9, 1, 6}));
}

TEST(SeededRandomTest, NegativeSeedsMirrorPositiveOnesAndTheMinimumIsUsable)
{
    SeededRandom positive(12345);
    SeededRandom negative(-12345);
    // The lowest 32-bit value, -2147483648, has no positive counterpart, so it cannot be mirrored
    // like -12345 and shares the sequence of 2147483647 instead.
    SeededRandom lowest(std::numeric_limits<std::int32_t>::min());
    SeededRandom highest(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(positive.NextRaw(), negative.NextRaw());
        const std::int32_t raw = lowest.NextRaw();
        ASSERT_EQ(raw, highest.NextRaw()) << "the lowest seed counts as the highest";
        ASSERT_GE(raw, 0);
        ASSERT_LT(raw, std::numeric_limits<std::int32_t>::max());
    }
}

TEST(SeededRandomTest, EveryDrawConsumesOneRawValue)
{
    // Empty and single-value ranges still advance the sequence, so the
    // draws after them line up with a generator that drew normally.
    SeededRandom reference(7);
    SeededRandom ranged(7);
    // Two discarded raw values match the two ranged draws below, leaving both generators at their
    // third value.
    reference.NextRaw();
    reference.NextRaw();
    // An empty range returns its lower bound; only a reversed one throws.
    EXPECT_EQ(ranged.Next(5, 5), 5);
    EXPECT_EQ(ranged.Next(8, 9), 8);
    EXPECT_EQ(ranged.NextRaw(), reference.NextRaw());
}

TEST(SeededRandomTest, DrawsStayInRangeAndAReversedRangeIsRefused)
{
    SeededRandom random(99);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(-5, 3);
        ASSERT_GE(value, -5);
        ASSERT_LT(value, 3);
    }
    EXPECT_THROW(random.Next(4, 3), std::invalid_argument);
}

} // namespace
