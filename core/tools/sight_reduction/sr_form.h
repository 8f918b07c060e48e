#pragma once

// The written sight-reduction form of the sight just reduced, and the
// law-of-cosines block below it, printed on Form1's canvas as a student
// writes them on the paper form: fixed-pitch character cells, tab columns,
// numbers right-aligned by their plain width and every quantity at the
// rounding of the paper form, so that each total can be checked against the
// lines above it.
//
// Both writers only print; the reduction (ReduceSight, or the Polaris
// latitude road) has computed every value before. The window calls DisplaySR
// and then DisplayLOC (or the Polaris block) and replays the canvas.

#include "core/frame/canvas.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

namespace core::tools::sight_reduction {

/// The canvas heights, twips: where the form starts (its heading row) and
/// where the block after it starts (the rule that ends the form).
inline constexpr double kSRFormTopTwips = 2500;
inline constexpr double kBelowSRFormTopTwips = 6460;

/// The written form's one effect on the window besides the canvas.
struct SRFormEffects {
    bool cmdEqTVisible = true;  ///< false on the Polaris latitude road (no Sun to compare)
};

/// The Polaris latitude road: Polaris with "Latitude by altitude of Polaris".
bool PolarisLatitudeRoad(const Form1Controls& controls, const Form1Variables& vars);

/// DisplaySR: the written form, rows R0 to R18 of three blocks side by side,
/// "TIME" (columns 1-23), "SIGHT DATA" (35-57) and "ALTITUDE" (60-92).
///
/// Puts the canvas back into twips (the time diagram of the last sight left a
/// scale of its own), sets the font name "Courier New" (the size stays the
/// window's; the blocks printed after the form inherit it), clears the canvas
/// and prints from y = kSRFormTopTwips. controls.optHoSRForm chooses the
/// ALTITUDE presentation: "SR Form" (main, additional, upper-limb 30.0',
/// additional refraction) or "Parameters" (refraction, parallax,
/// semi-diameter, augmentation or irradiation). Texts of the entry boxes and
/// lists are printed as typed; numbers by their display patterns (rounded
/// half away from zero), degrees right-aligned so that the degree signs of a
/// block share one column.
///
/// Last, rewrites vars.TotDE from the degrees and minutes printed on the
/// "Dec" line, Sgn(TotDE) (TotDEDeg + TotDEMin / 60), so that DisplayLOC and
/// the meridian diagram use the declination at the printed 0.1' (a star's
/// TotDE was its unrounded declination of the instant). Nothing else in vars
/// changes.
SRFormEffects DisplaySR(const Form1Controls& controls, Form1Variables& vars, core::frame::Canvas& canvas);

/// DisplayLOC: the law-of-cosines block, ten lines from y =
/// kBelowSRFormTopTwips: LHA, latitude and declination in degrees and minutes
/// and as the decimal degrees fed to the formulas, the two formulas with Hc
/// (to 0.00001 deg) and Z (to 0.1 deg, named by the DR latitude's letter and
/// W or E), Hc and Ho, the intercept with "Toward" or "Away" and Zn, and the
/// estimated position. Expects DisplaySR to have run just before (cleared
/// canvas, "Courier New", TotDE rewritten); does not clear the canvas.
/// Draws the time diagram last.
void DisplayLOC(const Form1Controls& controls, const Form1Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::sight_reduction
