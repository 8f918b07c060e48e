/*
 * Holds the sight-reduction-and-fix help topic as one text constant, defined here and declared
 * extern in topic_sources.h. The text covers the entries for a sight, the written reduction form,
 * and saving sights and choosing them for a fix. It also covers the meridian and time diagrams,
 * the latitude by Polaris, and the longitude from a meridian transit. It cites General, sections
 * f. and i. Those references therefore depend on the lettering of the General topic.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The numbers stated in the text fit together. The standard 50 °F is 10 °C, and 29.83 in Hg is
// about 1010 mb, so both defaults lie inside every listed entry range. Absolute zero, -459.67 °F
// or -273.15 °C, lies below the -40 lower bound. The refusal therefore applies only to values
// already outside the warned range. Sextant altitudes run to 140° because an apparent altitude of
// 90° or more counts as a back sight. Of the 19 sights kept, ten are listed and two to ten may be
// ticked. The string_view's size excludes the literal's terminating null character.
extern const std::string_view kSRF = R"HELP(SIGHT REDUCTION & FIX

a. Purpose: This tool reduces a sight completely, from the sextant altitude and the watch time to the intercept and
azimuth, and computes the estimated position. It establishes a fix from two or more reduced sights, finds the latitude
by the altitude of Polaris (or reduces a Polaris sight fully, like any other star), and draws the sight on the plane
of the celestial meridian.

b. Operation: The entries: the body (the Sun's lower limb by default); the DR latitude (not needed for the latitude by
Polaris) and longitude; the date; the watch time in 24-hour form (hhmmss, 000000 to 235959) with the watch error (0 to
9 minutes and 0 to 59 seconds, fast or slow); the zone description, automatic or manual (see General, section i.); the
sextant altitude hs; the horizon, natural, artificial or dip short; the height of eye (at most four characters) in
feet, inches, metres or centimetres, and for a dip-short horizon the distance to the shore line (at most five
characters, not zero) in feet, yards, meters, statute miles or nautical miles; the index error; the temperature and
pressure, standard by default (50 °F and 29.83 in Hg); and an optional sight number from 0 to 99.

The sextant altitude and the index error are entered in degrees and decimal minutes (DM.m, minutes 0 to 59.9) or in
degrees, minutes and seconds (DMS, minutes and seconds 0 to 59). Sextant altitudes range from 0° to 140°; an apparent
altitude of 90° or more is taken as a back sight. The index error takes 0 to 9 degrees and is "on the arc", "off the
arc (val.)", its value, or "off the arc (rdg.)", the sextant's reading to the right of the index mark: a reading of
2°22.3' and a value of 1°37.7' both give an index correction of +1°37.7'. A reading off the arc needs a degree figure
other than zero. The temperature is entered in °F (-40 to 130) or °C (-40 to 55) and the pressure in inches of mercury
(28 to 32) or millibars (950 to 1100); a value outside these ranges is warned of with "Out of Range" and used as
entered, except a temperature at or below absolute zero, which is refused. With an artificial horizon the tool halves
the sextant altitude and applies no dip. The DR latitude must be less than 90°.

"Reduce Sight" fills the written form, worked by the law of cosines on a form patterned on the course's
sight-reduction form. The altitude box shows the corrections from hs to Ho either as the form's lines ("SR Form":
main, additional and the rest) or as the parameters themselves (refraction, parallax and semi-diameter) to three
decimals.

"Save for Fix" keeps the reduced sight as it was reduced; up to 19 sights are kept. "Establish Fix" lists the ten most
recent saved sights, and the fix comes from the sights the user ticks, two to ten. The fix is given for the zone time
of the latest chosen sight, through that sight's DR: sights taken at different times make a running fix, since each
sight was reduced from the DR of its own time. The distance and bearing from the DR to the fix are shown. Choosing
suitable sights (good cuts, reasonable intercepts) is the user's task: sights with unacceptable cuts or very large
intercepts give "Fix cannot be established."

"Meridian Diagram" draws the sight on the plane of the celestial meridian, with its great circles as ellipses (the
default) or as circles: circles are solid for a body to the west of the meridian and dashed for one to the east, and
the body lies where its parallels of altitude and of declination cross. The time diagram is drawn beside the form with
its usual symbols; holding down the "EqT" button shows the other Sun and the equation of time.

For the latitude by Polaris choose Polaris and "Latitude by altitude of Polaris"; the approximate latitude for the
table's corrections is taken from the DR latitude when one is entered, otherwise from Ho, and the difference from the
DR latitude is shown. "Full reduction of Polaris sight" reduces Polaris like any other star.

The longitude from an observed meridian transit of any body: the GHA of the body at the observed time is the longitude
(west when below 180°; 360° less the GHA gives the east longitude).

c. Accuracy/Resolution: See General, section f., on the almanac. The reduction is good enough as a gross check of a
hand reduction, not as its replacement. The intercept typically lies within 0.2 nautical mile of a hand reduction; it
is shown to 0.1 nautical mile and the azimuth Zn to whole degrees (Z to 0.1°). Azimuths of bodies near the zenith are
unreliable. The Moon's corrections shown as form lines and as parameters can differ by up to 0.3' (0.5' for a lower
limb near 90°). For a sight on the whole hour the tool still shows and applies its v and d corrections, so that a Moon
sight's total GHA can differ from the hourly value by 0.1' or 0.2'. Angles are shown to 0.1'. The estimated position
lies within 0.1' of a careful plot. A fix computed from the DRs differs from one plotted from assumed positions. The
equation of time lies within two seconds.
)HELP";

} // namespace core::help::topics
