/*
 * Holds the maneuvering-board help topic as one text constant, which the extern declaration in
 * topic_sources.h lets other translation units read by name. The text covers three problems: the
 * CPA from two timed ranges and bearings, the CPA from both vessels' courses and speeds, and the
 * true wind from the apparent wind. Nothing here runs code; the constant is the whole content.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// extern is needed because a const variable at namespace scope otherwise has internal linkage, and
// the header's declaration would then find no definition at link time. The raw literal with
// delimiter HELP lets the quoted messages and parentheses stand unescaped; the text itself must
// not contain )HELP followed by a double quote. The stated entry rules agree with each other: a
// wind of -45 equals 315 because -45 + 360 = 315, and the range -359.9 to 359.9 lets any relative
// direction be given either way round.
extern const std::string_view kMoBoard = R"HELP(MANEUVERING BOARD (MoBoard)

a. Purpose: Three problems a navigator works on the maneuvering board. The closest point of approach (CPA) of another
vessel from two ranges and bearings taken at two times, with the direction and speed of the relative motion (DRM, SRM)
and the other vessel's course and speed; the CPA and the relative motion from both vessels' courses and speeds and one
range and bearing; and the direction and speed of the true wind from the apparent wind. Vessel 1 is your own vessel and
Vessel 2 the contact; ranges and bearings are taken from Vessel 1 to Vessel 2. A CPA of 0.00 nautical miles means
collision.

b. Operation: Choose the type of calculation (the first CPA problem at first). Switching problems clears the results
only; each problem keeps its own entries.

First CPA problem: Time1 and Time2 (hhmm, 0000 to 2359) with the bearing and the range at each; Vessel 1's course and
speed are needed only for Vessel 2's course and speed. A Time2 earlier than Time1 asks
"Is Time2 on the day after Time1?": "Yes" takes Time2 on the next day, "No" marks Time2 red for correction. The ranges
may not be zero or empty: "Ranges cannot be zero or blank."

Second CPA problem: the course and speed of each vessel, and the bearing and range of Vessel 2 from Vessel 1 at one
time.

True wind: the vessel's true course and speed, the apparent wind's speed and the direction it comes from, relative to
the bow: negative for a wind on the port side (-45 for a wind broad on the port bow, the same as 315).

Courses and bearings are entered to 0.1° from 0 to 359.9, speeds to 0.1 knot from 0 to 99.9, ranges to 0.01 nautical
mile from 0 to 99.99 (a larger range is marked "Out of Range" but used), and the apparent wind direction from -359.9 to
359.9. The bearings and courses of one problem must all be true, all magnetic or all compass. An empty box counts as
zero. Press "Calculate". Both vessels are taken to hold their course and speed. When the range is no longer closing, the
window shows "No further closure between vessels." in place of the CPA. "Clear" empties the entries of the problem shown
and the results; a box that holds an illegal value keeps the focus until it is corrected.

c. Accuracy/Resolution: The problems are worked in a plane, as on the paper board. The CPA to 0.01 nautical mile, the
time to the CPA to 0.1 minute and the time of the CPA (hhmm) to the minute; the SRM, Vessel 2's speed and the true wind
speed to 0.1 knot; the bearing at the CPA, the DRM, Vessel 2's course and the true wind direction to 0.1°.
)HELP";

} // namespace core::help::topics
