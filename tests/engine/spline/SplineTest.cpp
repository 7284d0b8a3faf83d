/*
 * Checks spline length, even spacing along curves, evaluation at ordinary and out-of-range
 * parameters, batches against single calls, placement in the world, and reading from JSON. Small
 * builders at the top make the curves. Results are compared with values that can be worked out by
 * hand or, on winding tracks, with lengths summed from many short chords. The file tests parse
 * text in memory or write short files to a temporary directory, then catch the data error to
 * examine which source and field it names.
 */
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineFile.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Spline;
using engine::SplineKnot;
using engine::Vector3;

using testsupport::ExpectNear;

// The last knot stops one step short of the full turn, because the closed flag supplies the
// segment back to the first. With 8 knots the angles run from 0 to 315 degrees in steps of 45;
// adding 360 would repeat the first point and make a zero-length segment.
Spline circle(float i_Radius, int i_Knots)
{
    std::vector<SplineKnot> knots;
    for (int i = 0; i < i_Knots; ++i) {
        const float a = 2.0f * engine::kPi * float(i) / float(i_Knots);
        knots.push_back({{i_Radius * std::cos(a), i_Radius * std::sin(a), 0.0f}, {}});
    }
    return Spline(knots, true);
}

// A winding track like a level's: tight and loose bends both ways.
Spline windingTrack()
{
    return Spline({{{-4, -8, 0}, {}}, {{4, -6, 0}, {}}, {{-3, -2, 0}, {}}, {{3, 1, 0}, {}}, {{3.5f, 4, 0}, {}},
                   {{-4, 5, 0}, {}}, {{0, 8, 0}, {}}});
}

// A vector's bits, so equal means equal to the bit (signs of zero too).
std::array<std::uint32_t, 3> bits(const Vector3& i_Vector)
{
    // Comparing floats with == would take 0 and -0 as equal and a NaN as different from itself;
    // integers avoid both. The cast compiles only while the vector is exactly three 4-byte values.
    return std::bit_cast<std::array<std::uint32_t, 3>>(i_Vector);
}

// Length of the track between two parameters, measured finely along it.
float arcLength(const Spline& i_Spline, float i_From, float i_To)
{
    // Chords cut corners, so apart from rounding the sum comes out slightly short of the true
    // length; many steps keep that gap far below the tolerances used by the caller.
    constexpr int kSteps = 200;
    float length = 0.0f;
    Vector3 previous = i_Spline.EvaluatePosition(i_From);
    for (int i = 1; i <= kSteps; ++i) {
        const Vector3 current = i_Spline.EvaluatePosition(i_From + (i_To - i_From) * float(i) / float(kSteps));
        length += glm::length(current - previous);
        previous = current;
    }
    return length;
}

TEST(SplineTest, LengthOfKnownShapes)
{
    // A 3-4-5 triangle: two knots without tangents must give the straight line between them. It
    // also shows that a spline is open unless told otherwise, since a closed one would count the
    // way back.
    EXPECT_FLOAT_EQ(Spline({{{0, 0, 0}, {}}, {{3, 4, 0}, {}}}).GetLength(), 5.0f);
    // Catmull-Rom through 16 points of a circle stays within a fraction of a
    // percent of the circle.
    EXPECT_NEAR(circle(2.0f, 16).GetLength(), 4.0f * engine::kPi, 4.0f * engine::kPi * 0.002f);
    // One knot or none leaves no segment to measure, so the length has to be exactly zero, not
    // merely near it.
    EXPECT_EQ(Spline({{{1, 1, 0}, {}}}).GetLength(), 0.0f);
    EXPECT_EQ(Spline().GetLength(), 0.0f);
}

