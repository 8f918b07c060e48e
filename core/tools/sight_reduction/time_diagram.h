#pragma once

// The time diagram that completes the written sight-reduction form: the
// celestial equator seen from above the pole, with the radii of the observer's
// meridian (M, and m its lower branch), the Greenwich meridian (G, g), the
// first point of Aries (V, star sights), the body and the mean sun (O) or,
// for a Sun sight, the apparent sun (o). Hour angles run westward and are laid
// off counterclockwise; the observer's upper meridian points straight up.
//
// While the window's "EqT" button is held, the "other" sun joins the diagram
// (the apparent sun beside any body but the Sun, the mean sun beside the Sun)
// with the equation of time of the instant, apparent minus mean.
//
// Vocabulary, once: GHA Greenwich hour angle, LHA local hour angle, GAST
// Greenwich apparent sidereal time (the GHA of Aries), UT universal time, Lo
// longitude (west positive), EqT equation of time.

#include "core/almanac/almanac_state.h"
#include "core/frame/canvas.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core::tools::sight_reduction {

/// What the diagram reads of the last reduction.
struct TimeDiagramInput {
    int Body = 0;                ///< BodyCode: 0-57 stars, 58-61 planets, 62-63 Moon, 64-65 Sun
    double Lo = 0;               ///< DR longitude, degrees, west positive
    double LHA = 0;              ///< the body's local hour angle, degrees
    double GAST = 0;             ///< GHA of Aries at the instant, degrees (read for stars only)
    std::int32_t UTSeconds = 0;  ///< UT of the instant, seconds, not folded into one day
};

/// The diagram's quantities as the reduction left them in its almanac record.
TimeDiagramInput TimeDiagramInputFrom(const core::almanac::AlmanacState& reduced);

/// The diagram's user scale on the Sight Reduction window's canvas (client
/// area 10110 by 8520 twips): corners top left and bottom right, so that one
/// unit is one twip, y grows upwards and the centre lies 4805 twips from the
/// left edge and 4510 from the top.
inline constexpr double kTimeDiagramLeft = -4805;
inline constexpr double kTimeDiagramTop = 4510;
inline constexpr double kTimeDiagramRight = 5305;
inline constexpr double kTimeDiagramBottom = -4010;

/// Draws the diagram on the canvas of the Sight Reduction window after the
/// law-of-cosines block. Sets the diagram's scale (left in force for the EqT
/// press; the next reduction resets it), draws in the canvas's current
/// colour, font and one-pixel width. The labels "M" and "m" are the window's
/// label controls lblM and lblSmallm, which it shows after this call; every
/// other label is printed in the current font, top left at 850 units out along
/// its radius and 100 up. Reads only the input: no almanac procedure runs, and
/// the reduction's LHA, TotGHA, SHA and GAST stay as they are. A canvas
/// without a client area draws nothing.
void DisplayTimeDiagram(const TimeDiagramInput& input, core::frame::Canvas& canvas);

/// The equation of time, apparent minus mean, in whole seconds of time
/// (positive when the apparent sun's GHA exceeds the mean sun's).
struct EquationOfTime {
    std::int32_t seconds = 0;
    std::string text;  ///< as printed: "(+)06m25s", "(-)01m01s", "   00m00s"
};

/// The equation of time from the apparent sun's GHA at the instant (TotGHA,
/// degrees, as HourAngles rounds its parts) and UT of the instant in seconds
/// (not folded into one day): 240 TotGHA - UTSeconds, rounded to the second
/// and folded by half days until within 17 minutes. The fold stops at any
/// value after one more step, so nonsense input ends too. nullopt when TotGHA
/// is not finite.
std::optional<EquationOfTime> EquationOfTimeFrom(double totGHADeg, std::int32_t utSeconds);

/// The printed form of an equation of time: the sign mark "(+)", "(-)" or
/// three blanks for zero, whole minutes "00", "m", seconds "00", "s".
std::string EquationOfTimeText(std::int32_t seconds);

/// What a press of "EqT" added.
struct EqTPressResult {
    EquationOfTime equation;
    double otherSunAngleDeg = 0;  ///< the other sun's radius, degrees counterclockwise from +x
    bool meanSun = false;         ///< true: the mean sun "O" (Sun sight); false: the apparent sun "o"
};

/// The press of "EqT": on the diagram the last reduction drew, adds the other
/// sun's radius with its label and prints the equation of time with its top
/// left 1300 units left of and 800 below the centre. The Sun is placed at the
/// instant of the sight (Sun and HourAngles at TSight and the instant's Julian
/// day, with the nutation and obliquity the reduction left) in a copy of the
/// almanac record: the reduction's own results are not touched, so a release
/// whose reduction is refused leaves them belonging to the sight. When the
/// canvas holds no diagram (its scale is not the diagram's: nothing reduced
/// yet, or a latitude by Polaris) nothing is drawn and nullopt returned.
std::optional<EqTPressResult> EqTPress(const core::almanac::AlmanacState& reduced, core::frame::Canvas& canvas);

} // namespace core::tools::sight_reduction
