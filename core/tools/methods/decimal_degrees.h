#pragma once

#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

namespace core::tools::methods {

/// DecimalDegrees: the boxes as decimal degrees, step 3 of every method chain.
/// Reads the ten degree and minute texts and the three names (not the time);
/// writes only the DecimalDegrees block of `vars`, in this order:
///  - GHA = Val(deg) + Val(min) / 60, not rounded;
///  - DecCalc = RoundHalfUp(|Dec|, 5), Dec negative for "S"; DecDeg/DecMin
///    its whole degrees and unrounded minutes (a carry when they show 60.0);
///  - Ho = RoundHalfUp(deg + min / 60, 5) (minutes may be negative),
///    HoMinutes = 60 Ho, HoDeg toward zero, HoMin = |minutes|, carry;
///  - L = RoundHalfUp(deg + min / 60, 5), negative for "S"; Lo not rounded,
///    negative for "E";
///  - LHA = RoundHalfUp(GHA - Lo, 5) brought into 0 up to 360 (360 taken off
///    while it is 360 or more, then 360 added when negative: a GHA up to
///    719°59.9' with an east longitude up to 180 needs two subtractions);
///    LHADeg and LHAMin rounded to 0.1 with the carry.
/// Val reads the leading number of a text ("." as the point; empty is 0).
/// Never fails: it works on whatever the boxes hold.
void DecimalDegrees(const MethodsControls& controls, MethodsVariables& vars);

} // namespace core::tools::methods