TEST(SplineTest, EqualParameterStepsAreEqualDistancesOnACurvedTrack)
{
    // A level-like track, and one whose segments differ in length by a
    // factor of hundreds, with a knot given twice (a small loop), so that
    // one step of the distance look-up spans many table samples. Measured
    // worst step errors with 64 table samples per segment (steps of 1% of
    // the length): 0.12% on the winding track, 0.28% on the uneven one; the
    // lengths agree with the fine measure to 0.005%.
    struct Case {
        const char* name;
        Spline track;
        // Largest allowed deviation of one step, as a fraction of the mean step. The limits sit a
        // little above the measured errors: 0.2% against 0.12%, and 0.4% against 0.28%.
        float worstStepError;
    };
    const std::vector<Case> cases{
        {"winding", windingTrack(), 0.002f},
        {"uneven",
         Spline({{{0, 0, 0}, {}}, {{0.05f, 0, 0}, {}}, {{8, 3, 0}, {}}, {{8, 3, 0}, {}}, {{16, 0, 0}, {}},
                 {{16.02f, 0.01f, 0}, {}}, {{30, 2, 0}, {}}}),
         0.004f},
    };
    for (const auto& c : cases) {
        constexpr int kSteps = 100;
        const float expected = c.track.GetLength() / float(kSteps);
        float worst = 0.0f;
        float total = 0.0f;
        for (int i = 0; i < kSteps; ++i) {
            // The end of one step is computed by the same division as the start of the next, so
            // the steps join without gap or overlap and their sum covers the whole track.
            const float step = arcLength(c.track, float(i) / kSteps, float(i + 1) / kSteps);
            // A NaN step would leave worst unchanged, because std::max compares with less-than; it
            // does turn total into NaN, which fails the length check after the loop.
            worst = std::max(worst, std::abs(step - expected) / expected);
            total += step;
        }
        EXPECT_LT(worst, c.worstStepError) << c.name << ": worst relative step error " << worst;
        EXPECT_NEAR(total, c.track.GetLength(), c.track.GetLength() * 1e-4f) << c.name;
    }
}

