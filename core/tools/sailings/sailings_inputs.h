#pragma once

// The inputs of "The Sailings": reading the position boxes (LatLong), the CLS
// SAPS mid-latitude check (TestML), the run time and run distance
// (RunDistance), and the rules of the boxes that depend on the window's other
// controls (latitude limits by sailing, the run-data locks, the minutes of
// the run time, the CLS mid-latitude).

#include "core/frame/canvas.h"
#include "core/frame/field_rules.h"
#include "core/tools/sailings/form12_state.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace core::tools::sailings {

/// LatLong: L1, Lo1, L2, Lo2 from the boxes (degrees + minutes / 60, "S" and
/// "E" negative; empty boxes read 0), CLSError reset to 0; then, with the CLS
/// mid-latitude in use in Mid-Latitude sailing:
///  - Course and Distance or Set and Drift with |L1 - L2| > 1:
///    kCLSLatitudeDifference, CLSError = -1, stop;
///  - else the same problems with |Lo1 - Lo2| > 1 (the plain difference, not
///    reduced across the 180th meridian): kCLSLongitudeDifference, CLSError =
///    -1, stop;
///  - else CLSMidLat from txtMLDeg, cboMLmin (tens of minutes) and cboML, and
///    TestML.
/// Last (unless stopped) the prior fix PriorFixL, PriorFixLo.
void LatLong(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas);

/// TestML: the CLS mid-latitude must lie within 0.5 deg of L1, and of L2
/// outside the destination problem (whose L2 is computed later); exactly 0.5
/// passes. Otherwise kUnacceptableMidLatitude, the canvas cleared, CLSError = -1.
void TestML(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas);

/// RunDistance: RunTime = Time2 - Time1 (minutes of the day, "hhmm"), with
/// RunHours and RunMinutes; a negative run time is refused
/// (kTime1LaterThanTime2, false). A run time of 0 is taken from the hours and
/// minutes boxes instead (RunHours and RunMinutes stay 0). With
/// withDistance (the destination problem): Log1 above Log2 is refused
/// (kLog1GreaterThanLog2, false); Dist = Log2 - Log1, or the typed distance
/// when both log boxes are empty, or, when that is 0, speed x run time.
bool RunDistance(const Form12Controls& c, Form12Variables& v, bool withDistance, Messages& messages);

// ---- Box rules that depend on other controls ----------------------------------

/// The largest whole degrees of latitude a sailing takes: 84 Mid-Latitude,
/// 89 Mercator and Accurate Rhumb Line, 90 Great Circle.
int LatitudeLimit(Sailing sailing);

/// The rules of txtL1Deg and txtL2Deg in a sailing: whole degrees up to the
/// limit; in Great Circle a degrees field whose minutes lock at 90 (90 with
/// minutes is out of range).
core::frame::FieldSpec LatitudeDegreesSpec(Sailing sailing);

/// What a latitude degrees box does to its minutes box after its own check.
struct MinutesBoxState {
    bool enabled = true;
    core::frame::BoxColour colour = core::frame::BoxColour::Keep;
};
/// Rhumb-line sailings: always enabled, the normal colour while the degrees
/// are within the limit (84 deg 59.9' is a valid latitude there). Great
/// Circle: at exactly 90 disabled and greyed, else enabled and normal.
MinutesBoxState LatitudeMinutesState(Sailing sailing, std::string_view degreesText);

/// A typed latitude beyond the sailing's limit, which a change of sailing can
/// leave in a box (marked, but not held there): its degrees box's name
/// ("txtL1Deg", "txtL2Deg"), else nullopt. Rhumb-line sailings: degrees above
/// 84 or 89; Great Circle: above 90, or 90 with minutes. withL2: the L2 row is
/// in use.
std::optional<std::string_view> LatitudeBeyondLimit(const Form12Controls& c, bool withL2);

/// The boxes of the run-data group.
enum class RunBox { Dist, Log1, Log2, Speed, Time1, Time2, Timeh, Timem };
inline constexpr std::size_t kRunBoxCount = 8;

/// The texts of the run-data boxes, indexed by RunBox.
using RunTexts = std::array<std::string_view, kRunBoxCount>;

/// One lock step: grey (disabled, greyed) or free (enabled, normal colour).
struct RunLock {
    RunBox box;
    bool grey;
};

/// The locks a change of one run-data box applies, in order, before the box
/// checks its own range: each source of the run distance (logs; the typed
/// distance; speed with a run time from the clock times or from hours and
/// minutes) greys the sources that no longer apply while it is filled.
std::vector<RunLock> RunDataLocks(RunBox changed, const RunTexts& texts);

/// The rules of txtTimem: minutes up to 59 when the hours box holds a value
/// other than 0, else up to 999; marked only, never held.
core::frame::FieldSpec RunMinutesSpec(std::string_view hoursText);

/// txtTimem's rule for the hours box: above 59 minutes txtTimeh is disabled
/// and greyed, else enabled with the normal colour. True: enabled.
bool RunHoursEnabled(std::string_view minutesText);

/// txtMLDeg's rule for the minutes list: enabled while the degrees are 54 or
/// below; painted red with the degrees box above 55.
struct MidLatitudeMinutesState {
    bool enabled = true;
    bool red = false;
};
MidLatitudeMinutesState MidLatitudeMinutes(std::string_view degreesText);

} // namespace core::tools::sailings
