/*
 * Checks two modules that decorate a spline: one samples it into the points of a line renderer,
 * the other places an object at a fraction of its length. The fixture builds the spline on a
 * raised container, and each module is added and filled inside the Build callback. Its result is
 * there as soon as Build returns, with no step of the clock.
 */
#include "sdk/Scripts/Spline_Modules/SplineLineRendererModule.h"
#include "sdk/Scripts/Spline_Modules/SplineStickerModule.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineContainer.h"

#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

engine::SplineKnot knot(float i_X, float i_Y = 0.0f)
{
    return {{i_X, i_Y, 0.0f}, std::nullopt};
}

class SplineDecoration : public testsupport::EngineTest {
protected:
    // The container sits away from the origin: the line is drawn in the spline's own space.
    engine::SplineContainer& Track(std::vector<engine::SplineKnot> i_Knots)
    {
        auto& container = Scene().CreateObject("track").AddComponent<engine::SplineContainer>();
        container.SetSpline(engine::Spline(std::move(i_Knots)));
        // The height tells the two spaces apart: the line's points keep the y of the knots, while
        // the sticker ends up 3 higher.
        container.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        return container;
    }
};

struct LineCase {
    const char* name;
    friend void PrintTo(const LineCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<engine::SplineKnot> knots;
    float loopGap;
    int points;
    engine::Vector3 first;
    engine::Vector3 last;
};

class SplineLineSampling : public SplineDecoration, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SplineLineSampling, SamplesEveryGapAndTheEnd)
{
    engine::SplineContainer& track = Track(GetParam().knots);
    engine::LineRenderer* line = nullptr;
    Scene().Build("line", [&](engine::SceneObject& i_Root) {
        line = &i_Root.AddComponent<engine::LineRenderer>();
        auto& module = i_Root.AddComponent<SplineLineRendererModule>();
        module.m_Spline = track;
        module.m_LineRenderer = *line;
        module.m_LoopGap = GetParam().loopGap;
    });
    // An ASSERT, because the reads below use the expected count as an index and make no sense if
    // it is wrong.
    ASSERT_EQ(line->GetPositionCount(), GetParam().points);
    testsupport::ExpectNear(line->GetPosition(0), GetParam().first, 1e-5f);
    testsupport::ExpectNear(line->GetPosition(GetParam().points - 1), GetParam().last, 1e-5f);
}

// A length of 8 with a gap of 1 gives samples at 0 to 8, nine points, with the end not added
// twice. When the gap is longer than the spline, only the start and the end are left.
INSTANTIATE_TEST_SUITE_P(Cases, SplineLineSampling, ::testing::Values(
    // 0, 0.1, ..., about 0.9 in single precision, then 1.
    LineCase{"TenthsOfAUnitLine", {knot(0), knot(1)}, 0.1f, 11, {0, 0, 0}, {1, 0, 0}},
    LineCase{"WholeUnits", {knot(0), knot(8)}, 1.0f, 9, {0, 0, 0}, {8, 0, 0}},
    LineCase{"GapLongerThanTheSpline", {knot(0), knot(0.5f)}, 1.0f, 2, {0, 0, 0}, {0.5f, 0, 0}},
    LineCase{"LengthZeroDrawsOnePoint", {knot(2, 1), knot(2, 1)}, 0.1f, 1, {2, 1, 0}, {2, 1, 0}},
    LineCase{"NoKnotsDrawsOnePoint", {}, 0.1f, 1, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(SplineDecoration, StickerSitsOnTheSplineInWorldSpaceFacingItsUpVector)
{
    engine::SplineContainer& track = Track({knot(0), knot(8)});
    auto& sticker = Scene().Build("sticker", [&](engine::SceneObject& i_Root) {
        auto& module = i_Root.AddComponent<SplineStickerModule>();
        module.m_Spline = track;
        // A quarter of the length 8 is x = 2, and the container adds y = 3.
        module.m_T = 0.25f;
    }).GetTransform();
    testsupport::ExpectNear(sticker.GetPosition(), engine::Vector3(2.0f, 3.0f, 0.0f), 1e-5f);
    // Forward follows the spline's up vector, which leaves the sticker's own up to point along the
    // line, here +x.
    testsupport::ExpectNear(sticker.GetForward(), engine::Spline::kDefaultUp, 1e-5f);
    testsupport::ExpectNear(sticker.GetUp(), engine::math::kRight, 1e-5f);
}

TEST_F(SplineDecoration, StickerWithoutASplineStaysPut)
{
    auto& sticker = Scene().Build("sticker", [&](engine::SceneObject& i_Root) {
        // No spline is assigned, so this position must survive although m_T is set.
        i_Root.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
        i_Root.AddComponent<SplineStickerModule>().m_T = 0.5f;
    }).GetTransform();
    EXPECT_EQ(sticker.GetPosition(), engine::Vector3(1.0f, 1.0f, 0.0f));
}

} // namespace
} // namespace QuillfenSDK