TEST(SplineTest, EvaluationClampsAndReportsPositionTangentAndUp)
{
    const Spline line({{{0, 0, 0}, {}}, {{10, 0, 0}, {}}});
    struct Case {
        float t;
        Vector3 position;
    };
    // On this line x is ten times the parameter, so 0.25 gives 2.5. Values below 0 and above 1
    // stop at the ends, and NaN counts as the start; NaN fails every ordered comparison, so a
    // plain clamp could let it through.
    for (const auto& c : std::vector<Case>{{-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {0.25f, {2.5f, 0, 0}},
                                           {1.0f, {10, 0, 0}}, {3.0f, {10, 0, 0}}, {NAN, {0, 0, 0}}}) {
        Vector3 position, tangent, up;
        ASSERT_TRUE(line.Evaluate(c.t, position, tangent, up));
        ExpectNear(position, c.position);
        ExpectNear(tangent, {1, 0, 0});
        ExpectNear(up, {0, 0, -1});
    }

    // Filled with ones beforehand, so the zeros expected below prove that a failed evaluation
    // still writes its outputs.
    Vector3 position{1.0f}, tangent{1.0f}, up{1.0f};
    EXPECT_FALSE(Spline().Evaluate(0.5f, position, tangent, up));
    ExpectNear(position, Vector3(0.0f));
    ExpectNear(up, Vector3(0.0f));

    // A single knot has a position but no direction: evaluation succeeds and the tangent is zero.
    ASSERT_TRUE(Spline({{{2, 3, 0}, {}}}).Evaluate(0.7f, position, tangent, up));
    ExpectNear(position, {2, 3, 0});
    ExpectNear(tangent, Vector3(0.0f));
}

TEST(SplineTest, ClosedSplinesReturnToTheStartAndTangentsCanBeGiven)
{
    const Spline ring = circle(1.0f, 8);
    ExpectNear(ring.EvaluatePosition(0.0f), ring.EvaluatePosition(1.0f));
    Vector3 position, tangent, up;
    ring.Evaluate(0.0f, position, tangent, up);
    // The first knot's neighbours are the last knot at (0.707, -0.707) and the second at (0.707,
    // 0.707). The line between them points along +y, so this direction depends on the closed curve
    // wrapping round to its last knot.
    ExpectNear(tangent, {0, 1, 0}, 1e-3f); // anticlockwise from (1, 0)

    // Given tangents pull the curve: leaving upwards, arriving downwards.
    const Spline arch({{{0, 0, 0}, Vector3(0, 10, 0)}, {{4, 0, 0}, Vector3(0, -10, 0)}}, false, {0, 0, 1});
    // Both knots lie at y = 0, so height in the middle can come only from the given tangents.
    EXPECT_GT(arch.EvaluatePosition(0.5f).y, 1.0f);
    arch.Evaluate(0.0f, position, tangent, up);
    // The given tangent has length 10, the reported one length 1: only its direction is passed on.
    ExpectNear(tangent, {0, 1, 0});
    ExpectNear(up, {0, 0, 1});
}

TEST(SplineTest, BatchedEvaluationGivesTheSameBitsAsOneByOne)
{
    // Curves flat and not, open and closed, with a zero-length segment, the
    // degenerate ones, parameters out of range and NaN, and batches that are
    // not whole groups of four. Whatever the hints, none, stale or past the
    // table; then again a little further on or back, with the hints the
    // batch gave, as a mover's next frame.
    std::vector<SplineKnot> raised{{{0, 0, 0}, {}}, {{4, 1, 2}, {}}, {{6, 6, -1}, {}}, {{6, 6, -1}, {}}, {{1, 8, 3}, {}}};
    const std::vector<std::pair<const char*, Spline>> splines{
        {"winding", windingTrack()}, {"circle", circle(3.0f, 12)}, {"raised", Spline(raised)},
        {"single knot", Spline({{{2, 3, 0}, {}}})}, {"empty", Spline()}};
    // A hint may speed up the table search but must not change the result. The stale ones jump
    // about, 0, 37, 74 up to 370 and then 7, and ~0u is the largest 32-bit value, which must not
    // be used as an index unchecked.
    const std::vector<std::pair<const char*, std::uint32_t (*)(std::size_t)>> hints{
        {"no hint", [](std::size_t) { return 0u; }},
        {"stale hints", [](std::size_t i) { return std::uint32_t(i * 37 % 400); }},
        {"hints past the table", [](std::size_t) { return ~0u; }}};
    for (const auto& [name, spline] : splines) {
        for (const auto& [hintName, hint] : hints) {
            for (const std::size_t count : {std::size_t(1), std::size_t(7), engine::SplineBatch::kCapacity}) {
                engine::SplineBatch batch;
                batch.count = count;
                for (std::size_t i = 0; i < count; ++i) {
                    // Seven entries give -0.1, 0.071, 0.243, NaN, 0.586, 0.757 and 0.929; larger
                    // batches come closer to 1.1 and so pass the far end too.
                    batch.t[i] = i == 3 ? NAN : -0.1f + 1.2f * float(i) / float(count);
                    // Set before the step loop, not inside it, so that later rounds start from
                    // whatever hints the previous evaluation left in the batch.
                    batch.hint[i] = hint(i);
                }
                // The steps add up: the parameters end up shifted by 0, 0.001, -0.003 and 0.017
                // from where they began.
                for (const float step : {0.0f, 0.001f, -0.004f, 0.02f}) {
                    for (std::size_t i = 0; i < count; ++i) {
                        batch.t[i] += step;
                    }
                    const bool evaluated = spline.Evaluate(batch);
                    for (std::size_t i = 0; i < count; ++i) {
                        Vector3 position, tangent, up;
                        // The empty spline makes both calls return false; the outputs are compared
                        // even then, so a failed batch must write the same values as a failed
                        // single call.
                        EXPECT_EQ(evaluated, spline.Evaluate(batch.t[i], position, tangent, up)) << name;
                        EXPECT_EQ(bits({batch.x[i], batch.y[i], batch.z[i]}), bits(position))
                            << name << ", " << hintName << ", at " << batch.t[i];
                        EXPECT_EQ(bits({batch.tangentX[i], batch.tangentY[i], batch.tangentZ[i]}), bits(tangent))
                            << name << ", " << hintName << ", at " << batch.t[i];
                    }
                }
            }
        }
    }
}

class SplineContainerTest : public testsupport::EngineTest {};

TEST_F(SplineContainerTest, EvaluatesInWorldSpace)
{
    auto& object = Scene().CreateObject("track");
    object.GetTransform().SetPosition({5, 0, 0});
    object.GetTransform().SetRotation(engine::math::Euler({0, 0, 90}));
    object.GetTransform().SetLocalScale(Vector3(2.0f));
    auto& container = object.AddComponent<engine::SplineContainer>();
    Vector3 position, tangent, up;
    EXPECT_FALSE(container.Evaluate(0.5f, position, tangent, up));

    container.SetSpline(Spline({{{0, 0, 0}, {}}, {{1, 0, 0}, {}}}));
    ASSERT_TRUE(container.Evaluate(1.0f, position, tangent, up));
    // The end knot (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about z to (0, 2, 0),
    // then moved to (5, 2, 0). The tangent is turned but keeps length 1, and up lies on the
    // rotation axis, so it stays as it was.
    ExpectNear(position, {5, 2, 0});
    ExpectNear(tangent, {0, 1, 0});
    ExpectNear(up, {0, 0, -1});
}

TEST(SplineFileTest, ReadsKnotsClosedAndUp)
{
    const Spline spline = engine::ReadSpline(engine::JsonNode::Parse(R"({"closed": true, "up": [0, 0, 1],
        "knots": [{"position": [0, 0]}, {"position": [4, 0, 1], "tangent": [1, 1, 0]}, {"position": [0, 4]}]})",
                                                                     "track.json"));
    ASSERT_EQ(spline.GetKnots().size(), 3u);
    EXPECT_TRUE(spline.IsClosed());
    ExpectNear(spline.GetUp(), {0, 0, 1});
    ExpectNear(spline.GetKnots()[1].position, {4, 0, 1});
    ASSERT_TRUE(spline.GetKnots()[1].tangent.has_value());
    // A tangent left out of the file stays absent instead of becoming a zero vector, which would
    // be a given tangent.
    EXPECT_FALSE(spline.GetKnots()[0].tangent.has_value());
}

