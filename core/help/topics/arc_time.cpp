/*
 * Defines the arcs-and-times converters topic text. HelpSource hands it out unchanged, with LF
 * line ends, and HelpText turns them into CR LF for the help box. The text is matched to its
 * button only through the "ArcTime" key in the topic tables.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// A raw literal, so the quotes, apostrophes and line breaks stay as written. Its first line must
// equal the topic's title in kTopics. Its characters, the degree sign included, must also exist in
// Windows-1252, as HelpText promises.
extern const std::string_view kArcTime = R"HELP(ARCS AND TIMES CONVERTERS

a. Purpose: Two converters side by side, in place of the almanac's conversion table and the hand arithmetic of time. The
left half turns an arc into time (15° of arc to the hour, so 1° is 4 minutes of time and 1' is 4 seconds) or a time into
arc. The right half turns local mean time (LMT) into zone time (ZT) at a given longitude, or ZT into LMT, and shows the
zone meridian (ZM) that the conversion used.

b. Operation: Choose "Arc to Time" (the default) or "Time to Arc" under the left "Convert", and "LMT to ZT" (the
default) or "ZT to LMT" under the right one. An arc is entered in degrees (0 to 359) and minutes (0 to 59.9), so up to
359°59.9'; a time as six digits hhmmss, 000000 to 235959 (up to 23h59m59s). For LMT and ZT enter the longitude in
degrees (0 to 180) and minutes (0 to 59.9) with W or E (W by default) and the time to be converted, then press
"Convert". Both halves are converted together and shown below the line. A half whose entries are all empty is not shown:
here empty entries are not taken as zeros (an empty box beside a filled one does count as zero). The ZT or LMT is shown
with its zone meridian, the multiple of 15° nearest the longitude (7°30.0' W takes 15° W).

Choosing "Arc to Time" or "Time to Arc" clears the results and starts the chosen conversion with empty boxes. Switching
between "LMT to ZT" and "ZT to LMT" clears the results but keeps the entries, so the same values can be converted the
other way at once. A value beyond its range turns its box red with "Out of Range", and the box cannot be left until it
is corrected.

c. Accuracy/Resolution: Arc to 0.1', time to the second. Arc to time is exact before it is rounded to the nearest second
(0.1' of arc is 0.4 seconds of time), so 359°59.9' shows as 24h00m00s. A time in whole seconds is an arc in steps of
0.25', rounded half up to 0.1' (1 second shows as 0°00.3'). LMT and ZT to the nearest second; a result past midnight is
brought back into the day.
)HELP";

} // namespace core::help::topics
