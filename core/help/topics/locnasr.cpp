/*
 * Holds the help for reducing one sight by eight methods from almanac values that the user types
 * in. The text covers the entry ranges and the limits on Ho that disable each method's button. It
 * explains how the assumed position, AP/EP, EP and DR-LOP distance relate, and the options of each
 * method. It ends with saving law-of-cosines sights for a least-squares fix and the per-method
 * accuracy of the work forms.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// In the assumed-position rule as stated, a DR longitude of 70°20' W with a GHA of 145°43.2' gives
// an assumed longitude of 70°43.2' W. The LHA is GHA minus west longitude, here 75°, a whole
// degree, and 70°43.2' W lies 23.2' from the DR, within 30'. The Ho limits quoted are these: the
// law of cosines is disabled above 88°00', NASR above 75°00', and Pub. 229 from 86°00'. For H.O.
// 208 an assumed LHA of 0° or 180° is refused. At most ten saved sights are kept, and at least two
// must be ticked for a fix.
extern const std::string_view kLoCNASR = R"HELP(SIGHT REDUCTION METHODS & FIX

a. Purpose: Reduce one sight from almanac values that you take from the printed almanac yourself (not from the program's
own almanac) by any of eight methods: the law of cosines, the almanac's concise sight reduction tables (NASR), Pub. 249
(Vols. 2 and 3), Pub. 229, H.O. 211 (with Sadler's technique), H.O. 214, H.O. 208 and the S-Table. Each method prints
its work form, patterned on the course's hand form for that method and filled in as a student fills it in, so that a
hand reduction can be checked line by line. Every method gives the intercept, the azimuth and an estimated position
(EP); the methods that work from an assumed position (NASR, Pub. 249, Pub. 229, H.O. 214 and H.O. 208) also give the EP
from the assumed position (AP/EP) and the distance from the DR to the line of position (DR-LOP distance). Sights reduced
by the law of cosines can be saved and crossed into a fix.

b. Operation: Enter the GHA (degrees 0 to 719, minutes 0 to 59.9), the declination (degrees 0 to 90, minutes 0 to 59.9,
N or S), the observed altitude Ho (degrees 0 to 90, minutes -59.9 to 59.9), the DR latitude (degrees 0 to 90, N or S)
and the DR longitude (degrees 0 to 180, W or E); N, N and W are the defaults. To work from the LHA instead of the GHA,
enter the LHA in the GHA boxes and set the DR longitude to zero or leave it empty; a noon sight is entered with LHA
zero. A negative Ho (a body just below the horizon, down to -59.9') is typed in the minutes box with a leading "-",
which empties and disables the degrees box. Ho degrees above 88 are not wrong as such: above 88 the box turns red with
"Out of Range" as a warning, but the sight can still be reduced by the methods whose tables reach that high. An empty
box counts as zero. The time (hhmm, 0000 to 2359) is needed only for a fix from a moving vessel.

Then press a method's button. A button is disabled while Ho lies beyond what its method allows: the law of cosines above
88°00', NASR above 75°00', Pub. 229 from 86°00'. The tool reduces any other entry the boxes accept, also beyond the
range of the printed tables (Pub. 249 covers declinations up to 29°), so compare such results with care. A method's
options are shown with its work form; changing one reduces the sight again at once. The options keep their choices
through method changes and both clear buttons while the window stays open.

The assumed position: the assumed latitude is the whole degree nearest the DR latitude, the assumed longitude the one
within 30' of the DR longitude that makes the LHA a whole degree; when two lie exactly 30' from the DR, the one whose
LHA is nearer the actual LHA is taken. The AP/EP is the end of the intercept drawn from the assumed position along the
azimuth; the EP is the point of the line of position nearest the DR, at the DR-LOP distance from it. Both lie on the
line of position, but they differ because the assumed position is not the DR.

NASR: "Pre-1999/post-2004  Almanac " (the default) or "1999-2004 Almanac" chooses the auxiliary table of those almanacs;
the two differ in a few cells.

Pub. 229: the double-second-difference (DSD) correction is used only when it exceeds 0.25', unless "Always use DSD" is
ticked (not ticked by default).

H.O. 211: the "Compact" tables (the default, whole minutes) or the "Original" ones (half minutes). Without
interpolation, the meridian angle t and the declination must be at least 0.5' (Compact) or 0.3' (Original); a message
says so and nothing is reduced. Where K lies between 82° and 98°, the tables' weak zone, the tool takes the second B
value, says so on the work form and offers "Use Sadler Technique"; ticking it reduces the sight by Sadler's technique.
Pressing "H.O. 211" or changing the version removes the tick.

H.O. 214, "Solution using": delta d alone, from the assumed position (the default); delta d and delta t, from the
assumed latitude and the DR longitude; or delta d, delta t and delta L, from the DR itself, without AP/EP.

H.O. 208: the assumed LHA, to the nearest whole degree, may not be 0° or 180°: "For H.O. 208, LHA (GHA - LoW, GHA + LoE)
to nearest whole degree cannot be 0º or 180º."

S-Table: the "Pepperday" version (the default) or the "Farley" one, which has its own names and signs of latitude and
declination and its own sign of an east LHA.

"Clear All" empties every box; "Clear except DR" keeps the DR latitude and longitude. "Meridian Diagram" draws the last
reduced sight on the plane of the celestial meridian, as in the Sight Reduction & Fix tool.

The fix: after a law-of-cosines reduction "Save for Fix" appears; the ten most recent saved sights are kept. From the
second saved sight on, "Establish Fix" opens the "Establish LoC Fix" window, which lists them with a tick box each; tick
two or more and press "Calculate Fix" for the least-squares fix and its distance from the DR (fewer give "You must
select at least two sights."). Only law-of-cosines sights can be saved. Times serve only to put the sights in order (the
fix is for the time of the latest one); times across midnight are not allowed for, and sights with and without times
cannot be mixed: "Do not mix sights having times with sights not having times."

c. Accuracy/Resolution: The work forms reproduce the values of the hand forms exactly, each table value rounded as its
table prints it, apart from the cases below. The law of cosines rounds the latitude, LHA and declination to five
decimals of a degree before it computes; Hc and the intercept to 0.1', Z to 0.1°; Zn is shown to whole degrees for every
method. Pub. 229's interpolations are computed, and can differ from the interpolation table by 0.1'. H.O. 211's
tabulated values are rounded as in the tables. H.O. 214's delta t can differ from the table by 0.01; H.O. 208's A, B, C
and D by one unit (at most 0.2' in the intercept). The S-Table values lie within 0.001 of the printed ones. Positions to
0.1', the DR-LOP distance to 0.1 nautical mile.
)HELP";

} // namespace core::help::topics
