#pragma once

// "Sight Averaging": a run of up to ten sights, each a watch time (WT) and a
// sextant altitude (hs). "&Analyze" prints, for each pair of successive
// sights, the difference in watch time (seconds), in altitude (arcmin) and the
// rate of change of altitude ('/s), so that a bad sight stands out; the
// student unticks the sights to leave out, and "&Calculate Averages" prints
// the mean watch time and the mean altitude of the ticked sights.
//
// The window reads its rows into a Form9Entries, calls Analyze or Calculate
// on its Form9Variables, shows the outcome's message, applies its effects on
// the tick boxes and labels and replays the canvas.

#include "core/frame/canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::tools::noon {

inline constexpr int kSightRows = 10;

inline constexpr std::string_view kDataMismatch = "Data mismatch - number of times does not equal number of altitudes";
inline constexpr std::string_view kMissingData = "Missing data";
inline constexpr std::string_view kMissingDataUseAnalyze = "Missing data.  Use Analyze to eliminate a line.";
inline constexpr std::string_view kOutOfChronologicalOrder = "Out of chronological order";

/// Heights on the canvas, twips: the first analysis line, the further drop
/// after each, and the averages.
inline constexpr double kAnalysisTopTwips = 1300;
inline constexpr double kAnalysisExtraDropTwips = 160;
inline constexpr double kAveragesTopTwips = 6000;

/// One row of the grid as typed, and its tick.
struct SightRow {
    std::string txtTime;   ///< watch time "hhmmss" (hour 24 allowed)
    std::string txtHsDeg;  ///< hs degrees
    std::string txtHsMin;  ///< hs minutes ("DM.m": decimals; "DMS": whole)
    std::string txtHsSec;  ///< hs seconds ("DMS"; emptied in "DM.m")
    bool ticked = true;    ///< Check1(i): honoured whether shown or not

    bool HasTime() const { return !txtTime.empty(); }
    bool HasAltitude() const { return !txtHsDeg.empty() || !txtHsMin.empty() || !txtHsSec.empty(); }
    bool Empty() const { return !HasTime() && !HasAltitude(); }
};

struct Form9Entries {
    std::array<SightRow, kSightRows> rows;
};

/// The window state; arrays by row, zero at start.
struct Form9Variables {
    std::array<std::int16_t, kSightRows> OutOfOrder{};  ///< -1 while row i's time is not later than row i-1's
    std::array<std::int32_t, kSightRows> WTSeconds{};   ///< watch time, seconds of the day (by Analyze)
    std::array<std::int32_t, kSightRows> HsSeconds{};   ///< hs, whole seconds of arc (by Analyze)
    std::array<std::int32_t, kSightRows> WTDiff{};      ///< WTSeconds(i + 1) - WTSeconds(i)
    std::array<float, kSightRows> HsDiff{};             ///< hs difference of rows i + 1 and i, arcmin
    std::array<float, kSightRows> HsRate{};             ///< HsDiff(i) / WTDiff(i), arcmin per second
    std::int16_t AltCount = 0;                          ///< rows with an altitude, as last counted
    std::int16_t Analyzed = 0;                          ///< -1 from the start of an Analyze until Clear All
    std::int32_t AvgWTh = 0, AvgWTm = 0, AvgWTs = 0;    ///< mean watch time
    std::int32_t AvgHsDeg = 0;                          ///< mean hs: whole degrees
    float AvgHsMin = 0;                                 ///< mean hs: arcmin to 0.1'

    /// The last analysis that passed its checks: how many pairs it printed
    /// (0: none to print) and the rows it read, so that Calculate reprints it
    /// only while those rows still hold what was analysed.
    int analysedPairs = 0;
    std::array<SightRow, kSightRows> analysedRows{};
};

/// Whether row i's watch time, once six digits, is not later than row i-1's:
/// the six-digit number of the row above (0 when empty) greater than or equal
/// to this row's. Shorter texts are never out of order.
bool OutOfChronologicalOrder(std::string_view previousTime, std::string_view time);

