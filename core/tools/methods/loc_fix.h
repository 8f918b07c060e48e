#pragma once

// Saved law-of-cosines sights and their fix ("Establish LoC Fix", Form11).
// The methods workbench keeps the ten most recent saved sights for the whole
// run (an eleventh save drops the oldest); "Establish Fix" lists them on the
// fix window with a tick box each, and "Calculate Fix" works the
// least-squares fix of the ticked ones about the DR of one reference sight.
// Sights taken from a moving vessel carry watch times and the fix is referred
// to the DR of the latest; sights without times count as taken from one place.
//
// The store, the least-squares fix and the printing of its result are those
// of the Sight Reduction window's fix (core/tools/sight_reduction), with the
// parts where this fix differs: its saved record, its list columns, its
// reference sight and the wording of its result.

#include "core/frame/canvas.h"
#include "core/tools/sight_reduction/fix.h"
#include "core/tools/sight_reduction/saved_sights.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::methods {

namespace sr = core::tools::sight_reduction;

/// One saved law-of-cosines sight: the numbers of the reduction and the
/// texts of the boxes it was reduced from.
struct SavedLoCSight {
    std::string TimeHH;     ///< the first two characters of the time box (empty when it is empty)
    std::string TimeMM;     ///< its characters 3 and 4
    double a = 0;           ///< intercept, nautical miles, rounded half away from zero to 0.1 (positive away)
    std::string TA;         ///< "A", "T" or " " for an intercept of 0
    double Zn = 0;          ///< whole degrees
    double L = 0;           ///< DR latitude, north positive
    std::string LDegText, LMinText, LName;
    double Lo = 0;          ///< DR longitude, west positive
    std::string LoDegText, LoMinText, LoName;
};

/// What the fix takes of a saved sight (FixData1 ... FixData10).
struct LoCFixEntry {
    double Zn = 0;
    double a = 0;
    double L = 0;
    double Lo = 0;
    std::string TimeHH, TimeMM;
};

/// The workbench's store: the ten most recent sights; SaveCount counts every
/// save since the window object was created.
using LoCSightStore = sr::SightStore<SavedLoCSight>;
inline constexpr std::size_t kLoCStoreCapacity = 10;
LoCSightStore MakeLoCSightStore();

/// The reduction a save stores: the numbers of the last completed
/// law-of-cosines chain.
struct LoCReduction {
    double a = 0;   ///< intercept as the chain left it (0.1)
    double ZN = 0;  ///< whole degrees
    double L = 0;
    double Lo = 0;
};

/// The DR and time texts of the boxes a reduction was made from, as a save
/// lists them.
struct LoCSaveTexts {
    std::string txtTime, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo;
};

/// "Save for Fix": appends one sight (the oldest leaves when ten are kept).
/// Never refused; "Establish Fix" is offered from the second save on.
sr::SaveOutcome SaveLoCSight(LoCSightStore& store, const LoCReduction& reduction, const LoCSaveTexts& texts);

/// What "Establish Fix" hands to the fix window: the listed rows as they
/// stood then and their entries FixData1 ... FixData10. The window lists
/// exactly the sights its ticks choose from, so a save made while it is open
/// shows at the next "Establish Fix".
struct LoCFixList {
    std::vector<SavedLoCSight> rows;                          ///< oldest first, at most ten
    std::array<LoCFixEntry, sr::kFixEntryCount> FixData{};    ///< entry K for row K; empty beyond the rows
    int saveCount = 0;                                        ///< SaveCount at that moment
};

/// FixData: the list of the store as it is now.
LoCFixList FixData(const LoCSightStore& store);

/// The messages of "Calculate Fix".
inline constexpr std::string_view kDoNotMixTimes = "Do not mix sights having times with sights not having times.";

/// WriteFixScreen: clears the canvas and prints one row per listed sight from
/// y 1000, each followed by an empty line (the window's font gives the
/// columns): |a| "0.0" and T/A at column 13, Zn "000"° at 26, the DR
/// latitude from its texts with its degree sign in column 38 and the
/// longitude with its degree sign in column 55, the time "hhmm" at 68
/// (nothing for a sight without a time).
void WriteLoCFixScreen(std::span<const SavedLoCSight> rows, core::frame::Canvas& canvas);

/// What "Calculate Fix" did.
struct LoCFixOutcome {
    sr::FixResult result;     ///< TooFewSights when refused by a message
    std::string message;      ///< kSelectTwoSights or kDoNotMixTimes, else empty
    bool timed = false;       ///< the ticked sights carry times
    std::string timeText;     ///< the reference sight's time "hhmm" when timed
};

/// "Calculate Fix" (LeastSquaresFix): reprints the list, then takes the
/// ticked entries (ticked[0] for Check1) in list order; fewer than two:
/// kSelectTwoSights; some with and some without a time: kDoNotMixTimes. The
/// reference is the sight with the greatest time hhmm (the first of equal
/// ones) when all are timed, else the last ticked one. Then the shared
/// least-squares fix, printed from y 5500: "Fix at Time = hhmm" when timed,
/// an empty line, the fix, and "Fix is ... nautical miles from DR"; the
/// failure lines from y 5500.
LoCFixOutcome LoCLeastSquaresFix(const LoCFixList& list, const std::array<bool, sr::kFixEntryCount>& ticked,
                                 core::frame::Canvas& canvas);

} // namespace core::tools::methods
