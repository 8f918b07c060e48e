/*
 * Holds the help for the favourite-places list as one constant string. The text describes how a
 * place is entered, added, removed and saved to Favorite_Places.txt in the working directory. It
 * also says which fields each of the four receiving tools takes when a place is used.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kFavorites = R"HELP(FAVORITE PLACES

a. Purpose: Keep the places from which sights are taken again and again, with their latitude and longitude, the range of
azimuths in which bodies can be observed, the kind of horizon (natural, artificial or dip short) and the distance to a
dip-short horizon, and load a place into the Sight Planner, Sight Reduction & Fix, Noon Sight and Sight Reduction
Methods tools with one click instead of typing it each time.

b. Operation: The upper section lists the saved places; the lower one, "New Location:", adds a place. Enter a name of up
to 35 characters (the letters, digits and signs of Western European text), the latitude in degrees (0 to 90) and minutes
(0 to 59.9) with N or S, the longitude in degrees (0 to 180) and minutes (0 to 59.9) with W or E, and the range of
azimuths in which bodies can be observed, taken clockwise from the first value to the second (each 0 to 360; 0 to 360 by
default; the Sight Planner uses it to limit its lists of bodies). Choose the horizon: "Natural" (the default),
"Artificial" or "Dip Short"; for a dip-short horizon enter the distance to the shore beneath the horizon (at most five
characters, not zero: "You must enter a non-zero value for Ds distance") and choose its unit: feet, yards, meters,
statute miles or nautical miles. The list shows the horizon as NH, AH or DS. The dip-short choice saves keystrokes only
where the dip-short distance is nearly the same over the whole range of azimuths.

"Add New Location" puts the place into the list in the order of the character codes (digits before letters, capitals and
small letters alike). "Remove Location" removes the selected place after "Are you sure?". "Save Location List" writes
the list to the favourites file Favorite_Places.txt in the working directory; until then the changes are not kept, and
closing the window with unsaved changes asks "Save Location List?". If the file could not be read whole when the window
opened, saving asks before it replaces the file and keeps the old one as Favorite_Places.txt.bak.

A double click on a place, or "Use Location" with a place selected, loads it into the four tools, whether their windows
are open or not: the latitude and longitude into all four, the range of azimuths into the Sight Planner, and the horizon
(with the dip-short distance and unit) into Sight Reduction & Fix and Noon Sight. Without a selected place: "No location
selected."
)HELP";

} // namespace core::help::topics
