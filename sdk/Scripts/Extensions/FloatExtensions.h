#pragma once

namespace QuillfenSDK::FloatExtensions {

// Maps i_Value from [i_Low1, i_High1] onto [i_Low2, i_High2], clamped to the
// target range; an empty source range maps everything to i_Low2.
float Remap(float i_Value, float i_Low1, float i_High1, float i_Low2, float i_High2);

} // namespace QuillfenSDK::FloatExtensions
