#pragma once

#include <cmath>

namespace core::frame {

/// Int of the forms: the largest whole number not above x (toward minus
/// infinity, for negative values too).
inline double Int(double x) { return std::floor(x); }

/// x rounded to k decimals, a half always upwards: Int(x * 10^k + bias) / 10^k.
/// For a negative x a half goes up too (-2.25 at k = 1 gives -2.2).
/// bias is 0.5 except at the few places that use a fixed larger one to push a
/// value that should be an exact half (but is a hair below it) over the edge.
inline double RoundHalfUp(double x, int k, double bias = 0.5)
{
    const double scale = std::pow(10.0, k);
    return Int(x * scale + bias) / scale;
}

/// The biased form of RoundHalfUp, named where a tool uses one of its fixed biases.
inline double RoundHalfUpBiased(double x, int k, double bias) { return RoundHalfUp(x, k, bias); }

/// Symmetric rounding: |x| rounded half up, the sign restored
/// (-2.25 at k = 1 gives -2.3). Used for intercepts and differences.
inline double RoundHalfUpSymmetric(double x, int k, double bias = 0.5)
{
    const double scale = std::pow(10.0, k);
    const double magnitude = Int(std::fabs(x) * scale + bias);
    return (x < 0 && magnitude != 0 ? -magnitude : magnitude) / scale;
}

} // namespace core::frame
