#pragma once

// Instants spread over the almanac's range for the benchmarks: a benchmark that
// repeats one instant keeps its branches and caches warm and reads too fast.

#include <array>
#include <cstdint>

namespace bench {

inline constexpr std::size_t kInstantCount = 1024;

/// Julian centuries from J2000.0 of kInstantCount instants spread at random
/// over 1901 to 2099 (a fixed sequence, so every run times the same work).
inline const std::array<double, kInstantCount>& Centuries()
{
    static const std::array<double, kInstantCount> centuries = [] {
        std::array<double, kInstantCount> t{};
        std::uint64_t x = 0x9E3779B97F4A7C15ull;
        for (double& value : t) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            const double unit = static_cast<double>(x >> 11) / 9007199254740992.0;  // [0, 1)
            value = -0.99 + 1.98 * unit;  // 1901.0 to 2099.0
        }
        return t;
    }();
    return centuries;
}

/// The next instant of the sequence, wrapping round.
inline double NextCentury(std::size_t& i)
{
    const double t = Centuries()[i];
    i = (i + 1) % kInstantCount;
    return t;
}

} // namespace bench
