#pragma once

// The least-squares fix of the "Establish Fix" window (Form4) from two to ten
// saved sights, and the window's printed text: the list of saved sights and
// the fix under it. Every line of position is taken through the DR of the
// latest ticked sight: each sight was reduced from the DR of its own time, so
// moving its intercept to the latest DR advances its line with the vessel's
// run, which makes a fix from sights taken apart in time a running fix.
//
// Method: the position that minimises the sum of the squared distances to
// the lines of position, each line given by its intercept a (positive away)
// and azimuth Zn on a plane tangent at the reference DR (latitude scaled by
// cos L). Angles in decimal degrees, north and west positive.

#include "core/frame/canvas.h"
#include "core/tools/sight_reduction/saved_sights.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core::tools::sight_reduction {

inline constexpr std::string_view kSelectTwoSights = "You must select at least two sights.";
inline constexpr std::string_view kFixCannotBeEstablished = "Fix cannot be established.";
inline constexpr std::string_view kUnacceptableCuts =
    "Selected sights have unacceptable cuts or excessively large intercepts.";

/// The smallest angle at which two lines of position may cut for a fix.
/// Saved azimuths are whole degrees, so two lines cut at 0 (equal or
/// reciprocal azimuths, where rounding leaves a determinant of 1e-16 or less
/// instead of 0) or at 1 degree and more; 0.1 degree lies safely between.
inline constexpr double kMinimumCutDeg = 0.1;

/// Print positions of Form4's text, twips from the top of its client area.
inline constexpr double kFixListTopTwips = 1000;
inline constexpr double kFixResultTopTwips = 5500;
inline constexpr double kFixFailureTopTwips = 6500;

enum class FixStatus {
    TooFewSights,     ///< fewer than two sights: kSelectTwoSights, nothing computed
    CannotEstablish,  ///< kFixCannotBeEstablished and kUnacceptableCuts are printed
    Fixed,
};

/// The fix and its display parts.
struct FixResult {
    FixStatus status = FixStatus::TooFewSights;
    int SelCount = 0;              ///< sights taken
    int RefIndex = 0;              ///< position (1-based, list order) of the reference sight
    std::int16_t ZTh = 0;          ///< the reference sight's zone time, the time of the fix
    std::int16_t ZTm = 0;
    std::int16_t ZTs = 0;
    double LRef = 0;               ///< reference DR
    double LoRef = 0;
    double A = 0, B = 0, C = 0, D = 0, E = 0, G = 0;  ///< least-squares sums and determinant
    double FixL = 0;               ///< north positive
    double FixLo = 0;              ///< west positive, -180 ... 180
    double FixDist = 0;            ///< nautical miles from the reference DR, a multiple of 0.1
    double FixBrg = 0;             ///< true bearing from the reference DR, whole degrees 0 ... 360
    double LatDeg = 0;             ///< whole degrees of |FixL| (after the 60.0' carry)
    double LatMin = 0;             ///< minutes, a multiple of 0.1
    std::string LatName;           ///< "N", "S" or " " on the equator
    std::int16_t LoDeg = 0;
    double LoMin = 0;
    std::string LoName;            ///< "W", "E" or " " on the Greenwich meridian
    double DLat = 0, DLo = 0, MidL = 0;
};

/// The least-squares fix from the sights in list order (the ticked entries).
/// Reference: the sight with the latest zone time (the first of equal ones);
/// its DR is the origin of every line. With z = Zn and p = a / 60 degrees:
/// A = sum cos^2 z, B = sum sin z cos z, C = sum sin^2 z, D = sum p cos z,
/// E = sum p sin z, G = C A - B^2; FixL = LRef - (C D - B E) / G,
/// FixLo = LoRef + (E A - D B) / (cos LRef G). The distance uses the
/// longitude before it is folded into -180 ... 180; bearing by quadrant, 360
/// for a fix due north. Refused (CannotEstablish) when no two lines cut at
/// kMinimumCutDeg or more, or when the fix lies beyond a pole (intercepts far
/// too large for the lines to mean anything) or is not a number.
FixResult ComputeFix(std::span<const FixEntry> sights);

/// The saved-sight list of Form4 (WriteFixScreen): clears the canvas, then
/// from y 1000 one row per listed sight (FixRowCount, slots by FixRowSlot)
/// followed by an empty line: body at tab 9, zone time at 27, |a| and T/A at
/// 44, Zn at 56, the DR latitude with its degree sign in column 69 and the
/// longitude with its degree sign in column 85, both from the typed texts.
/// The canvas's font (Form4's, "Tahoma" 8.25) gives the columns.
void WriteFixScreen(const SavedSights& store, core::frame::Canvas& canvas);

/// Prints a result under the list: the fix lines from y 5500, or the two
/// failure lines from y 6500; nothing for TooFewSights.
void WriteFixResult(const FixResult& result, core::frame::Canvas& canvas);

/// What "Calculate Fix" did.
struct FixOutcome {
    FixResult result;
    std::string message;  ///< kSelectTwoSights, for a message box, else empty
};

/// "Calculate Fix" (LeastSquaresFix): takes the entries FixData1 ... 10 whose
/// boxes are ticked (ticked[0] for Check1), reprints the list from the store
/// as it is now and then the result.
FixOutcome LeastSquaresFix(const SavedSights& store, const std::array<bool, kFixEntryCount>& ticked,
                           core::frame::Canvas& canvas);

} // namespace core::tools::sight_reduction
