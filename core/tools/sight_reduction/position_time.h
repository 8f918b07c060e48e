#pragma once

#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

namespace core::tools::sight_reduction {

/// LatLong: the DR position from its boxes. Writes LMinNormalized and
/// LoMinNormalized (the minutes texts with "," read as ".", so "12,5" is 12.5),
/// Lat (north positive) and Lo (west positive). Nothing is rounded or
/// range-checked; an empty box reads 0.
void LatLong(const Form1Controls& controls, Form1Variables& vars);

/// ZoneTime: the zone time of the sight from the watch time "hhmmss" and the
/// watch error (negative when fast). Writes WTSeconds, WESeconds,
/// ZTSeconds = WT + WE (not folded, so that a watch error across midnight
/// moves the date), ZTDaySeconds (folded into one day) and ZTh, ZTm, ZTs.
void ZoneTime(const Form1Controls& controls, Form1Variables& vars);

/// The date and zone entries that Greenwich reads, copied into the almanac's
/// control record.
void CopyDateControls(const Form1Controls& controls, Form1Variables& vars);

} // namespace core::tools::sight_reduction
