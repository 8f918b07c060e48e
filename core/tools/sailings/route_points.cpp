/*
 * Lists the points where the last great-circle route crosses each multiple of 5° of longitude,
 * with the accurate rhumb-line leg from each point to the next and the total of the legs, and
 * gives the great circle's latitude at a typed longitude. ListPoints walks the multiples in the
 * route's direction (GCDir). It takes each latitude from GreatCircleLatitudeAt and prints each leg
 * through PrintLeg, which writes Course, Dist and CourseAngleDeg into the shared Form12Variables
 * as it goes. RouteBoxesOf rebuilds the position box texts from the stored positions, so the list
 * and PointLatitude can work from boxes alone.
 */
#include "core/tools/sailings/route_points.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sailings/calculate.h"
#include "core/tools/sailings/great_circle.h"
#include "core/tools/sailings/rhumb_line.h"

#include <cmath>
#include <string_view>

namespace core::tools::sailings {

namespace {

using core::frame::CommaSetting;
using core::frame::DegMinToDegrees;
using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::kDegreeSign;
using core::frame::LineEnd;
using core::frame::PlainNumberText;
using core::frame::PlainWidth;
using core::frame::RoundHalfUp;
using core::frame::Tab;

// The height of one printed line. PrintLeg moves the print position up and back by exactly this
// much.
constexpr double kListTopTwips = 490;
constexpr double kLineTwips = 210;
constexpr int kStep = 5;
/// The most rows a list can have (a route spans at most 180 deg of
/// longitude); a guard, never reached.
constexpr int kMostRows = 80;

std::string F(double x, std::string_view pattern) { return FormatNumber(x, pattern); }

std::string Deg() { return std::string(kDegreeSign); }

/// The Tab column of a typed degrees text: endColumn - its length, or
/// emptyColumn for an empty box.
int TypedTab(std::string_view text, int endColumn, int emptyColumn)
{
    // A degrees text is right-aligned so that it ends just before endColumn. For example, "35"
    // with endColumn 4 gives Tab 2, and an empty box gives emptyColumn.
    return text.empty() ? emptyColumn : endColumn - static_cast<int>(text.size());
}

/// Degrees and minutes as typed: value of each box, "0" and "00.0".
std::string TypedAngle(std::string_view deg, std::string_view min)
{
    return F(FieldValue(deg), "0") + Deg() + F(FieldValue(min), "00.0") + "'";
}

/// Degrees and minutes of a computed angle by the degrees-and-minutes rule.
std::string ComputedAngle(double x)
{
    const core::frame::DegMin a = core::frame::DegreesToDegMin(x);
    return F(a.deg, "0") + Deg() + F(a.arcmin, "00.0") + "'";
}

// Exactly zero gets a blank rather than an empty name, so that the row keeps its width.
std::string_view NorthSouth(double lat) { return lat > 0 ? "N" : (lat < 0 ? "S" : " "); }

bool MultipleOfStep(double lo) { return ModFP(lo, kStep) == 0; }

/// One rhumb-line leg as printed: course in whole degrees, distance to
/// 0.1 nm, one line above the print position, which it leaves where it was.
double PrintLeg(double fromL, double fromLo, double toL, double toLo, Form12Variables& v,
                core::frame::Canvas& canvas)
{
    // AccurateRhumb also fills LatDiff, LoDiff, DPsi, DepFactor and CourseAngle, so each leg
    // overwrites what the previous leg or problem left there.
    double course = 0;
    const double distDeg = AccurateRhumb(fromL, fromLo, toL, toLo, v, course);
    v.Course = RoundHalfUp(course, 0);
    v.Dist = RoundHalfUp(distDeg * 60, 1);
    v.CourseAngleDeg = v.CourseAngle * 180 / v.Pi;
    // The distance is placed by the length of its whole miles, rounded to even.
    const std::string whole = std::to_string(static_cast<long long>(std::nearbyint(v.Dist)));
    canvas.SetCurrentY(canvas.CurrentY() - kLineTwips);
    canvas.Print({Tab(30), F(v.Course, "000"), Tab(46 - static_cast<int>(whole.size())), F(v.Dist, "##0.0")});
    canvas.SetCurrentY(canvas.CurrentY() + kLineTwips);
    return v.Dist;
}

} // namespace

RouteBoxes RouteBoxesOf(const Form12Variables& v, bool destination)
{
    // Zero takes the positive name (North or West), because only a negative value takes the other
    // one.
    const auto typed = [](double x, std::string& deg, std::string& min, std::string& name, std::string_view positive,
                          std::string_view negative) {
        const core::frame::DegMin a = core::frame::DegreesToDegMin(x);
        deg = FormatNumber(a.deg, "0", ".");
        min = FormatNumber(a.arcmin, "00.0", ".");
        name = std::string(x < 0 ? negative : positive);
    };
    RouteBoxes b;
    typed(v.L1, b.txtL1Deg, b.txtL1Min, b.cboL1, kNorth, kSouth);
    typed(v.Lo1, b.txtLo1Deg, b.txtLo1Min, b.cboLo1, kWest, kEast);
    typed(v.L2, b.txtL2Deg, b.txtL2Min, b.cboL2, kNorth, kSouth);
    typed(v.Lo2, b.txtLo2Deg, b.txtLo2Min, b.cboLo2, kWest, kEast);
    b.destination = destination;
    return b;
}

std::optional<double> GreatCircleLatitudeAt(double l1, double lo1, double l2, double lo2, double lo, double pi)
{
    // Poles, and a pair of ends on one meridian or on opposite meridians, are refused before the
    // formula could divide by a zero sin(Lo1 - Lo2) or cos L.
    if (std::fabs(l1) >= 90 || std::fabs(l2) >= 90 || SameMeridian(lo1, lo2) || OppositeMeridians(lo1, lo2))
        return std::nullopt;
    const double rad = pi / 180;
    const double numerator = std::sin(l1 * rad) * std::cos(l2 * rad) * std::sin((lo - lo2) * rad) -
                             std::cos(l1 * rad) * std::sin(l2 * rad) * std::sin((lo - lo1) * rad);
    const double denominator = std::cos(l1 * rad) * std::cos(l2 * rad) * std::sin((lo1 - lo2) * rad);
    const double lat = std::atan(numerator / denominator) / rad;
    // The division happens first. A zero denominator is still caught here even when atan of an
    // infinity came out finite.
    if (denominator == 0 || !std::isfinite(lat))
        return std::nullopt;
    return lat;
}

PointsOutcome ListPoints(const RouteBoxes& boxes, Form12Variables& v, core::frame::Canvas& canvas)
{
    PointsOutcome out;
    canvas.Clear();
    canvas.SetFont({"Courier New", 8.25});
    canvas.SetCurrentY(kListTopTwips);
    // The canvas is already cleared and set up, so a route without a list leaves a blank canvas
    // with the font and print position ready.
    if (!RouteHasPoints(v))
        return out;
    out.listed = true;
    const double L1 = v.L1, Lo1 = v.Lo1, L2 = v.L2, Lo2 = v.Lo2;

    const int step = kStep * v.GCDir;
    // Longitudes west are positive. A route from an east longitude to a west one with GCDir -1
    // therefore runs down through -180, and the end is moved a turn further so that the loop can
    // reach it.
    const bool crossEast = Lo1 <= 0 && Lo2 >= 0 && v.GCDir == -1;
    const bool crossWest = Lo1 >= 0 && Lo2 <= 0 && v.GCDir == 1;

    if (!MultipleOfStep(Lo1)) {
        canvas.Print({Tab(TypedTab(boxes.txtL1Deg, 4, 3)),
                      TypedAngle(boxes.txtL1Deg, boxes.txtL1Min) + (L1 != 0 ? boxes.cboL1 : std::string())},
                     LineEnd::Continue);
        canvas.Print({Tab(TypedTab(boxes.txtLo1Deg, 16, 15)), TypedAngle(boxes.txtLo1Deg, boxes.txtLo1Min) + boxes.cboLo1},
                     LineEnd::Continue);
    }

    // Truncated toward zero to a multiple of 5, then moved to the first and
    // last multiple strictly inside the route (or on an end).
    long start = std::lround(Lo1 - ModFP(Lo1, kStep));
    // For example, Lo1 = 12.3 with step +5: the truncation gives 10, and the step below moves it
    // to 15, the first multiple past the start in the route's sense.
    long end = std::lround(Lo2 - ModFP(Lo2, kStep));
    if (step < 0) {
        if (!MultipleOfStep(Lo1) && Lo1 < 0)
            start -= kStep;
        if (!MultipleOfStep(Lo2) && Lo2 > 0)
            end += kStep;
    } else {
        if (!MultipleOfStep(Lo1) && Lo1 > 0)
            start += kStep;
        if (!MultipleOfStep(Lo2) && Lo2 < 0)
            end -= kStep;
    }
    if (crossEast)
        end -= 360;
    if (crossWest)
        end += 360;

    float total = 0;  // single precision, as the sum of printed legs is kept
    double prevL = L1, prevLo = Lo1;
    int rows = 0;
    // The kMostRows bound stops the loop even if start and end were on the wrong sides for the
    // step.
    for (long lo = start; (step > 0 ? lo <= end : lo >= end) && rows < kMostRows; lo += step, ++rows) {
        // A longitude such as -185 needs no folding for the formula, because it only enters
        // through sines of differences. A point with no defined latitude prints as 0.
        const double lat = GreatCircleLatitudeAt(L1, Lo1, L2, Lo2, static_cast<double>(lo), v.Pi).value_or(0);
        const core::frame::DegMin shown = core::frame::DegreesToDegMin(lat);
        long loShown = lo;
        // Folding is undone for printing. For example, a route from 170E to 170W runs lo -170,
        // -175, -180, -185, -190, and -185 prints as 175 W.
        if (std::labs(lo) > 180 && (crossEast || crossWest))
            loShown = (lo > 0 ? 1 : -1) * (std::labs(lo) - 360);
        const double loMagnitude = static_cast<double>(std::labs(loShown));
        // The 0 and 180 meridians are printed without a name.
        const std::string_view eastWest = loShown == 0 || loMagnitude == 180 ? " " : (loShown > 0 ? "W" : "E");

        canvas.Print({Tab(5 - PlainWidth(shown.deg)),
                      F(shown.deg, "0") + Deg() + F(shown.arcmin, "00.0") + "'" + std::string(NorthSouth(lat)),
                      Tab(17 - PlainWidth(loMagnitude)), F(loMagnitude, "0") + Deg() + "00.0'" + std::string(eastWest)},
                     LineEnd::Continue);
        // The leg runs to the unfolded lo, so its course and distance continue across the 180th
        // meridian as a single line.
        const double leg = PrintLeg(prevL, prevLo, lat, static_cast<double>(lo), v, canvas);
        total += static_cast<float>(leg);
        prevL = lat;
        prevLo = static_cast<double>(lo);
    }

    std::string l2DegText = boxes.txtL2Deg;
    std::string lo2DegText = boxes.txtLo2Deg;
    if (boxes.destination) {
        // The values the end row prints: minutes a hair below 60 would fail
        // the boxes' range as written in full.
        const core::frame::DegMin lat = core::frame::DegreesToDegMin(L2), lon = core::frame::DegreesToDegMin(Lo2);
        DestinationBoxTexts texts{PlainNumberText(lat.deg, "."), PlainNumberText(RoundHalfUp(lat.arcmin, 1), "."),
                                  PlainNumberText(lon.deg, "."), PlainNumberText(RoundHalfUp(lon.arcmin, 1), ".")};
        l2DegText = texts.txtL2Deg;
        lo2DegText = texts.txtLo2Deg;
        out.destinationBoxes = std::move(texts);
    }

    // The total is rounded to 0.1 only when an end leg is added. Otherwise the float sum of the
    // printed legs goes to the format unrounded.
    double printedTotal = total;
    if (!MultipleOfStep(Lo2)) {
        const std::string latText = boxes.destination ? ComputedAngle(L2) : TypedAngle(boxes.txtL2Deg, boxes.txtL2Min);
        const std::string lonText =
            boxes.destination ? ComputedAngle(Lo2) : TypedAngle(boxes.txtLo2Deg, boxes.txtLo2Min);
        // Unlike the point rows, zero gets an empty name here rather than a blank.
        const std::string_view latName = L2 > 0 ? "N" : (L2 < 0 ? "S" : "");
        // In the destination problem the name comes from the computed sign. Otherwise the typed
        // name box is printed as it stands.
        const std::string_view lonName =
            boxes.destination ? (Lo2 > 0 ? "W" : (Lo2 < 0 ? "E" : "")) : std::string_view(boxes.cboLo2);
        canvas.Print({Tab(TypedTab(l2DegText, 4, 3)), latText + std::string(latName), Tab(TypedTab(lo2DegText, 16, 15)),
                      lonText + std::string(lonName)},
                     LineEnd::Continue);
        total += static_cast<float>(PrintLeg(prevL, prevLo, L2, Lo2, v, canvas));
        printedTotal = RoundHalfUp(total, 1);
    }
    canvas.Print({Tab(14), "Total rhumb line distance = " + F(printedTotal, "0.0") + " nm"});
    return out;
}

std::optional<double> PointLatitude(const RouteBoxes& boxes, const Form12Variables& v, std::string_view txtLoPointDeg,
                                    std::string_view txtLoPointMin, std::string_view cboLoPoint)
{
    const auto read = [](std::string_view deg, std::string_view min, std::string_view name) {
        return DegMinToDegrees(deg, min, name, CommaSetting::EndsNumber);
    };
    // The boxes are read afresh, not from v. This way a point latitude follows what is typed now,
    // except for a computed destination, which only exists in v.
    const double l1 = read(boxes.txtL1Deg, boxes.txtL1Min, boxes.cboL1);
    const double lo1 = read(boxes.txtLo1Deg, boxes.txtLo1Min, boxes.cboLo1);
    const double l2 = boxes.destination ? v.L2 : read(boxes.txtL2Deg, boxes.txtL2Min, boxes.cboL2);
    const double lo2 = boxes.destination ? v.Lo2 : read(boxes.txtLo2Deg, boxes.txtLo2Min, boxes.cboLo2);
    const double lo = read(txtLoPointDeg, txtLoPointMin, cboLoPoint);
    return GreatCircleLatitudeAt(l1, lo1, l2, lo2, lo, v.Pi);
}

void PrintPointLatitude(double latDeg, core::frame::Canvas& canvas)
{
    const core::frame::DegMin shown = core::frame::DegreesToDegMin(latDeg);
    // The position is fixed in twips and is independent of the list's current print position.
    canvas.SetCurrentX(6550);
    canvas.SetCurrentY(2200);
    canvas.Print({F(shown.deg, "0") + Deg() + F(shown.arcmin, "00.0") + "'" + std::string(NorthSouth(latDeg))});
}

} // namespace core::tools::sailings
