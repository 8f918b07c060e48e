#pragma once

// The least-squares fix from two to ten saved sights and the printed text of
// the fix windows: the list of saved sights and the fix under it. Form4
// ("Establish Fix", the Sight Reduction window's sights) uses all of it; the
// methods workbench's Form11 ("Establish LoC Fix") chooses its reference sight
// and words its result lines its own way and shares the rest (FixFromLines,
// WriteSightList, WriteFixLines). Every line of position is taken through the
// DR of one reference sight: each sight was reduced from the DR of its own
// time, so moving its intercept to the latest DR advances its line with the
// vessel's run, which makes a fix from sights taken apart in time a running
// fix.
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
#include <vector>

namespace core::tools::sight_reduction {

inline constexpr std::string_view kSelectTwoSights = "You must select at least two sights.";
inline constexpr std::string_view kFixCannotBeEstablished = "Fix cannot be established.";
inline constexpr std::string_view kUnacceptableCuts =
    "Selected sights have unacceptable cuts or excessively large intercepts.";
/// Shown when a position at a latitude of 90 degrees would need a longitude:
/// every meridian meets there, so none is printed.
inline constexpr std::string_view kLongitudeUndefined = "At a latitude of 90\u00B0 the longitude is undefined.";
/// Printed in place of such a longitude.
inline constexpr std::string_view kUndefined = "undefined";

/// The smallest angle at which two lines of position may cut for a fix.
/// Saved azimuths are whole degrees, so two lines cut at 0 (equal or
/// reciprocal azimuths, where rounding leaves a determinant of 1e-16 or less
/// instead of 0) or at 1 degree and more; 0.1 degree lies safely between.
inline constexpr double kMinimumCutDeg = 0.1;

/// Print positions of the fix windows' text, twips from the top of the client
/// area (Form4 prints its failure lines lower, Form11 at the result's top).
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
    /// The reference DR lies at a pole (|LRef| >= 90): FixLo, the longitude
    /// parts and the bearing are left at 0 and mean nothing; FixL and FixDist
    /// hold (the distance from the departure itself).
    bool longitudeUndefined = false;
};

/// A line of position as the fix takes it from a saved sight.
struct LineOfPosition {
    double Zn = 0;    ///< true azimuth, whole degrees
    double a = 0;     ///< intercept, nautical miles, positive away
    double DRL = 0;   ///< the sight's DR, north positive
    double DRLo = 0;  ///< west positive
};

/// The least-squares fix of `lines` about the DR of lines[refIndex - 1]
/// (1-based; TooFewSights for fewer than two lines or a refIndex outside
/// them). RefIndex, SelCount, LRef, LoRef and everything after them are set;
/// the zone time is the caller's. With z = Zn and p = a / 60 degrees:
/// A = sum cos^2 z, B = sum sin z cos z, C = sum sin^2 z, D = sum p cos z,
/// E = sum p sin z, G = C A - B^2; FixL = LRef - (C D - B E) / G,
/// FixLo = LoRef + (E A - D B) / (cos LRef G). The distance uses the
/// longitude before it is folded into -180 ... 180; bearing by quadrant, 360
/// for a fix due north. Refused (CannotEstablish) when no two lines cut at
/// kMinimumCutDeg or more, or when the fix lies beyond a pole (intercepts far
/// too large for the lines to mean anything) or is not a number. A reference
/// DR at a pole gives longitudeUndefined instead of dividing by cos 90.
FixResult FixFromLines(std::span<const LineOfPosition> lines, int refIndex);

/// Form4's fix from the ticked entries in list order: the reference is the
/// sight with the latest zone time (the first of equal ones), whose time is
/// the time of the fix; then FixFromLines.
FixResult ComputeFix(std::span<const FixEntry> sights);

/// A fix window's list: clears the canvas, then from y kFixListTopTwips each
/// row's items followed by an empty line, so that the rows stand level with
/// the check boxes (two text lines of the window's font apart).
void WriteSightList(std::span<const std::vector<core::frame::PrintItem>> rows, core::frame::Canvas& canvas);

/// The saved-sight list of Form4 (WriteFixScreen): one row per listed sight
/// (FixRowCount, slots by FixRowSlot): body at tab 9, zone time at 27, |a|
/// and T/A at 44, Zn at 56, the DR latitude with its degree sign in column 69
/// and the longitude with its degree sign in column 85, both from the typed
/// texts. The canvas's font (Form4's, "Tahoma" 8.25) gives the columns.
void WriteFixScreen(const SavedSights& store, core::frame::Canvas& canvas);

/// How a fix window words and places its result.
struct FixResultLayout {
    /// The first result line ("Fix at ZT = 19-05-30"); none when empty, the
    /// empty line that follows it is printed in any case.
    std::string firstLine;
    /// What follows the distance on the last line (" nautical miles from DR").
    std::string distanceText;
    /// Where the two failure lines start.
    double failureTopTwips = kFixFailureTopTwips;
};

/// Prints a result under a list: from y kFixResultTopTwips the first line
/// (when there is one), an empty line, "Fix L  =  ", "Fix Lo = " and "Fix is
/// <distance><distanceText>" with ", at a bearing of <000>° True" when the
/// distance is not 0; the two failure lines from layout.failureTopTwips;
/// nothing for TooFewSights. An undefined longitude prints kUndefined and no
/// bearing.
void WriteFixLines(const FixResult& result, const FixResultLayout& layout, core::frame::Canvas& canvas);

/// Form4's result: WriteFixLines with "Fix at ZT = hh-mm-ss", " nautical
/// miles from hh-mm-ss DR" and the failure lines from y 6500.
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