TEST(SplineFileTest, BadDataNamesTheFileAndTheField)
{
    struct BadCase {
        const char* json;
        const char* field;
    };
    // A missing key is reported against the object that should hold it, an unknown key under its
    // own name: a knot without a position gives knots[1], the misspelt tangent knots[0].tangnet. A
    // file needs at least two knots, though a spline built in code may have fewer.
    const std::vector<BadCase> cases = {
        {R"([1, 2])", "(top level)"},
        {R"({"knots": [{"position": [0, 0]}]})", "knots"},
        {R"({"knots": 3})", "knots"},
        {R"({})", "(top level)"}, // missing "knots"
        {R"({"closed": 1, "knots": [{"position": [0, 0]}, {"position": [1, 0]}]})", "closed"},
        {R"({"up": [0, 0, 0], "knots": [{"position": [0, 0]}, {"position": [1, 0]}]})", "up"},
        {R"({"knots": [{"position": [0, 0]}, {"position": [1]}]})", "knots[1].position"},
        {R"({"knots": [{"position": [0, 0]}, {"position": [1, "a"]}]})", "knots[1].position[1]"},
        {R"({"knots": [{"position": [0, 0]}, {"tangent": [1, 0]}]})", "knots[1]"},
        {R"({"knots": [{"position": [0, 0], "tangnet": [1, 0]}, {"position": [1, 0]}]})", "knots[0].tangnet"},
        {R"({"loop": true, "knots": [{"position": [0, 0]}, {"position": [1, 0]}]})", "loop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            engine::ReadSpline(engine::JsonNode::Parse(c.json, "level3/track.json"));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& i_Error) {
            EXPECT_EQ(i_Error.Source(), "level3/track.json");
            EXPECT_EQ(i_Error.Field(), c.field);
        }
    }
}

TEST(SplineFileTest, LoadReportsMissingAndMalformedFiles)
{
    testsupport::TempDirectory directory;
    const auto missing = directory.Path() / "missing.json";
    EXPECT_THROW(engine::LoadSpline(missing), engine::DataError);
    const auto broken = directory.Path() / "broken.json";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is loaded.
    std::ofstream(broken) << R"({"knots": [)";
    try {
        engine::LoadSpline(broken);
        ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& i_Error) {
        EXPECT_EQ(i_Error.Source(), broken.string());
        EXPECT_NE(std::string(i_Error.what()).find(broken.string()), std::string::npos);
    }
    const auto good = directory.Path() / "good.json";
    std::ofstream(good) << R"({"knots": [{"position": [0, 0]}, {"position": [3, 4]}]})";
    EXPECT_FLOAT_EQ(engine::LoadSpline(good).GetLength(), 5.0f);
}

} // namespace
