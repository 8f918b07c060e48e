#pragma once

// The assumed position of the table methods (NASR, Pub. 249, Pub. 229,
// H.O. 214): the whole-degree LHA nearest the actual one, the assumed
// longitude within 30' of the DR longitude that makes it whole, and the
// whole-degree assumed latitude. Each method rounds the typed GHA's minutes its
// own way first (NASR to whole minutes; the others keep the tenths) and hands
// them in.

#include "core/tools/methods/methods_variables.h"

#include <cstdint>

namespace core::tools::methods {

/// The assumed position and the GHA it was formed from.
struct AssumedPosition {
    std::int16_t GHADegI = 0;  ///< the GHA as the method rounded it: whole degrees
    std::int16_t GHAMinI = 0;  ///< and whole minutes (a 60 carried into the degrees)
    double GHARnd = 0;         ///< GHADegI + the method's minutes / 60
    std::int16_t AsmLoDeg = 0; ///< whole degrees of |AsmLo|
    float AsmLoMin = 0;        ///< its minutes, rounded as the method's GHA minutes
};

/// Steps 1 to 6 of the table methods, after DecimalDegrees, with the GHA in
/// whole degrees and the method's minutes (whole, or with their tenths when
/// minuteDecimals is 1):
///  1. LHA = GHA - Lo re-formed unrounded, brought into 0 up to 360;
///  2. AsmLHA = Int(LHA + 0.5) (359.5 and more give 360; when the assumed
///     longitude lies exactly 30' from the DR the one nearer the actual LHA
///     is taken, a half going to the larger);
///  3. GHARnd from the rounded GHA;
///  4. AsmLo = GHARnd - AsmLHA for a DR of zero or west, AsmLHA - GHARnd for an
///     east one; 360 taken off at 360 or more, then 360 - |AsmLo| at 180 or
///     more: the magnitude in the DR's own name, negative only across the
///     prime meridian from a DR near it;
///  5. its whole degrees and minutes (minutes rounded half up to
///     minuteDecimals places, 60 carried);
///  6. AsmL = Int(L + 0.5) (30°30' N gives 31, 30°30' S gives -30).
/// Writes LHA, AsmLHA, AsmLo and AsmL of `vars`.
AssumedPosition ChooseAssumedPosition(MethodsVariables& vars, double ghaWholeDegrees, double ghaMinutes,
                                      int minuteDecimals = 0);

} // namespace core::tools::methods
