#include "core/almanac/almanac_state.h"

#include "core/frame/rounding.h"

#include <cmath>

namespace core::almanac {

using core::frame::Int;

double Reduce360(double x)
{
    if (x >= 360 || x < 0)
        x = x - Int(x / 360) * 360;
    // A hair below zero comes back as 360 itself after the rounding of the
    // sum, and a huge value leaves the turn: both are taken exactly instead.
    if (x >= 360 || x < 0) {
        x = std::fmod(x, 360.0);
        if (x < 0)
            x += 360;
        if (x >= 360)
            x = 0;
    }
    return x;
}

double Wrap360(double x)
{
    if (x >= 360)
        x = x - 360;
    if (x < 0)
        x = x + 360;
    return x;
}

AlmanacState::AlmanacState(AlmanacTool tool)
    : tool_(tool), options_(OptionsFor(tool))
{
    // Pi is formed, not typed: every conversion between degrees and radians
    // uses the double of 4 arctan 1.
    Pi = 4 * std::atan(1.0);
}

} // namespace core::almanac
