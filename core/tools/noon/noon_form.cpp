#include "core/tools/noon/noon_form.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/form1_controls.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::noon {

using core::frame::Canvas;
using core::frame::DegreesToDegMin;
using core::frame::DrawStyle;
using core::frame::FieldValue;
using core::frame::PrintItem;
using core::frame::Tab;

namespace {

constexpr std::string_view kDeg = core::frame::kDegreeSign;

// Columns of the work form (character cells from 1).
constexpr int kAltitudeDegreeColumn = 31;
constexpr int kLatitudeDegreeColumn = 54;
constexpr int kAlmanacDegreeColumn = 25;

std::string F(double x, std::string_view pattern) { return core::frame::FormatNumber(x, pattern); }

/// The sign in parentheses: "+", "-" or a blank for zero.
std::string_view SignOf(double x) { return x > 0 ? "+" : (x < 0 ? "-" : " "); }

/// A declination's (or latitude's) name by its sign; a blank for zero.
std::string_view NorthSouth(double x) { return x > 0 ? "N" : (x < 0 ? "S" : " "); }

/// The items of one printed line.
class Line {
public:
    Line& Add(std::initializer_list<PrintItem> items)
    {
        items_.insert(items_.end(), items);
        return *this;
    }
    /// Whole degrees right-aligned so that the degree sign stands in
    /// degreeColumn, then the minutes "00.0" and the minute sign.
    Line& DegMin(int degreeColumn, double deg, double min)
    {
        const std::string degrees = F(deg, "0");
        return Add({Tab(degreeColumn - static_cast<int>(degrees.size())), degrees, kDeg, F(min, "00.0"), "'"});
    }
    /// A number right-aligned so that its last character stands in column.
    Line& RightAligned(int column, const std::string& text)
    {
        return Add({Tab(column + 1 - static_cast<int>(text.size())), text});
    }
    void Print(Canvas& canvas)
    {
        canvas.Print(items_);
        items_.clear();
    }

private:
    std::vector<PrintItem> items_;
};

/// An altitude from its magnitude's parts: "-" just before the degrees when
/// the altitude is below zero.
void SignedAltitude(Line& line, int degreeColumn, double value, int deg, double min)
{
    if (value < 0)
        line.Add({Tab(degreeColumn - 2), "-"});
    line.DegMin(degreeColumn, deg, min);
}

// The meridian diagram's angles are degrees from the south horizon (+x),
// counterclockwise.
struct Point {
    double x, y;
};
Point Polar(double angleDeg, double r, double pi)
{
    const double a = angleDeg * pi / 180;
    return {r * std::cos(a), r * std::sin(a)};
}

/// A radius to the circle at the angle, then its label: an invisible line on
/// to labelRadius moves the print position there, raised by lift.
void Radius(Canvas& canvas, double angleDeg, double labelRadius, double lift, std::string_view label, double pi)
{
    const Point end = Polar(angleDeg, kDiagramRadius, pi);
    canvas.SetDrawStyle(DrawStyle::Solid);
    canvas.Line(0, 0, end.x, end.y);
    const Point at = Polar(angleDeg, labelRadius, pi);
    canvas.SetDrawStyle(DrawStyle::Transparent);
    canvas.Line(0, 0, at.x, at.y);
    canvas.SetCurrentY(canvas.CurrentY() + lift);
    canvas.Print({core::frame::Text(label)});
}

} // namespace

