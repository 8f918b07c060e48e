// The planner's 70 unnamed figure stars that its sky charts draw as dots:
// J2000.0 right ascension (h m s) and declination (d m s, the minus sign on
// the first non-zero part), visual magnitude; no proper motion. Rows 46 and
// 48 are the same star, entered twice; both are drawn.

#include "core/almanac/tables.h"

#include <cstdlib>
#include <iterator>

namespace core::almanac {

namespace {

// Each row holds RA hours, minutes and seconds, then Dec degrees, minutes and seconds, then the
// magnitude. When the degrees are zero, the minus sign moves to the minutes. For example, {5, 32,
// 0, 0, -17, 57} stands for 0°17'57" south.
constexpr HelperStar kHelperStars[] = {
    {11, 1, 50, 56, 22, 56, 2.4},
    {11, 53, 50, 53, 41, 41, 2.4},
    {12, 15, 26, 57, 1, 57, 3.3},
    {13, 23, 56, 54, 55, 31, 2.3},
    {15, 20, 44, 71, 50, 2, 3.1},
    {16, 17, 30, 75, 45, 19, 5},
    {15, 44, 3, 77, 47, 40, 4.3},
    {16, 45, 58, 82, 2, 14, 4.2},
    {17, 32, 13, 86, 35, 11, 4.4},
    {0, 9, 11, 59, 8, 59, 2.3},
    {0, 56, 42, 60, 43, 0, 2.5},
    {1, 25, 49, 60, 14, 7, 2.7},
    {1, 54, 24, 63, 40, 13, 3.4},
    {23, 3, 46, 28, 4, 58, 2.4},
    {0, 13, 14, 15, 11, 1, 2.8},
    {5, 40, 46, -1, 56, 34, 1.8},
    {5, 32, 0, 0, -17, 57, 2.2},
    {5, 47, 45, -9, 40, 11, 2.1},
    {5, 35, 26, -5, 54, 36, 2.8},
    {7, 34, 36, 31, 53, 18, 1.6},
    {19, 30, 43, 27, 57, 35, 3.1},
    {20, 22, 14, 40, 15, 24, 2.2},
    {19, 44, 58, 45, 7, 51, 2.9},
    {20, 46, 13, 33, 58, 13, 2.5},
    {19, 56, 18, 35, 5, 0, 3.9},
    {12, 34, 23, -23, 23, 48, 2.7},
    {12, 29, 52, -16, 30, 55, 3},
    {12, 10, 7, -22, 37, 11, 3},
    {12, 47, 43, -59, 41, 19, 1.3},
    {12, 15, 9, -58, 44, 55, 2.8},
    {16, 5, 26, -19, 48, 19, 2.6},
    {16, 0, 20, -22, 37, 18, 2.3},
    {15, 58, 51, -26, 6, 50, 2.9},
    {16, 35, 53, -28, 12, 58, 2.8},
    {16, 50, 10, -34, 17, 36, 2.3},
    {16, 51, 52, -38, 2, 51, 3},
    {17, 12, 9, -43, 14, 21, 3.3},
    {17, 37, 19, -42, 59, 52, 1.9},
    {17, 42, 29, -39, 1, 48, 2.4},
    {15, 27, 50, 29, 6, 20, 3.7},
    {15, 32, 56, 31, 21, 32, 4.1},
    {15, 55, 48, 26, 4, 49, 5.5},
    {15, 57, 35, 26, 52, 40, 4.2},
    {15, 42, 45, 26, 17, 44, 3.8},
    {10, 19, 58, 19, 50, 30, 2.3},
    {11, 14, 6, 20, 31, 25, 2.6},
    {9, 45, 51, 23, 46, 27, 3},
    {10, 16, 41, 23, 25, 2, 3.4},
    {9, 45, 51, 23, 46, 27, 3},
    {11, 14, 14, 15, 25, 46, 3.3},
    {18, 5, 48, -30, 25, 26, 3},
    {18, 21, 0, -29, 49, 42, 2.7},
    {18, 27, 58, -25, 25, 18, 2.8},
    {19, 2, 37, -29, 52, 49, 3},
    {19, 9, 46, -21, 1, 25, 2.9},
    {18, 17, 38, -36, 45, 42, 3.1},
    {18, 45, 39, -26, 59, 27, 3.2},
    {19, 6, 56, -27, 40, 13, 3.3},
    {4, 28, 37, 19, 10, 49, 3.5},
    {4, 19, 48, 15, 37, 39, 3.7},
    {4, 28, 40, 15, 52, 15, 3.4},
    {5, 37, 39, 21, 8, 33, 3},
    {19, 55, 19, 6, 24, 24, 3.7},
    {19, 46, 15, 10, 36, 48, 2.7},
    {19, 5, 24, 13, 51, 48, 3},
    {19, 6, 15, -4, 52, 57, 3.4},
    {19, 25, 30, 3, 6, 53, 3.4},
    {20, 11, 18, 0, -49, 17, 3.2},
    {1, 9, 44, 35, 37, 14, 2.1},
    {2, 3, 54, 42, 19, 47, 2.2},
};
// The table's length must equal HelperCount, because the span at 898 has that fixed extent. Adding
// or removing a row stops the build until HelperCount is changed to match.
static_assert(std::size(kHelperStars) == HelperCount);

// 00 to 30, then 31 to 59.
constexpr char kMinuteText[] =
    "00010203040506070809101112131415161718192021222324252627282930"
    "3132333435363738394041424344454647484950515253545556575859";
// The literal holds 60 two-digit pairs, which is 120 characters plus the terminating null. The
// first string gives 31 pairs (62 characters) and the second 29 pairs (58 characters). Minute m
// sits at offset 2m, so 17 is at offset 34.
static_assert(std::size(kMinuteText) - 1 == 120);

} // namespace

constexpr std::span<const HelperStar, HelperCount> HelperStars{kHelperStars};
// The view's length is 120, which leaves out the terminating null.
constexpr std::string_view MinuteText{kMinuteText, 120};

// The three parts are summed as decimal hours. For example, 11h 1m 50s gives 11 + 0.016667 +
// 0.013889 = 11.030556.
double HelperRAHours(const HelperStar& star)
{
    return star.RAHours + star.RAMinutes / 60.0 + star.RASeconds / 3600.0;
}

double HelperDecDegrees(const HelperStar& star)
{
    const double magnitude =
        std::abs(star.DecDegrees) + std::abs(star.DecMinutes) / 60.0 + std::abs(star.DecSeconds) / 3600.0;
    // A minus sign on any of the three parts makes the whole declination south.
    const bool south = star.DecDegrees < 0 || star.DecMinutes < 0 || star.DecSeconds < 0;
    return south ? -magnitude : magnitude;
}

} // namespace core::almanac
