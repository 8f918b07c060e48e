/*
 * Holds the general help topic as one constant string. It states what the program is for and its
 * system requirements, how windows, tool tips and inputs behave, the accuracy of its built-in
 * almanac and altitude corrections, and how displayed values are rounded. It closes with printing,
 * printer choice, and the rules for dates, times and zone descriptions. Sections run from a. to
 * i., and the system requirements use indented roman-numbered lines.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The indented lines of section b. begin with literal tab characters, which the raw literal keeps,
// so how far they are indented depends on the tab width of the widget that shows them. The
// rounding example in section g. works as follows: for N 49.51 W, Zn is 360 minus Z, giving
// 310.49, which rounds to 310. Rounding Z first to 49.5 gives 310.5, which rounds half up to 311.
// Leading zeros may be left out, so 072° 04.0' is typed as 72 and 4. A zone of -0h30m is typed
// with "-" or "-0" in the hours box.
extern const std::string_view kGeneral = R"HELP(GENERAL

a. Purpose: The results of this program are fairly accurate, but it is not meant for navigation. It is an
instructional aid for students of celestial navigation and coastal piloting: it helps a student plan sights, check the
quality of sights quickly and find the errors in hand work. It does not do the student's work. Each tool reproduces,
step by step and with the same rounding, the worksheet or the printed table that a student works with by hand, so that
a hand solution can be compared with it line by line.

b.  System requirements
	i. Operating system: a Linux desktop (X11 or Wayland) with a window manager.
	ii. Processor: any 64-bit processor that runs such a desktop; every computation of the program takes a small
	fraction of a second.
	iii. Support files: the Qt 6 run-time libraries (Core, Gui, Widgets and Print Support) and the C++ run-time
	library, as the distribution installs them; a print system such as CUPS for printing on a printer.
	iv. Disk space: the program itself and the small favourites file Favorite_Places.txt, which is kept in the
	working folder (one short line per place).
	v. Memory: about 50 MB with every window of the program loaded.
	vi. Screen: 800 x 600 pixels or more. On such a screen a panel (taskbar) at the bottom hides the bottom of the
	Sight Reduction window; hiding the panel or placing it at the side of the screen is recommended.
	vii. Fonts: metric-compatible Tahoma and MS Sans Serif faces (those of the fonts-wine package), which the
	program loads itself; Liberation Sans in place of Arial and Liberation Mono in place of Courier New (the
	fonts-liberation package); the display at 96 dpi, at which the windows are laid out.
	viii. Mouse: recommended, rarely required.
	ix. Printer: recommended. When no printer is installed, printing writes a PDF file, whose name is asked for at
	each print.

c. Windows: Most tool windows have a data-entry section and an output section, where the results appear as a work form
patterned on the course's hand forms, as tables or as diagrams. Every window can be minimized and moved, but not
maximized or resized. Windows open centred on the screen, except the meridian diagram and the vertical clearances,
which open where the desktop places them. Closing the main window leaves the program running while a tool window is
open; closing the last open window ends the program.

d. Tool Tip Text: Many data-entry items show a tool tip when the mouse pointer rests on them, with information such as
the allowed range ("Range 0 to 59.9").

e. Inputs: Entries need few keystrokes: leading zeros and trailing zero decimals may be left out, so that 072° 04.0'
is entered as 72 and 4. Values are tested as they are typed: a key that does not belong in a box is refused with a
beep, a value outside the box's range turns the box red with the message "Out of Range", obvious errors are warned of,
and an illegal value keeps the focus in its box until it is corrected.

A numeric entry left empty counts as zero, except in the Navigation Mathematics tool (which has its own rules) and in
the observed zone time of LAN (Noon Sight) and the zone time for body visibility (Sight Planner), which may not be
left empty.

Minutes boxes expect the form MM.m (up to four characters, one decimal). Other forms such as M.mm are not refused, so
care is needed. Only digits and "." (and a sign where negative values exist) are accepted in numeric entries, "."
being the decimal separator whatever the language setting of the desktop; outputs follow the user's locale.

f. Almanac: The Sight Planner, Sight Reduction & Fix and Noon Sight tools compute their own medium-precision almanac
for any instant in the years 1901 to 2099: the 57 navigational stars and Polaris, the four navigational planets
(Venus, Mars, Jupiter and Saturn), the Sun, the Moon, and 70 further stars that the planner can show as helpers.
Tables for dip, refraction and increments and corrections complete it. Its values need not agree exactly with a
printed almanac, whose own stated accuracy is about 0.1'. The differences to expect at worst, for the hourly GHA and
declination, the increments, v, d and their corrections:
	Stars: GHA of Aries, SHA and declination within 0.1'.
	Planets: GHA and declination within 0.1'; v, d and their corrections within 0.1'.
	Sun: GHA and declination within 0.1'.
	Moon: GHA and declination within 0.2'; v, d and their corrections within 0.1'.
	Increments: within 0.1'.

Notes: a star's SHA is computed for the instant of the sight, not for the middle day of the almanac's page. v and d
are computed for the hour of the sight, not averaged over three days. Venus is computed for the centre of its disk
without a phase correction, which can add up to 0.5' against almanacs that include the phase. The Sun's hourly GHA may
differ by 0.1' between the Noon Sight and the Sight Reduction & Fix tools.

The sight-reduction tool's total GHA and declination lie within 0.2' of a hand reduction from the printed almanac; the
Polaris table values within 0.1'. The Sight Planner computes altitudes and azimuths closely but rounds them to whole
degrees before it lists the bodies.

Altitude corrections: the dip agrees with the almanac's table up to a height of eye of 70.5 feet or 21.4 metres and
follows the critical table where the two parts of the dip table overlap. Refraction agrees within 0.1' at standard
temperature and pressure (50 °F and 29.83 in Hg), by the almanac's formula for the year of the sight. Planet parallax
agrees within 0.1'. A dip-short distance beyond the distance of the natural horizon switches the horizon to natural,
with a message; the dip-short distance takes at most five characters. The Sun's semi-diameter is the average of the
almanac's table when the corrections are shown as on the sight-reduction form ("SR Form"), and the value for the
actual instant when they are shown as parameters, with the irradiation correction of -1.2' for the upper limb in the
years 1954 to 1969. The Moon's horizontal parallax and its corrections agree within 0.1'.

g. Data display anomalies: Displayed values are formed as a student forms them. Rounding comes first, so that every
total equals the sum of its displayed parts. Intercept and azimuth are rounded to 0.1 nautical mile and to whole
degrees before estimated positions and fixes are computed, to match a hand plot. An angle shown in degrees and minutes
agrees with its decimal-degree form. A value is not rounded twice for two displays: the Sight Reduction & Fix tool
shows Z rounded to 0.1° but forms Zn from the unrounded Z, so that N 49.51 W shows as N 49.5 W with Zn 310, whereas
the Sight Reduction Methods tool rounds intermediate values as the hand forms do (N 49.5 W gives Zn 311).

h. Printing: The windows worth printing have a small printer button at the top right. It sends an image of the window,
title bar and border included where the desktop gives them, to the chosen printer: centred on one page, and reduced to
the printable width of the page when the window is wider. Parts of a window outside the screen are not printed. The
help window prints text instead: its printer button opens "Print Help Topics", which prints all eighteen printable
topics as one document ("All") or any one of them; the Tides and Currents topics are not printed. Text can also be
selected and copied out of the help window.

The printer is chosen with the main window's "Select Printer" button, from a drop-down list of the installed printers,
with the system's default printer preselected. The choice applies to every tool of this program and to no other
program, and lasts until the program ends.

i. Dates and times: The default date of the Sight Planner, Sight Reduction & Fix and Noon Sight tools is the system
date. Any date from 1901 to 2099 can be entered; an invalid date gives the message "Invalid date". Times are entered
in 24-hour form. Manual zone descriptions range from -13 to +12 hours, and any hour value may carry the minutes 30 or
45. A negative zone description (east longitude) is entered with "-" as the first character of the zone-hours box ("-"
or "-0" for -0h30m and -0h45m); a "+" is accepted but not needed. The DST box takes one hour of daylight saving time
into account.
)HELP";

} // namespace core::help::topics