void DisplayNoonSight(const Form5Controls& c, const Form5Variables& v, Canvas& canvas)
{
    namespace sr = core::tools::sight_reduction;
    const bool artificial = c.horizon == Horizon::Artificial;
    const bool drl = c.atLAN == AtLAN::DRLatitude;
    canvas.SetFontName("Courier New");
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kNoonFormTopTwips);
    Line line;

    // 1-2: headings, height of eye and 90 deg.
    line.Add({Tab(16), "ALTITUDE", Tab(44), "Latitude Computation"}).Print(canvas);
    const bool metres = c.cboHE == sr::kHeMetres || c.cboHE == sr::kHeCentimetres;
    line.Add({"Ht of eye", Tab(15), F(v.HE, "0.0"), Tab(25), metres ? "m" : "ft", Tab(49), "Z  89", kDeg, "60.0'"})
        .Print(canvas);

    // 3: hs; Ho.
    const auto hs = DegreesToDegMin(v.Hs / 60);
    line.Add({"hs"}).DegMin(kAltitudeDegreeColumn, hs.deg, hs.arcmin).Add({Tab(44), "Ho (-)"});
    SignedAltitude(line, kLatitudeDegreeColumn, v.Ho, v.HoDegrees, v.HoMinutes);
    line.Print(canvas);

    // 4: IC as the index error reads; z. The printed degrees and minutes are
    // those of |IC|: for a reading off the arc d deg m' they are d - 1 and
    // 60 - m, and d deg 00.0' reads the whole d degrees.
    const std::string_view icSign = v.IC == 0 ? " " : (c.cboIE == sr::kIeOnTheArc ? "-" : "+");
    const auto ie = DegreesToDegMin(v.IC / 60);
    line.Add({Tab(4), "IC", Tab(18), "(", icSign, ")"})
        .DegMin(23, ie.deg, ie.arcmin)
        .Add({Tab(49), "z"});
    SignedAltitude(line, kLatitudeDegreeColumn, v.ZenithDistance, v.ZenithDegrees, v.ZenithMinutes);
    line.Print(canvas);

    // 5: dip; Dec.
    line.Add({Tab(4), "Dip", Tab(18)});
    if (!artificial)
        line.Add({"(-)"}).RightAligned(27, F(v.Dip, "##0.0")).Add({Tab(28), "'"});
    line.Add({Tab(43), "Dec (", v.DecSignText, ")"})
        .DegMin(kLatitudeDegreeColumn, v.SightDecDegrees, v.SightDecMinutes)
        .Add({NorthSouth(v.SightDec)})
        .Print(canvas);

    // 6: IC - dip; the latitude.
    line.Add({Tab(7), "Corr", Tab(18), "(", SignOf(v.HsCorrection), ")"})
        .DegMin(23, v.HsCorrDegrees, v.HsCorrMinutes)
        .Add({Tab(47), "Lat"})
        .DegMin(kLatitudeDegreeColumn, v.NoonLatDegrees, v.NoonLatMinutes)
        .Add({v.NoonLatName})
        .Print(canvas);

    // 7: ha; the DR latitude.
    line.Add({"ha"});
    SignedAltitude(line, kAltitudeDegreeColumn, v.Ha, v.HaDegrees, v.HaMinutes);
    if (drl) {
        line.Add({Tab(44), "DR Lat"})
            .DegMin(kLatitudeDegreeColumn, FieldValue(c.txtDRLDeg), FieldValue(v.DRLatMinutesText))
            .Add({c.cboDRL});
    }
    line.Print(canvas);

    // 8-10: the presentation's three lines, with l diff beside the first.
    if (c.optHoSRForm) {
        line.Add({Tab(4), "Main", Tab(18), "(", SignOf(v.MainCorrection), ")", Tab(24),
                  F(core::frame::RoundHalfUp(std::fabs(v.MainCorrection), 1), "00.0"), "'"});
    } else {
        line.Add({Tab(4), "Refraction", Tab(18), "(-)", Tab(24), F(core::frame::RoundHalfUp(v.R, 3), "00.000"), "'"});
    }
    if (drl)
        line.Add({Tab(44), "l diff"}).RightAligned(58, F(v.LDiff, "##0.0")).Add({Tab(59), "'"});
    line.Print(canvas);
    if (c.optHoSRForm) {
        line.Add({Tab(4), "Add'l Ref", Tab(18)});
        if (!c.optStdTPYes) {
            // The refraction is subtracted: its sign in the form is the other one.
            const std::string_view sign = v.AddlRefraction > 0 ? "-" : (v.AddlRefraction < 0 ? "+" : " ");
            line.Add({"(", sign, ")", Tab(25), F(std::fabs(v.AddlRefraction), "0.0"), "'"});
        }
        line.Print(canvas);
        line.Print(canvas);
    } else {
        line.Add({Tab(4), "Parallax", Tab(18), "(+)", Tab(24), F(v.PA, "00.000"), "'"}).Print(canvas);
        line.Add({Tab(4), "Semi-diameter", Tab(18), "(", c.optUpper ? "-)" : "+)", Tab(24), F(v.SD, "00.000"), "'"})
            .Print(canvas);
    }

    // 11-13: the total, Ho, and the note.
    line.Add({Tab(7), "Corr", Tab(18), "(", SignOf(v.HoCorrection), ")", Tab(24), F(std::fabs(v.HoCorrection), "00.0"),
              "'"})
        .Print(canvas);
    line.Add({"Ho"});
    SignedAltitude(line, kAltitudeDegreeColumn, v.Ho, v.HoDegrees, v.HoMinutes);
    line.Print(canvas);
    if (artificial)
        line.Add({" ha adjusted for artificial horizon"});
    else if (v.BackSight == -1)
        line.Add({"    ha adjusted for back sight"});
    line.Print(canvas);

    // 14-18: the declination from the almanac.
    const std::string_view dSign = v.DSign == 1 ? "+) " : (v.DSign == -1 ? "-) " : " ) ");
    line.Add({Tab(12), "ALMANAC - Dec"}).Print(canvas);
    line.Add({Tab(9), "Dec ", F(v.SightUTHour, "00"), Tab(16), "hr"})
        .DegMin(kAlmanacDegreeColumn, v.DecHourDegrees, v.DecHourMinutes)
        .Add({NorthSouth(v.DecHour)})
        .Print(canvas);
    line.Add({Tab(9), "d (", dSign, F(v.HourlyD, "0.0"), "'"}).Print(canvas);
    line.Add({Tab(12), "d corr (", dSign}).RightAligned(29, F(v.DCorr, "0.0")).Add({"'"}).Print(canvas);
    line.Add({Tab(9), "Dec"})
        .DegMin(kAlmanacDegreeColumn, v.SightDecDegrees, v.SightDecMinutes)
        .Add({NorthSouth(v.SightDec)})
        .Print(canvas);
}

