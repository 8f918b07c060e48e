/*
 * Holds the sight-planner help topic as one text constant, defined here and declared extern in
 * topic_sources.h. The text covers twilight and Sun and Moon times, the list and sky views of the
 * visible bodies, the Sun-Moon fix search and the star-finder data. It cites General, sections f.
 * and i. If those sections of the General topic are relettered, these references no longer point
 * at the right text.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// std::string_view's constructor from a literal is constexpr, so this const variable is
// constant-initialized. Code in another translation unit that reads kPlan during its own static
// initialization therefore sees the full text, whatever the order of initialization. The azimuth
// range is taken clockwise, so 300 to 60 spans 60° up to 360 and 60° beyond it, 120° in all,
// through north. With a five-minute search step over whole-minute times, up to four minutes at
// each end of a true fix interval can fall between two samples. That is why the text says its
// times can lie up to four minutes inside the true interval.
extern const std::string_view kPlan = R"HELP(SIGHT PLANNER

a. Purpose: The Sight Planner is a twilight calculator and star finder. For the date and place entered it gives the
zone times of sunrise and sunset and of the civil, nautical and astronomical twilights, with the azimuths of sunrise
and sunset. At a chosen zone time it gives the azimuth, altitude and magnitude of the navigational bodies above the
horizon, without refraction or dip, as a 2102-D star finder shows them. It tells whether a Sun-Moon fix is available
on the date at the place, within the azimuth range and above the minimum altitude chosen, and it gives moonrise and
moonset with their azimuths and the Moon's phase.

b. Operation: Enter the date, the DR latitude and longitude, and the zone description: automatic (from the longitude)
or any civil zone entered by hand (see General, section i.), with the DST box for daylight saving time.

"Get Twilight Times/Moon Data" shows the twilight table, sunrise and sunset with their azimuths, and the Moon's data.
"----" stands for a phenomenon that does not occur on the date (at high latitudes, for example, the Sun may not set or
the sky not grow dark). With a manual zone description or daylight saving time a phenomenon can fall on the previous
or the next day. At high latitudes the Moon can stay up or down all day ("Moon up all day.", "Moon down all day."), or
rise or set twice on one date.

Then enter the zone time for body visibility (hhmm, 0000 to 2359); it may not be left empty. The box beside it shows
whether that time is in daylight (yellow), in twilight (blue) or at night (black). Twilight counts here from the start
of morning nautical twilight to the minute before sunrise, and from sunset to the minute before the end of evening
nautical twilight. The azimuth range is taken clockwise from its first value to its second (each 0 to 360; 0 to 360 by
default), so that 300 to 60 covers the north. The minimum altitude for the Sun-Moon fix is in whole degrees, 0 to 90
(15 by default).

"List Visible Bodies/Sun-Moon Fix" lists the bodies above the horizon within the azimuth range in three columns by
magnitude class, each sorted by azimuth; the Moon shows its illumination in place of a magnitude, and bodies between
15° and 75° of altitude, the best for sights, are shown in bold. The Sun-Moon fix box gives the range of zone times in
which a fix is available on the date and the range of the Moon's illumination during it. A fix counts as available
when the centres of both bodies are above the minimum altitude and their azimuths differ by 45° to 135°. At the
instant of its rising or setting a body does not count as visible.

"View Visible Bodies" draws the sky in three views: overhead, as the sky is seen from below; star finder, as a star
finder shows it from outside the sphere; and horizon, 180° of azimuth from the horizon to the zenith. Each view can
face any cardinal point, south by default. Altitude circles and azimuth lines are drawn every 15°, those at 15° and
75° solid. Bodies are filled circles of three sizes by magnitude class, and each class can be shown or hidden with its
own box. "Show Names" writes the bodies' names, "Limit azimuth range" keeps to the range entered, and "Show Helpers"
adds 70 further stars as open circles, with a fourth, smaller size for magnitude 4 and dimmer. Pointing at the sky
with the mouse reads out the azimuth and altitude of the pointer and the name of the body under it. The "Best Bodies
Aid" template marks the best directions for two-body and three-body fixes; "Rotate CW" and "Rotate CCW" turn it.

"Star Finder Data" gives what a star finder needs: the zone description, UT, the GHA and LHA of Aries, the GHA, RA and
declination of the Sun and the Moon, and the SHA, RA and declination of the planets.

The results follow the entries when they change. The DR latitude may be replaced by the latitude of a star-finder
template. The views also help to identify a body by its place in the sky.

c. Accuracy/Resolution: See General, section f., on the almanac. Azimuths and altitudes are computed closely but shown
to whole degrees. Planet magnitudes are approximate and shown to 0.1 (Saturn's rings are ignored). The times of the
Sun and the Moon are shown to whole minutes and are generally within a minute of the almanac's; moonrise and moonset
can be several minutes off at high latitudes. Their azimuths are shown to whole degrees and the Moon's illumination to
whole percent. Differences from the times on the almanac's daily pages come from those tables being computed for the
middle day of three. Automatic and manual zone descriptions can give times one minute apart. The Sun-Moon fix search
steps five minutes, so the times it gives can lie up to four minutes inside the true interval.
)HELP";

} // namespace core::help::topics