/// What Analyze did besides the canvas.
struct AnalyzeOutcome {
    std::string message;                     ///< shown in an OK box when not empty
    std::array<bool, kSightRows> emptyRows{};  ///< rows whose tick box is hidden and unticked
    int tickedRows = 0;       ///< rows 0 to tickedRows-1: tick box shown and ticked (0: none)
    bool showDifferences = false;  ///< lblDifferences, lblTimeDiff, lblhsDiff, lblhsWTDiff and Line1 shown
    int redTimeRow = -1;      ///< a row whose time box turns red (not later than the row above)
    bool printed = false;     ///< the canvas was cleared and the analysis printed
};

/// cmdAnalyze_Click. In this order:
///  1. Analyzed = -1; the stored analysis is dropped;
///  2. nT (rows with a time) and AltCount (rows with an altitude) over all ten
///     rows; every empty row gets its tick box hidden and unticked;
///  3. nT != AltCount: kDataMismatch, stop;
///  4. AltCount < 2: stop silently;
///  5. a row among 0 to nT-1 without a time or without an altitude:
///     kMissingData, stop (an empty altitude is never counted as 0);
///  6. a row among 1 to nT-1 whose watch time is not later than the row
///     above's (possible when a row was edited after the one below it):
///     kOutOfChronologicalOrder with that row's box red, stop (so no
///     difference of watch time is ever zero);
///  7. rows 0 to AltCount-1 ticked and shown, the difference headings shown;
///     WTSeconds, HsSeconds (rounded to a whole second), WTDiff, HsDiff,
///     HsRate; the canvas is cleared and DisplayAnalysis prints.
/// A refusal leaves the canvas as it was.
AnalyzeOutcome Analyze(const Form9Entries& entries, Form9Variables& vars, core::frame::Canvas& canvas);

struct CalculateOutcome {
    std::string message;  ///< shown in an OK box when not empty
};

/// cmdCalculate_Click. In this order (tick boxes untouched):
///  1. nT and AltCount as in Analyze;
///  2. nT != AltCount: kDataMismatch, BlankAverages, stop;
///  3. AltCount < 2: stop, canvas unchanged;
///  4. a row among 0 to nT-1 without a time or an altitude:
///     kMissingDataUseAnalyze, BlankAverages, stop;
///  5. the ticked rows among 0 to AltCount-1: n, and the sums of their watch
///     times and altitudes (seconds of arc, unrounded); n = 0: stop, canvas
///     unchanged;
///  6. mean watch time to the whole second (60 s and 60 m carried, hours not
///     wrapped at 24), mean hs to 0.1' in single precision (60.0' carried);
///  7. the canvas is cleared, DisplayAverages prints, and the stored analysis
///     is printed again when its rows still hold what was analysed (it is
///     never printed after a refused Analyze, and only its own pairs).
CalculateOutcome Calculate(const Form9Entries& entries, Form9Variables& vars, core::frame::Canvas& canvas);

/// "Clea&r All"'s part of the state: BlankAverages, Analyzed = 0 and no
/// stored analysis.
void ClearAll(Form9Variables& vars, core::frame::Canvas& canvas);

/// BlankAverages: clears the canvas (the analysis too), print position at y 6000.
void BlankAverages(core::frame::Canvas& canvas);

/// DisplayAnalysis: in "Tahoma", from y 1300, one line per stored pair:
/// WTDiff "#0" at tab column 60, HsDiff "#0.0" at 73, HsRate "0.00" at 87,
/// each line a further 160 twips down, so that it stands between its rows.
void DisplayAnalysis(const Form9Variables& vars, core::frame::Canvas& canvas);

/// DisplayAverages: in "Tahoma", from y 6000, "Average WT" at tab column 12
/// and "Average hs" at 33; below them the mean watch time "12-00-30" from
/// column 13 and the mean hs "30°15.0'" with its degree sign in column 36.
void DisplayAverages(const Form9Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::noon