void DisplayMeridianDiagram(const Form5Variables& v, Canvas& canvas)
{
    const double pi = v.Pi;
    canvas.SetScaleCorners(kDiagramLeft, kDiagramTop, kDiagramRight, kDiagramBottom);
    canvas.SetDrawStyle(DrawStyle::Solid);

    // The celestial meridian above the horizon, the horizon and the zenith.
    canvas.Arc(0, 0, kDiagramRadius, 0, pi, canvas.ForeColour());
    canvas.Line(-kDiagramRadius, 0, kDiagramRadius, 0);
    canvas.Line(0, 0, 0, kDiagramRadius);
    for (int a = 0; a <= 180; a += 5) {
        const Point in = Polar(a, 1350, pi);
        const Point out = Polar(a, kDiagramRadius, pi);
        canvas.Line(in.x, in.y, out.x, out.y);
        if (a % 10 == 0) {
            const Point inner = Polar(a, 1300, pi);
            canvas.Line(inner.x, inner.y, in.x, in.y);
        }
    }

    // Equator, elevated pole and the Sun.
    Radius(canvas, 90 - v.NoonLat, 1600, 200, "Q", pi);
    if (v.NoonLat >= 0)
        Radius(canvas, 180 - v.NoonLat, 1600, 150, "Pn", pi);
    else
        Radius(canvas, -v.NoonLat, 1500, 150, "Ps", pi);
    const double ho = v.Ho / 60;
    Radius(canvas, v.SunToNorth ? 180 - ho : ho, 1550, 150, "O", pi);
    canvas.SetDrawStyle(DrawStyle::Solid);
}

void DisplayLongitude(const Form5Variables& v, Canvas& canvas)
{
    canvas.ResetScale();
    canvas.SetFontName("Courier New");
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kLongitudeLineTopTwips);
    canvas.Print({Tab(13), "Longitude from observed ZT of LAN ", F(v.ObservedLongitudeDeg, "0"), kDeg,
                  F(v.ObservedLongitudeMin, "00.0"), "'", v.ObservedLongitudeName});
}

} // namespace core::tools::noon
