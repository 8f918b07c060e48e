/*
 * Holds the help for the navigation-mathematics tool as one constant string. It covers three aids:
 * single or double table interpolation, conversion of sexagesimal angles and times to decimals,
 * and addition or subtraction of two angles. The text fixes the layout of the R, C and K boxes,
 * the messages shown, and how each result is rounded.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// By the layout the text gives, K1 sits at R1 and C1, K3 at R1 and C3, K2 at R3 and C1, and K4 at
// R3 and C3. Interpolating along a row with C1 10, C2 12, C3 20, K1 5 and K3 10 gives 5 + (2/10) ×
// 5 = 6. The angle sum 350° + 20° = 370° is brought into range as 10°00.0'. A value of 10°59.96'
// rounds its minutes to 60.0', which the text says is shown as 10°60.0' and not carried into the
// degrees. The converter's largest time, 995959, is 99h59m59s.
extern const std::string_view kInterpolate = R"HELP(NAVIGATION MATHEMATICS

a. Purpose: Three small aids for the arithmetic of the printed tables: single or double linear interpolation in a table;
the conversion of an angle in degrees and minutes (or degrees, minutes and seconds) to decimal degrees and of a time in
hours, minutes and seconds to decimal hours; and the addition and subtraction of two angles in degrees and minutes.

b. Operation: Interpolation. The row arguments of the table are R1, R2 and R3 and its column arguments C1, C2 and C3: R2
and C2 are the values you want, R1 and R3, C1 and C3 the tabulated arguments on either side of them. K1 to K4 are the
tabulated values where those rows and columns cross: K1 at R1 and C1, K3 at R1 and C3, K2 at R3 and C1, K4 at R3 and C3.
For double interpolation fill in C1, C2, C3, R1, R2, R3, K1, K2, K3 and K4. For single interpolation along a row fill in
C1, C2, C3, K1 and K3; down a column fill in R1, R2, R3, K1 and K2. The K boxes that are filled decide the kind of
interpolation, so the K boxes not needed must be left empty. K values may be negative (type the "-" first); R and C
values may not. Do not mix units within a table (degrees with minutes, hours with minutes): convert them first, or
subtract one constant from every value and add it back to the result. Trailing decimal zeros need not be typed and are
not shown.

Press "Interpolate": the results appear in the shaded, unlabeled boxes between the values they come from, the answer of
a double interpolation in the centre. The messages: "Not enough data." when K1 is empty, when K2 and K3 are both empty,
or when an argument the interpolation needs is missing; "Check for incorrect C value(s)." or
"Check for incorrect R value(s)." when C2 or R2 does not lie strictly between its neighbours, or the two neighbours are
equal; "Check for incorrect K value(s)." when, in a double interpolation, the two rows or the two columns of K values
run in opposite directions. After a message no result is shown. "Clear" empties every box of the interpolation.

Sexagesimal-to-decimal converter. Choose the angle format: "DM.m" (degrees and decimal minutes, the default) or "DMS"
(degrees, minutes and seconds); changing the format empties the minutes and seconds. The angle takes up to 999 degrees
and up to 59.9 minutes, or up to 59 minutes and 59 seconds in the DMS format, so at most 999°59.9'. The time is typed as
six digits hhmmss, from 000000 to 995959 (99h59m59s); minutes or seconds above 59 are out of range. "Convert" shows the
angle in decimal degrees and the time in decimal hours and in hours and decimal minutes; an empty box counts as zero.
The converter's "Clear" empties its boxes and its results.

Angle addition and subtraction. Enter two angles, each of up to 999 degrees and up to 59.9 minutes, and choose "+" (the
default) or "-". The result is shown as soon as anything changes; there is no button to press. An empty box counts as
zero. Its "Clear" empties the four boxes and the result.

c. Accuracy/Resolution: The tool does not follow the older hand rule of carrying one extra decimal in the intermediate
interpolations. Every result is rounded half up to at most five decimals, and the rounded intermediate values are used
onwards (the centre value comes from the two rounded values of the middle row), so the order of interpolation does not
change the answer, and all four intermediate values are shown. Results are shown with at most seven significant digits.
The converter's decimal degrees, hours and minutes are rounded to at most five decimals. Angle sums and differences are
brought into the range 0° to 359°59.9' and shown to 0.1'; minutes that round to 60.0' are shown as 60.0' and not carried
into the degrees.
)HELP";

} // namespace core::help::topics
