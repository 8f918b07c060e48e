/*
 * Prints the results of the three problems on the sailings canvas, and writes the printed, rounded
 * values back into Form12Variables where later steps read them. Every display first passes through
 * Start, which clears the canvas and prints nothing when LatLong or TestML set CLSError to -1.
 * Angles go through ShowAngle, and latitude and longitude names follow the shown value, so a value
 * printed as zero is also stored as 0. The displays are meant to be called after the problem has
 * filled v.
 */
#include "core/tools/sailings/sailings_displays.h"

#include "core/frame/angles.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cmath>
#include <string_view>

namespace core::tools::sailings {

namespace {

using core::frame::FormatNumber;
using core::frame::kDegreeSign;
using core::frame::PlainWidth;
using core::frame::RoundHalfUp;
using core::frame::Tab;

std::string F(double x, std::string_view pattern) { return FormatNumber(x, pattern); }

/// A label followed by blanks up to width characters.
std::string Pad(std::string_view label, std::size_t width)
{
    // For example, Pad("M1", 14) gives "M1" followed by 12 blanks. A label longer than width is
    // left as it is.
    std::string text(label);
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

bool ShownAsZero(const ShownAngle& a) { return a.deg == 0 && a.min == 0; }

std::string AngleText(const ShownAngle& a) { return F(a.deg, "0") + std::string(kDegreeSign) + F(a.min, "00.0") + "'"; }

/// "018.79° True => 019° True".
std::string CourseText(double course)
{
    const std::string deg(kDegreeSign);
    return F(course, "000.00") + deg + " True => " + F(course, "000") + deg + " True";
}

/// A latitude's name by its sign; none for a value shown as zero, which is
/// then stored as 0.
std::string_view LatitudeName(double& lat, const ShownAngle& shown)
{
    // For example, L2 = -0.0004 shows as 0°00.0'. It is stored as 0 and gets no name, so a later
    // reader never sees a signed near-zero value.
    if (ShownAsZero(shown)) {
        lat = 0;
        return {};
    }
    return lat > 0 ? kNorth : (lat < 0 ? kSouth : std::string_view());
}

/// The largest latitude reached, as both great-circle displays print it.
std::string VertexText(Form12Variables& v)
{
    // The vertex is stored back as shown, and a vertex shown as zero is zeroed in VertexL.
    const ShownAngle shown = ShowAngle(v.VertexL);
    v.VertexLDeg = shown.deg;
    v.VertexLMin = shown.min;
    return AngleText(shown) + std::string(LatitudeName(v.VertexL, shown));
}

/// Clears the canvas; false after a failed CLS check, else the print
/// position is where results start.
bool Start(const Form12Variables& v, core::frame::Canvas& canvas)
{
    canvas.Clear();
    // CLSError is -1 only after a failed CLS check in LatLong or TestML. The canvas is cleared in
    // either case.
    if (v.CLSError == -1)
        return false;
    canvas.SetCurrentY(kResultsTopTwips);
    return true;
}

void PrintMeridionalParts(const Form12Variables& v, core::frame::Canvas& canvas, int tab)
{
    canvas.Print({Tab(tab), Pad("M1", 14) + F(std::fabs(v.M1), "###0.0")});
    canvas.Print({Tab(tab), Pad("M2", 14) + F(std::fabs(v.M2), "###0.0")});
    canvas.Print({Tab(tab), Pad("m", 15) + F(std::fabs(v.m), "###0.0")});
}

std::string RunTimeText(const Form12Variables& v)
{
    // For example, RunHours 2 and RunMinutes 5 give "2h05m".
    return F(v.RunHours, "##0") + "h" + F(v.RunMinutes, "00") + "m";
}

/// A course rounded to 0.01 deg, 360.00 becoming 0.
double RoundCourse(double course)
{
    course = RoundHalfUp(course, 2);
    // For example, 359.996 rounds to 360.00 and becomes 0, so 000.00 is printed instead of 360.00.
    return course >= 360 ? course - 360 : course;
}

} // namespace

ShownAngle ShowAngle(double x)
{
    // The sign is dropped here, and the callers name the angle from the sign of the stored value.
    const double magnitude = std::isfinite(x) ? std::fabs(x) : 0.0;
    ShownAngle a;
    const double deg = core::frame::Int(magnitude);
    a.deg = static_cast<std::int16_t>(deg);
    a.min = RoundHalfUp((magnitude - deg) * 60, 1);
    // For example, 12.99999 gives 12 degrees and 59.9994 minutes, which round to 60.0 and carry to
    // 13°00.0'.
    if (a.min == 60) {
        a.min = 0;
        ++a.deg;
    }
    return a;
}

void DisplayDestination(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas)
{
    if (!Start(v, canvas))
        return;

    const ShownAngle lat = ShowAngle(v.L2);
    const ShownAngle lon = ShowAngle(v.Lo2);
    v.L2Deg = lat.deg;
    v.L2Min = lat.min;
    v.Lo2Deg = lon.deg;
    v.Lo2Min = lon.min;

    const std::string_view latName = LatitudeName(v.L2, lat);
    canvas.Print({Tab(44), Pad("L2", 7), Tab(57 - PlainWidth(lat.deg)), AngleText(lat) + std::string(latName)});

    // A longitude shown as 180°00.0' keeps its stored sign but gets no name, because either sign
    // is the same meridian.
    std::string_view lonName;
    if (ShownAsZero(lon))
        v.Lo2 = 0;
    else if (!(lon.deg == 180 && lon.min == 0))
        lonName = v.Lo2 > 0 ? kWest : kEast;
    canvas.Print({Tab(44), Pad("Lo2", 7), Tab(57 - PlainWidth(lon.deg)), AngleText(lon) + std::string(lonName)});

    const bool greatCircle = c.sailing == Sailing::GreatCircle;
    // The run time is printed only when it came from Time1 and Time2. It is not printed when
    // hours, minutes or a distance was typed.
    if (!c.txtTime1.empty() && c.txtTimeh.empty() && c.txtTimem.empty() && c.txtDist.empty())
        canvas.Print({Tab(44), Pad("Run Time", 10) + RunTimeText(v)});
    if (c.txtDist.empty() && !greatCircle)
        canvas.Print({Tab(44), Pad("Distance", 11) + F(v.Dist, "##0.0") + " nm"});
    if (c.sailing == Sailing::Mercator) {
        if (std::fabs(v.CourseAngle) != 90)
            PrintMeridionalParts(v, canvas, 44);
        else
            canvas.Print({Tab(18), "Calculated by conventional mid-latitude sailing for courses directly east or west."});
    }
    if (!greatCircle)
        return;
    canvas.Print({Tab(31), Pad("Maximum latitude", 27) + VertexText(v)});
    canvas.Print({Tab(36), Pad("Final course", 23) + CourseText(v.FinalCourse)});
}

void DisplayCD(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas)
{
    if (!Start(v, canvas))
        return;
    // A signed Dist (negative for a southerly course) prints and is stored as its size.
    v.Dist = RoundHalfUp(std::fabs(v.Dist), 1);  // the same miles either way
    const bool greatCircle = c.sailing == Sailing::GreatCircle;
    if (greatCircle) {
        // "Initial " and "Course" read as one on the first line.
        canvas.Print({Tab(34), "Initial "});
        canvas.SetCurrentY(kResultsTopTwips);
    }
    v.Course = RoundCourse(v.Course);
    v.FinalCourse = RoundCourse(v.FinalCourse);
    canvas.Print({Tab(40), Pad("Course", 11) + CourseText(v.Course)});
    canvas.Print({Tab(40), Pad("Distance", 11) + F(v.Dist, "0.0") + " nm"});
    if (c.sailing == Sailing::Mercator)
        PrintMeridionalParts(v, canvas, 40);
    if (!greatCircle)
        return;
    canvas.Print({Tab(31), Pad("Maximum latitude", 19) + VertexText(v)});
    canvas.Print({Tab(35), Pad("Final Course", 16) + CourseText(v.FinalCourse)});
}

void DisplaySD(const Form12Controls& c, Form12Variables& v, core::frame::Canvas& canvas)
{
    if (!Start(v, canvas))
        return;
    v.Dist = RoundHalfUp(std::fabs(v.Dist), 1);  // the same miles either way
    const std::string deg(kDegreeSign);
    canvas.Print({Tab(40), Pad("Set", 17) + F(v.Course, "000") + deg + " True"});
    canvas.Print({Tab(40), Pad("Total Drift", 15) + F(v.Dist, "0.0") + " nm"});
    // A zero run time means no drift rate can be formed, so the knots line is left out.
    if (v.RunTime != 0)
        canvas.Print({Tab(40), Pad("Drift", 18) + F(v.Drift, "0.0") + " kn"});
    if (c.chkDriftAngle)
        canvas.Print({Tab(40), Pad("Drift Angle", 14) + F(v.DriftAngle, "#0") + deg});
    // An empty hours and minutes box means the run time was derived from Time1 and Time2, so it is
    // printed for the user.
    if (c.txtTimeh.empty() && c.txtTimem.empty() && v.RunTime != 0)
        canvas.Print({Tab(40), Pad("Run Time", 13) + RunTimeText(v)});
    if (c.sailing == Sailing::Mercator) {
        // Here M1 and M2 are rounded to 0.1 before formatting, and m is formatted as stored.
        canvas.Print({Tab(40), Pad(" M1", 17) + F(RoundHalfUp(std::fabs(v.M1), 1), "###0.0")});
        canvas.Print({Tab(40), Pad(" M2", 17) + F(RoundHalfUp(std::fabs(v.M2), 1), "###0.0")});
        canvas.Print({Tab(40), Pad(" m", 18) + F(std::fabs(v.m), "###0.0")});
    }
}

} // namespace core::tools::sailings
