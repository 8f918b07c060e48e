#pragma once

// "Points on Great Circle Route": the points of the last great-circle route
// of "The Sailings" at every whole 5 deg of longitude, with the accurate
// rhumb line from each point to the next and the total of the legs as
// printed, in "Courier New" on the route window's canvas; and the latitude of
// the great circle at a longitude the user types.

#include "core/frame/canvas.h"
#include "core/tools/sailings/form12_state.h"

#include <optional>
#include <string>

namespace core::tools::sailings {

/// The texts of the sailings window's position boxes, as the list and the
/// point latitude read them.
struct RouteBoxes {
    std::string txtL1Deg, txtL1Min, cboL1, txtLo1Deg, txtLo1Min, cboLo1;
    std::string txtL2Deg, txtL2Min, cboL2, txtLo2Deg, txtLo2Min, cboLo2;
    bool destination = false;  ///< optL2Lo2GC: the second position is the computed destination
};

/// The boxes as they would hold the window's positions (whole degrees,
/// minutes "00.0", names by sign), for a list or a point latitude asked for
/// while the sailings window is closed and its boxes are gone.
RouteBoxes RouteBoxesOf(const Form12Variables& v, bool destination);

/// The computed destination written into the sailings window's L2 and Lo2
/// boxes in the destination problem: the degrees and minutes the end row
/// prints (minutes to 0.1', 60.0' carried into the degrees), each as a plain
/// number text with its leading blank (" 35", " 12.3", " 0").
struct DestinationBoxTexts {
    std::string txtL2Deg, txtL2Min, txtLo2Deg, txtLo2Min;
};

/// Latitude of the great circle through (l1, lo1) and (l2, lo2) at longitude
/// lo, degrees (longitudes west positive):
/// tan L = (sin L1 cos L2 sin(Lo - Lo2) - cos L1 sin L2 sin(Lo - Lo1)) /
///         (cos L1 cos L2 sin(Lo1 - Lo2)).
/// nullopt where no single great circle is defined (an end at a pole, the
/// two on one meridian or on opposite meridians).
std::optional<double> GreatCircleLatitudeAt(double l1, double lo1, double l2, double lo2, double lo, double pi);

/// cmdPoints_Click's list on the route window's canvas: cleared, "Courier
/// New" 8.25, rows from 490 twips down. A start row from the first
/// position's boxes unless Lo1 is a whole multiple of 5; a row for every
/// multiple of 5 between the ends in the route's sense (GCDir), across the
/// 180th meridian when the route crosses it, each with its latitude and the
/// rhumb line from the point before (course in whole degrees, distance to
/// 0.1 nm) printed one line higher, under "Rhumb line to next point"; an end
/// row unless Lo2 is a multiple of 5; then "Total rhumb line distance = ",
/// the sum of the printed legs. A route with no list (RouteHasPoints) leaves
/// the canvas cleared and returns false. In the destination problem the
/// computed destination goes into the sailings window's L2 boxes first
/// (destinationBoxes), and the end row is formed from it.
struct PointsOutcome {
    bool listed = false;
    std::optional<DestinationBoxTexts> destinationBoxes;
};
PointsOutcome ListPoints(const RouteBoxes& boxes, Form12Variables& v, core::frame::Canvas& canvas);

/// cmdWaypoint_Click's latitude: the great circle through the sailings
/// window's positions (the boxes, or in the destination problem the computed
/// destination as second position) at the longitude of the point boxes
/// ("E" negative). nullopt (and kNoGreatCircle to show) where the positions
/// define no single great circle.
std::optional<double> PointLatitude(const RouteBoxes& boxes, const Form12Variables& v, std::string_view txtLoPointDeg,
                                    std::string_view txtLoPointMin, std::string_view cboLoPoint);

/// Prints a point latitude under "Point Latitude": at 6550, 2200 twips,
/// degrees, minutes and N, " " or S.
void PrintPointLatitude(double latDeg, core::frame::Canvas& canvas);

} // namespace core::tools::sailings
