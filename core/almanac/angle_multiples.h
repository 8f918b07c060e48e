#pragma once

// Sines and cosines of sums of small integer multiples of a few angles, built
// by angle addition from one sine and cosine per angle. The lunar and nutation
// series are sums over such multiples of four or five fundamental arguments;
// this turns a sine per term into a few multiplications.

#include <array>
#include <cmath>

namespace core::almanac {

/// A point on the unit circle: the cosine and sine of one angle.
struct Turn {
    double cos = 1;
    double sin = 0;
};

/// The turn of the sum of two angles.
constexpr Turn operator*(Turn a, Turn b)
{
    return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

/// The turns of k·x for k = -Max ... Max, from one sine and cosine of x; the
/// multiples are built by repeated addition of x, so their error grows by a
/// few units in the last place per step.
template <int Max>
class AngleMultiples {
public:
    explicit AngleMultiples(double x)
    {
        const Turn one{std::cos(x), std::sin(x)};
        positive_[0] = Turn{};
        for (int k = 1; k <= Max; ++k)
            positive_[k] = positive_[k - 1] * one;
    }

    /// The turn of k·x; k must lie in -Max ... Max.
    Turn operator[](int k) const
    {
        if (k >= 0)
            return positive_[static_cast<std::size_t>(k)];
        const Turn t = positive_[static_cast<std::size_t>(-k)];
        return {t.cos, -t.sin};
    }

private:
    std::array<Turn, Max + 1> positive_{};
};

} // namespace core::almanac
