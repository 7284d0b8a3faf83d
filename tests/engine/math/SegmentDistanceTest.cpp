/*
 * Checks the distance from a point to a segment with one table of cases, covering the middle, both
 * ends and a segment of no length.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

TEST(SegmentDistanceTest, MeasuresToTheNearestPointOfTheSegment)
{
    struct Case {
        const char* what;
        Vector2 point, a, b;
        float distance;
    };
    // (5, 4) is nearest to the end (2, 0), so the legs 3 and 4 give 5. (0, 2) is nearest to (1, 1)
    // on the slanted segment, which gives the square root of 2.
    const Case cases[] = {
        {"beside the middle", {1.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 2.0f},
        {"on the segment", {1.5f, 0.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 0.0f},
        {"beyond the end: to the end point", {5.0f, 4.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 5.0f},
        {"before the start: to the start point", {-3.0f, -4.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 5.0f},
        {"a slanted segment", {0.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 2.0f}, 1.41421356f},
        {"no length: the point", {3.0f, 4.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::math::SegmentDistance(c.point, c.a, c.b), c.distance, 1e-5f) << c.what;
    }
}

} // namespace
