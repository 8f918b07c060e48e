#pragma once

// The position step of the method chain: the estimated position of a
// reduction from the DR (EstimatedPosition), or the three results of a
// reduction from an assumed position (APEPNASR, KPLOPNASR, EPNASR). They print
// nothing; each method's work form prints them.
//
// A latitude of 90 degrees has no longitude: a position step whose formula
// would divide by cos 90 marks that longitude undefined instead (its value
// and parts are left at 0), and the chain reports it.

#include "core/tools/methods/methods_variables.h"

#include <cstdint>

namespace core::tools::methods {

/// Whole degrees and minutes of |x|: Deg = Int(|x|), Min = (|x| - Deg) 60 not
/// rounded, and when the minutes would print as 60.0 they become 0 and Deg
/// grows by 1.
struct SplitAngle {
    std::int16_t deg = 0;
    double min = 0;
};
SplitAngle Split(double x);

/// A longitude past 180 on the other side: when |x| > 180, (360 - |x|) with
/// the sign turned (180.3 gives -179.7; exactly 180 stays).
double FoldLongitude(double x);

/// EstimatedPosition: the DR moved by the intercept along Zn (away from the
/// body for a positive a): EPL = L - (a/60) cos ZN, EPLo = Lo + (a/60) sin ZN
/// / cos L, folded; then the parts. Reads L, Lo, a and ZN as the method left
/// them and rounds nothing itself. |L| of 90 or more leaves EPLo undefined.
void EstimatedPosition(MethodsVariables& vars);

/// AsmLo west positive: AsmLo for a DR longitude of zero or west, -AsmLo for
/// an east one.
double AsmLoSigned(const MethodsVariables& vars);

/// APEPNASR, KPLOPNASR and EPNASR in this order, for the methods that reduce
/// from an assumed position (AsmL, AsmLo, Htot, a and ZN left by the method):
///  - AP/EP: APEPL = AsmL - (a/60) cos ZN, APEPLo = AsmLoSigned + (a/60) sin
///    ZN / cos AsmL, folded, then the parts (undefined at an AsmL of 90);
///  - DR-LOP distance, in 32-bit floats as the worksheet keeps them: DLat =
///    |L - AsmL| 60, Dep = |Lo - AsmLoSigned| cos L 60 (the longitude
///    difference taken the short way round, across 180 too), their altitude
///    changes along Zn with the signs of the sides the DR lies on, HcDR =
///    60 Htot + DLatCorr + DepCorr, DRLOPDistance = Int((HcDR - Ho) 10 +
///    0.5) / 10 with Ho in signed minutes (HoDeg 60 + HoMin, or -HoMin for a
///    negative Ho);
///  - EP: the DR moved by the DR-LOP distance along Zn (undefined at an L of 90).
void AssumedPositionResults(MethodsVariables& vars);

} // namespace core::tools::methods
