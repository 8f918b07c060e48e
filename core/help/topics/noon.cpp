/*
 * Holds the noon-sight help topic as one text constant, defined here and declared extern in
 * topic_sources.h. The text explains the time of local apparent noon, the latitude from a noon
 * sight and the longitude from the observed time. It cites General, sections f. and i., so those
 * references depend on how that topic is lettered.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The observed-time window quoted in the text follows from its own description. 113000 less 16 min
// 32 s gives 111328, and 123000 plus 14 min 27 s gives 124427. That is half a zone, 30 minutes,
// either side of 1200, widened by the largest equation of time each way. DST adds one hour to both
// ends, giving 121328 and 134427. The degree sign and other non-ASCII symbols take more than one
// byte in a multibyte encoding such as UTF-8, so size() counts bytes, not characters.
extern const std::string_view kNoon = R"HELP(NOON SIGHT

a. Purpose: This tool gives the zone time of local apparent noon (LAN) to the second, by the GHA method; the latitude
from a noon sight of the Sun; and the latitude and longitude from the observed zone time of LAN.

b. Operation: Enter the date and the DR longitude, the zone description, automatic or manual (see General, section
i.), and the DST box, then press "Get Zone Time of LAN". The time of LAN is computed for the DR longitude, and the
observed ZT of LAN receives it, for working from a known position.

The observed ZT of LAN (hhmmss) may not be left empty: the "Noon Sight" button is shown only while the box holds six
figures that are a time of day. Once the zone time of LAN has been computed, the observed time must lie between 111328
and 124427 in the zone of the DR longitude (121328 and 134427 with DST), that is within half a zone and the greatest
equation of time of noon; a time outside it turns the box red with "Out of Range".

For the latitude choose, under "At LAN (select one)", whether the Sun was to the north or to the south, or enter the
DR latitude ("DR L was"), from which the tool takes the Sun's bearing. Then enter the Sun's limb (lower by default),
the sextant altitude (0° to 140°) and the horizon, the height of eye, the index error and the temperature and
pressure, with the same options and limits as in the Sight Reduction & Fix tool; the dip-short distance also reads a
"," as the decimal point. "Noon Sight" shows the altitude and declination boxes, the latitude computation (with the
difference from the DR latitude when one was entered), a half meridian diagram ("O" the Sun, "Q" the equator, "Pn" or
"Ps" the elevated pole), and the longitude from the observed time at the bottom of the window.

The longitude is the Sun's GHA at the observed ZT of LAN. That time is best found from equal-altitude sights before
and after noon, or from a plot of a run of sights, not from the moment of the greatest altitude: a vessel's
north-south motion shifts the time of the greatest altitude. Latitude and longitude can both be found without any DR.
For the longitude alone no altitude is needed, but an "At LAN" choice must be made ("You must select a sun azimuth or
DR L at LAN.").

Any change of the data behind the time of LAN (date, longitude, zone) clears every result, so that no result of other
data is left standing.

c. Accuracy/Resolution: See General, section f., on the almanac. The time of LAN lies within one second of a hand
calculation; when the GHA difference lies exactly between two tabulated increments, the later time is taken. The
latitude lies within 0.4' and the longitude within 0.2' of a hand calculation from the printed almanac. Times are
shown to the second and angles to 0.1'.
)HELP";

} // namespace core::help::topics
