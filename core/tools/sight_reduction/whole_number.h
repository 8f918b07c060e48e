#pragma once

#include <cmath>
#include <limits>

namespace core::tools::sight_reduction {

/// A whole number (already Int-ed or Fix-ed) stored in an integer variable.
/// Values outside the type's range are clamped, so an absurd entry can never
/// make the conversion undefined; every value a window can send fits.
template <typename Integer>
Integer Whole(double x)
{
    constexpr double lo = static_cast<double>(std::numeric_limits<Integer>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Integer>::max());
    if (!(x >= lo))  // also a NaN
        return std::numeric_limits<Integer>::min();
    if (x >= hi)
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(x);
}

} // namespace core::tools::sight_reduction
