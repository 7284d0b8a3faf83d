#pragma once

namespace QuillfenSDK::DoubleExtensions {

// Unclamped: (i_Value - i_A) / (i_B - i_A), and 0 for an empty range.
double InverseLerp(double i_A, double i_B, double i_Value);
double Lerp(double i_A, double i_B, double i_T);
double Remap(double i_Value, double i_Low1, double i_High1, double i_Low2, double i_High2);

} // namespace QuillfenSDK::DoubleExtensions
