/*
 * Maps values linearly between ranges. The float version clamps to the target range while the
 * double versions extrapolate, so they are not interchangeable.
 */
#include "sdk/Scripts/Extensions/DoubleExtensions.h"
#include "sdk/Scripts/Extensions/FloatExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuillfenSDK {

float FloatExtensions::Remap(float i_Value, float i_Low1, float i_High1, float i_Low2, float i_High2)
{
    // The equality test keeps an empty source range from dividing by zero.
    const float t = i_Low1 == i_High1 ? 0.0f : std::clamp((i_Value - i_Low1) / (i_High1 - i_Low1), 0.0f, 1.0f);
    return i_Low2 + (i_High2 - i_Low2) * t;
}

double DoubleExtensions::InverseLerp(double i_A, double i_B, double i_Value)
{
    const double span = i_B - i_A;
    // No positive double is below denorm_min, so only a zero span returns here.
    if (std::abs(span) < std::numeric_limits<double>::denorm_min()) {
        return 0.0;
    }
    return (i_Value - i_A) / span;
}

double DoubleExtensions::Lerp(double i_A, double i_B, double i_T)
{
    return i_A + (i_B - i_A) * i_T;
}

double DoubleExtensions::Remap(double i_Value, double i_Low1, double i_High1, double i_Low2, double i_High2)
{
    // 15 from [0, 10] onto [0, 100] gives 1.5, then 150.
    return i_Low2 + (i_High2 - i_Low2) * InverseLerp(i_Low1, i_High1, i_Value);
}

} // namespace QuillfenSDK
