/*
 * Checks that the clock keeps scaled and unscaled time apart, and that random ranges keep their
 * bounds and repeat for equal seeds.
 */
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

TEST(ClockTest, ScaledAndUnscaledTime)
{
    engine::Clock clock;
    clock.SetTimeScale(0.5f);
    clock.Advance(0.2f);
    EXPECT_FLOAT_EQ(clock.GetDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.GetUnscaledDeltaTime(), 0.2f);
    // A new scale leaves past time alone: 0.2 s at half speed stays 0.1, while unscaled time runs
    // on to 0.5.
    clock.SetTimeScale(0.0f);
    clock.Advance(0.3f);
    EXPECT_FLOAT_EQ(clock.GetTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.GetUnscaledTime(), 0.5f);
    EXPECT_EQ(clock.GetFrameCount(), 2u);
    EXPECT_THROW(clock.SetTimeScale(-1.0f), std::invalid_argument);
}

TEST(RandomTest, RangesAndSeeds)
{
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float f = random.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    // The integer maximum is excluded: -2 to 3 gives five values.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its minimum";

    engine::Random a(99);
    engine::Random b(99);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

} // namespace
