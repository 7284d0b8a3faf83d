/*
 * Checks the easing curves against a table that says, for each ease, which way it bends and
 * whether it leaves [0, 1] on the way. One test samples each curve densely and derives both
 * properties from the samples, one pins a few exact values and the default ease, and one sends the
 * names through the parser and back. The first and last walk the same table, so an ease missing
 * from it is missed by both.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Ease;

enum class Shape { Linear, In, Out, InOut };
enum class Range { Inside, Overshoots }; // whether values leave [0, 1] in between

struct EaseCase {
    Ease ease;
    Shape shape;
    Range range;
};

// Ease::Unset has no row: it stands for the default ease and is compared with that further down.
const std::vector<EaseCase> kEases = {
    {Ease::Linear, Shape::Linear, Range::Inside},
    {Ease::InSine, Shape::In, Range::Inside}, {Ease::OutSine, Shape::Out, Range::Inside},
    {Ease::InOutSine, Shape::InOut, Range::Inside},
    {Ease::InQuad, Shape::In, Range::Inside}, {Ease::OutQuad, Shape::Out, Range::Inside},
    {Ease::InOutQuad, Shape::InOut, Range::Inside},
    {Ease::InCubic, Shape::In, Range::Inside}, {Ease::OutCubic, Shape::Out, Range::Inside},
    {Ease::InOutCubic, Shape::InOut, Range::Inside},
    {Ease::InQuart, Shape::In, Range::Inside}, {Ease::OutQuart, Shape::Out, Range::Inside},
    {Ease::InOutQuart, Shape::InOut, Range::Inside},
    {Ease::InQuint, Shape::In, Range::Inside}, {Ease::OutQuint, Shape::Out, Range::Inside},
    {Ease::InOutQuint, Shape::InOut, Range::Inside},
    {Ease::InExpo, Shape::In, Range::Inside}, {Ease::OutExpo, Shape::Out, Range::Inside},
    {Ease::InOutExpo, Shape::InOut, Range::Inside},
    {Ease::InCirc, Shape::In, Range::Inside}, {Ease::OutCirc, Shape::Out, Range::Inside},
    {Ease::InOutCirc, Shape::InOut, Range::Inside},
    {Ease::InBack, Shape::In, Range::Overshoots}, {Ease::OutBack, Shape::Out, Range::Overshoots},
    {Ease::InOutBack, Shape::InOut, Range::Overshoots},
    {Ease::InElastic, Shape::In, Range::Overshoots}, {Ease::OutElastic, Shape::Out, Range::Overshoots},
    {Ease::InOutElastic, Shape::InOut, Range::Overshoots},
    {Ease::InBounce, Shape::In, Range::Inside}, {Ease::OutBounce, Shape::Out, Range::Inside},
    {Ease::InOutBounce, Shape::InOut, Range::Inside},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsShape)
{
    for (const auto& c : kEases) {
        SCOPED_TRACE(engine::EaseName(c.ease));
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 1.0f), 1.0f, 1e-5f);
        // Progress outside [0, 1] is clamped.
        EXPECT_NEAR(engine::EvaluateEase(c.ease, -0.5f), 0.0f, 1e-5f);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 1.5f), 1.0f, 1e-5f);

        // Starting from the curve's two end values means low and high move only when a sample
        // leaves [0, 1].
        float low = 0.0f;
        float high = 1.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float v = engine::EvaluateEase(c.ease, float(i) / 1000.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The margin of 1e-4 keeps rounding near the ends from counting as an overshoot.
        const bool overshoots = low < -1e-4f || high > 1.0f + 1e-4f;
        EXPECT_EQ(overshoots, c.range == Range::Overshoots);

        // The mean over the curve tells "in" (slow start, below the line) from
        // "out" (fast start, above it); InOut curves are point-symmetric.
        float area = 0.0f;
        // Samples the middle of 100 equal slices. A straight line averages 0.5, InQuad about 0.33
        // and OutQuad about 0.67.
        for (int i = 0; i < 100; ++i) {
            area += engine::EvaluateEase(c.ease, (float(i) + 0.5f) / 100.0f) / 100.0f;
        }
        switch (c.shape) {
        case Shape::Linear: EXPECT_NEAR(area, 0.5f, 1e-4f); break;
        case Shape::In: EXPECT_LT(area, 0.5f); break;
        case Shape::Out: EXPECT_GT(area, 0.5f); break;
        case Shape::InOut:
            // Point symmetry means the values at t and 1 - t add up to 1: InOutCubic gives 0.0625
            // at 0.25, so it must give 0.9375 at 0.75. The middle is left out, as it would only be
            // paired with itself.
            for (float t : {0.1f, 0.3f, 0.45f}) {
                EXPECT_NEAR(engine::EvaluateEase(c.ease, t) + engine::EvaluateEase(c.ease, 1.0f - t), 1.0f, 1e-4f);
            }
            break;
        }
    }
}

TEST(EaseTest, KnownValuesAndTheDefault)
{
    // InQuad is t squared, OutQuad the same curve turned round, 1 - 0.5 * 0.5, and the first half
    // of InOutCubic is 4 * t cubed.
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::Unset, 0.3f), engine::EvaluateEase(engine::kDefaultEase, 0.3f));
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    // OutBack peaks about 10% past the target.
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, engine::EvaluateEase(Ease::OutBack, float(i) / 1000.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesFail)
{
    for (const auto& c : kEases) {
        // Unset is not in the table, so a parser that reports success without writing the result
        // is caught.
        Ease parsed = Ease::Unset;
        ASSERT_TRUE(engine::TryParseEase(engine::EaseName(c.ease), parsed));
        EXPECT_EQ(parsed, c.ease);
    }
    Ease parsed = Ease::Linear;
    // Names are case-sensitive, and a failed parse leaves the caller's value as it was.
    EXPECT_FALSE(engine::TryParseEase("outquad", parsed));
    EXPECT_EQ(parsed, Ease::Linear);
}

} // namespace
