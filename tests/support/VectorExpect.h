#pragma once

#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace testsupport {

// Component-wise closeness of two vectors, reported per axis.
inline void ExpectNear(const engine::Vector3& i_Actual, const engine::Vector3& i_Expected,
                       float i_Tolerance = 1e-4f)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, i_Tolerance);
    EXPECT_NEAR(i_Actual.y, i_Expected.y, i_Tolerance);
    EXPECT_NEAR(i_Actual.z, i_Expected.z, i_Tolerance);
}

} // namespace testsupport
