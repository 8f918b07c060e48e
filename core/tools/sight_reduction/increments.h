#pragma once

// Increments and corrections: the GHA, LHA and Dec of the body at the instant
// of the sight from the almanac's values at the whole UT hour (and the next
// hour), worked as with the daily pages and the increments pages of a nautical
// almanac. Every printed part is rounded to 0.1' before it is added, so that
// the written form's totals equal the sums of its lines.

#include "core/tools/sight_reduction/form1_variables.h"

#include <array>

namespace core::tools::sight_reduction {

/// Rates of the increment, degrees of hour angle per hour of time.
inline constexpr double kSunPlanetRate = 15;
inline constexpr double kAriesRate = 15.04106864;
inline constexpr double kMoonRate = 14 + 19.0 / 60;

/// The biases of the roundings (Int(10x + bias) / 10): each pushes a value
/// meant to be an exact half, but a hair below it, over the edge as the
/// printed tables do.
inline constexpr double kIncrementBias = 0.500000000001;
inline constexpr double kVdCorrectionBias = 0.50000000000001;
inline constexpr double kTotGHABias = 0.50000000001;

/// IncrementRate by BodyCode: the Sun and planets 15, the stars (Aries) 15.04106864,
/// the Moon 14 deg 19' per hour.
double IncrementRate(int body);

/// One exception of the printed v/d correction table.
struct VdOverride {
    int minutes;      ///< whole minutes past the hour (UTm)
    double v;         ///< v, arcmin, compared exactly
    double vCorr;     ///< the table's correction, arcmin
};

/// The seven places where the printed table differs from the formula.
extern const std::array<VdOverride, 7> VdOverrideTable;

/// The increment in degrees for minutes and seconds past the hour at a rate
/// (degrees per hour): (minutes + seconds/60) * rate / 60.
double Increment(int minutes, int seconds, double rate);

/// The v or d correction for whole minutes past the hour, in arcmin:
/// (minutes + 0.5) * value / 60 rounded to 0.1' on its magnitude with the
/// v/d bias, the sign of value kept (the seconds play no part, as in the table).
double VdCorrection(int minutes, double value);

/// The v or d correction as the printed table gives it: VdCorrection, then
/// VdOverrideTable's correction where minutes and value match one of its
/// pairs exactly.
double TableVdCorrection(int minutes, double value);

/// IandC. Reads Body, UTm, UTs, GHAHour, GHANext, DecHour, DecNext, SHADeg,
/// SHAMin (stars) and Lo; writes IncrementRate, GHAChange, v, vSign,
/// GHAIncrement and its parts, vCorr (then VdOverrideTable), GHAHourDeg/Min,
/// GHANextDeg/Min, TotGHA (not reduced into 0-360) and its parts (degrees
/// folded below 360), LHA in 0-360 with LHADeg/LHAMin (minutes unrounded),
/// DecHourDeg/Min, DecNextDeg/Min, d, dSign, dCorr, TotDE and its parts.
/// A star takes no v or d correction: its TotDE is its Dec at the instant.
void IandC(Form1Variables& vars);

} // namespace core::tools::sight_reduction
