#pragma once

// The almanac's constant tables. Each lives in its own .cpp as a constexpr
// array and is exported here as a fixed-size span; the row index is the one
// the procedures use (BodyCode for the star catalogue) and starts at 0.

#include <cstdint>
#include <span>
#include <string_view>

namespace core::almanac {

/// One catalogue star: J2000.0 place and proper motion per Julian century.
struct CatalogueStar {
    std::string_view Name;
    double RA;      // hours
    double Dec;     // degrees, north positive
    double PmRA;    // seconds of time per century, applied to RA itself (no cos Dec)
    double PmDec;   // arcseconds per century
};

/// Polaris (row 0) and the 57 navigational stars (rows 1..57), indexed by
/// BodyCode. Never sorted: rows 39 (Zubenelgenubi) and 40 (Kochab) stand
/// against right-ascension order and the codes depend on it.
extern const std::span<const CatalogueStar, 58> StarCatalogue;

/// The planner's body names by its BodyCode: the 58 catalogue names, then
/// "Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn".
extern const std::span<const std::string_view, 64> BodyNames;

/// One of the planner's unnamed figure stars: J2000.0, no proper motion. The
/// minus sign of a southern declination stands on the first non-zero part.
struct HelperStar {
    std::int16_t RAHours;
    std::int16_t RAMinutes;
    std::int16_t RASeconds;
    std::int16_t DecDegrees;
    std::int16_t DecMinutes;
    std::int16_t DecSeconds;
    double Magnitude;
};

inline constexpr int HelperCount = 70;
extern const std::span<const HelperStar, HelperCount> HelperStars;

/// Right ascension of a helper star in hours.
double HelperRAHours(const HelperStar& star);
/// Declination of a helper star in degrees: the parts' magnitudes added,
/// negated when any part is negative.
double HelperDecDegrees(const HelperStar& star);

/// The two-digit texts 00 to 59 one after another (120 characters); the text
/// of n is the two characters at 0-based offset 2n.
extern const std::string_view MinuteText;

/// One term of the nutation series; coefficients in 0.0001 arcsecond and
/// 0.0001 arcsecond per Julian century.
struct NutationTerm {
    std::int16_t D;
    std::int16_t M;
    std::int16_t MPrime;
    std::int16_t F;
    std::int16_t Omega;
    std::int32_t S0;
    double S1;
    std::int32_t C0;
    double C1;
};

extern const std::span<const NutationTerm, 63> NutationTable;

/// No multiplier of the nutation or lunar tables is larger than this in size.
inline constexpr int kNutationMaxMultiple = 3;
inline constexpr int kMoonMaxMultiple = 4;

/// One term of the Moon's longitude (1e-6 degree, sine) and distance
/// (0.001 km, cosine).
struct MoonLonDistTerm {
    std::int16_t D;
    std::int16_t M;
    std::int16_t MPrime;
    std::int16_t F;
    std::int32_t Sl;
    std::int32_t Sr;
};

/// One term of the Moon's latitude (1e-6 degree, sine).
struct MoonLatTerm {
    std::int16_t D;
    std::int16_t M;
    std::int16_t MPrime;
    std::int16_t F;
    std::int32_t Sb;
};

extern const std::span<const MoonLonDistTerm, 60> MoonLonDistTable;
extern const std::span<const MoonLatTerm, 60> MoonLatTable;

} // namespace core::almanac
