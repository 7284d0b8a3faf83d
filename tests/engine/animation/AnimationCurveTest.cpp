/*
 * Checks a keyframed curve from both ends: what Evaluate returns between, on and outside the keys,
 * and which keys are refused when the curve is built. Curves come from a key list, from Linear,
 * from parsed JSON or from a file. A bad key list given to the constructor throws
 * invalid_argument, while bad JSON or an unreadable file throws DataError, which names the source
 * and, for JSON content, the field.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Errors.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct Sample {
    float time;
    float value;
};

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters and digits.
struct CurveCase {
    const char* name;
    // Each key is written as time, value, in-tangent, out-tangent.
    std::vector<Keyframe> keys;
    std::vector<Sample> samples;
};

class AnimationCurveEvaluateTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluateTest, ReadsTheExpectedValues)
{
    const AnimationCurve curve(GetParam().keys);
    for (const Sample& sample : GetParam().samples) {
        EXPECT_NEAR(curve.Evaluate(sample.time), sample.value, 1e-5f) << "at t = " << sample.time;
    }
}

// Used in two ways: as a sample time, which reads the first key's value, and as a key value, which
// is refused.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Curves, AnimationCurveEvaluateTest,
    ::testing::Values(
        CurveCase{"Empty", {}, {{-1, 0}, {0, 0}, {5, 0}}},
        CurveCase{"OneKey", {{2, 7, 3, -3}}, {{-10, 7}, {2, 7}, {10, 7}}},
        // Flat tangents: the smooth step 3s^2 - 2s^3, passing through both keys.
        CurveCase{"FlatTangents", {{0, 0, 0, 0}, {1, 1, 0, 0}}, {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}}},
        // A steeper start lifts the first half: the out-tangent of the left key.
        CurveCase{"SteepOutTangent", {{0, 0, 0, 2}, {1, 1, 0, 0}}, {{0.25f, 0.4375f}, {0.5f, 0.75f}}},
        // A steep arrival: the in-tangent of the right key bends the end.
        CurveCase{"SteepInTangent", {{0, 0, 0, 0}, {1, 1, 2, 0}}, {{0.5f, 0.25f}, {0.75f, 0.5625f}}},
        // Tangents are slopes per second, scaled by the key interval: slope 1
        // over an interval of 2 is a straight line.
        CurveCase{"TangentsScaleWithTheInterval", {{0, 0, 1, 1}, {2, 2, 1, 1}}, {{0.5f, 0.5f}, {1, 1}, {1.5f, 1.5f}}},
        // Outside the keys the end values hold, whatever the tangents say.
        CurveCase{"Clamped", {{1, 3, 5, 5}, {2, 4, 5, 5}}, {{-100, 3}, {0.999f, 3}, {2.001f, 4}, {100, 4}, {kNaN, 3}}},
        // Each key's in and out tangents are the slopes of its two segments.
        CurveCase{"PiecewiseLinear",
                  {{0, 0, 2, 2}, {1, 2, 2, 0.5f}, {3, 3, 0.5f, 0.5f}},
                  {{0.25f, 0.5f}, {0.5f, 1}, {1, 2}, {1.5f, 2.25f}, {2, 2.5f}, {2.9f, 2.95f}, {3, 3}}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST(AnimationCurveTest, TangentsEqualToTheSlopeReproduceLinearInterpolation)
{
    // From value 10 at time 2 to value -2 at time 6, a slope of -12 / 4 = -3.
    const AnimationCurve curve = AnimationCurve::Linear(2, 10, 6, -2);
    for (int i = 0; i <= 40; ++i) {
        // 41 samples, 0.1 s apart, with both end keys included.
        const float t = 2.0f + 4.0f * static_cast<float>(i) / 40.0f;
        EXPECT_NEAR(curve.Evaluate(t), 10.0f + (t - 2.0f) * -3.0f, 1e-4f) << "at t = " << t;
    }
}

TEST(AnimationCurveTest, KeysMustBeFiniteAndInTimeOrder)
{
    // In turn: times running backwards, two keys at the same time, a value that is not a number,
    // and an infinite in-tangent. Equal times are refused because the interval between
    // neighbouring keys must be above zero.
    const std::vector<std::vector<Keyframe>> bad{
        {{1, 0, 0, 0}, {0, 1, 0, 0}},
        {{1, 0, 0, 0}, {1, 1, 0, 0}},
        {{0, kNaN, 0, 0}},
        {{0, 0, std::numeric_limits<float>::infinity(), 0}},
    };
    for (const auto& keys : bad) {
        EXPECT_THROW(AnimationCurve{keys}, std::invalid_argument);
    }
}

struct JsonCase {
    const char* json;
    const char* field; // empty for a curve that loads
};

TEST(AnimationCurveTest, JsonLoadsOrNamesTheBadField)
{
    // The root array goes by the name "keys" in the reported field. 1e300 is a valid JSON number
    // but does not fit a float, so it is refused. The misspelt "intangent" is reported although
    // all four needed fields are there, so unknown names are not ignored. When times run
    // backwards, the later key is the one named.
    const std::vector<JsonCase> cases{
        {R"([{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0.5}])", ""},
        {R"([])", ""},
        {R"({"time": 0})", "keys"},
        {R"([3])", "keys[0]"},
        {R"([{"time": 0, "value": 1, "inTangent": 0}])", "keys[0].outTangent"},
        {R"([{"time": 0, "value": "1", "inTangent": 0, "outTangent": 0}])", "keys[0].value"},
        {R"([{"time": 0, "value": 1e300, "inTangent": 0, "outTangent": 0}])", "keys[0].value"},
        {R"([{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0, "intangent": 1}])", "keys[0].intangent"},
        {R"([{"time": 1, "value": 0, "inTangent": 0, "outTangent": 0},
             {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0}])",
         "keys[1].time"},
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.json);
        const auto json = nlohmann::json::parse(c.json);
        if (std::string(c.field).empty()) {
            EXPECT_NO_THROW(AnimationCurve::FromJson(json, "curve.json"));
            continue;
        }
        try {
            AnimationCurve::FromJson(json, "curve.json");
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), "curve.json");
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

TEST(AnimationCurveTest, LoadsFilesAndReportsUnreadableOnes)
{
    const testsupport::TempDirectory directory;
    const auto good = directory.Path() / "good.json";
    std::ofstream(good) << R"([{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                               {"time": 4, "value": 4, "inTangent": 1, "outTangent": 1}])";
    // Both tangents equal the slope of 1, so the curve is a straight line and reads 3 at time 3.
    EXPECT_NEAR(AnimationCurve::LoadFile(good).Evaluate(3), 3.0f, 1e-5f);

    const auto broken = directory.Path() / "broken.json";
    // The text breaks off inside the array, so this covers a syntax error, which must arrive as a
    // DataError and not as the JSON parser's own exception.
    std::ofstream(broken) << "[{\"time\": 0,";
    for (const auto& path : {broken, directory.Path() / "missing.json"}) {
        try {
            AnimationCurve::LoadFile(path);
            ADD_FAILURE() << path << " accepted";
        } catch (const engine::DataError& error) {
            // The source is the full path, so the message leads to the file that failed.
            EXPECT_EQ(error.Source(), path.string());
        }
    }
}

} // namespace
