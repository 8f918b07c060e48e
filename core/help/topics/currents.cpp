/*
 * Holds the help for the tidal-current worksheet tool as a constant string. The text names the
 * tables that supply each entry and describes the entry of times and Table 2 differences. It
 * explains the two-step Calculate-then-tick procedure that picks the bracketing slack and maximum.
 * It also describes the four sources of the velocity factor and their accuracy.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// Double spaces inside the quoted messages, such as "Check the data.  Desired Time", and in "50-90
// Rule" are stored as written, because a raw literal keeps every space. Times are four digits
// hhmm, so 6:05 in the afternoon is 1805. A Table 2 difference of minus one hour twenty-five
// minutes is entered as -1 hours and 25 minutes, with the sign on the hours. By the 50-90 rule as
// the text states it, the velocity is 0, 50, 90 or 100 percent of the maximum. The choice goes by
// the nearest third of the slack-to-maximum interval, so a desired time two thirds of the way from
// slack takes 90 percent.
extern const std::string_view kCurrents = R"HELP(CURRENTS

a. Purpose: The set and drift (velocity) of the tidal current at a desired time, at a reference station or at a
subordinate station, worked on the tidal-current worksheet from the tidal current tables: Table 1 (the daily times of
slack water and of maximum current, with the maximum velocities), Table 2 (the time differences, velocity ratios and
directions for the subordinate stations) and Tables 3A and 3B (the velocity of the current at any time). The tool
reproduces the worksheet method; it is not a current prediction.

b. Operation: Enter the desired time and, from Table 1, the times of slack before flood, maximum flood, slack before ebb
and maximum ebb that you need, with the maximum velocities of flood and ebb in knots and the sets of flood and ebb (true
directions, whole degrees 0 to 359). Times are four digits hhmm (0000 to 2359) in the standard time of the tables. Only
the slack and the maximum that bracket the desired time are needed; the other slack and maximum may be entered as well,
to find which pair brackets it. The desired time may not be left empty ("You must enter a Desired Time."); at least one
slack and one maximum are needed ("You must have at least one slack time and at least one flood or ebb time entered."),
and at least one velocity ("At least one of the Flood or Ebb Velocities must be greater than zero."). For a subordinate
station enter the Table 2 time differences as hours and minutes (minutes 0 to 59) with the sign on the hours, as the
tables print it (a plus sign and leading zeros may be left out), and the velocity ratios of flood and ebb. Empty
differences are filled in as zero and an empty ratio as 1, for the record. Crossings of midnight are recognized. The
location, substation number, date and reference station are optional, for a complete printed record.

Press "Calculate": the localized times and velocities are printed on the first line and a tick box appears beside each
time entered. Tick the slack and the maximum that bracket the desired time, one of each; the second tick completes the
worksheet. When only one slack and one maximum were entered, both are ticked for you. A desired time equal to the time
of the ticked slack or maximum gives "Check the data.  Desired Time must be between Localized Time of selected Flood and
Localized Time of selected Maximum."; an interval of no length from slack to maximum gives "Check the data.".

The velocity factor comes from the option chosen under "Use Velocity Factor from": "Calculation" (the default) from the
sine curve; "Table 3A", the table for ordinary stations, entered with the intervals to 20 minutes; the "50-90  Rule" for
ordinary stations, 0, 50, 90 and 100 percent of the maximum velocity at the nearest third of the interval from slack to
maximum; "Table 3B" for the stations with strong hydraulic currents that the tables name. Choosing another option
recomputes at once. The worksheet shows the choices a student makes on paper in bold. "Clear" empties every box.

c. Accuracy/Resolution: The current is taken to follow a sine curve from slack to maximum, so the velocities are
approximate. "Calculation" is the most exact option; Table 3A and the 50-90 rule add errors usually under half a knot.
Localized velocities to 0.01 knot, the velocity factor to 0.1, the predicted velocity (drift) to 0.1 knot, the set to
the whole degree as entered, times to the minute.
)HELP";

} // namespace core::help::topics
