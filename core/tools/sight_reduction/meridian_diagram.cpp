#include "core/tools/sight_reduction/meridian_diagram.h"

#include <algorithm>
#include <cmath>

namespace core::tools::sight_reduction {

namespace {

using core::frame::Canvas;
using core::frame::DrawStyle;
using core::frame::Rgb;

// Degrees become radians with a single-precision pi.
const double kPi = static_cast<float>(4 * std::atan(1.0));
const double kTwoPi = 2 * kPi;
constexpr double kR = kMeridianRadius;
constexpr double kRSquared = kR * kR;

double Rad(double deg) { return deg * kPi / 180; }

struct Point {
    double x = 0;
    double y = 0;
};

// The point at radius r along the angle in degrees.
Point Polar(double angleDeg, double r) { return {r * std::cos(Rad(angleDeg)), r * std::sin(Rad(angleDeg))}; }

// Labels hang from their point: an invisible line from the origin moves the
// print position there.
void Label(Canvas& canvas, double angleDeg, double r, const char* text)
{
    const Point p = Polar(angleDeg, r);
    canvas.SetDrawStyle(DrawStyle::Transparent);
    canvas.Line(0, 0, p.x, p.y);
    canvas.Print({core::frame::Text(text)});
    canvas.SetDrawStyle(DrawStyle::Solid);
}

// A diameter of the meridian circle at the angle in degrees.
void Diameter(Canvas& canvas, double angleDeg, Rgb colour)
{
    const Point p = Polar(angleDeg, kR);
    canvas.Line(-p.x, -p.y, p.x, p.y, colour);
}

// Tick marks every turn/perTurn from rIn to rOut, 0 and a whole turn both
// included (they fall on one another).
void Ticks(Canvas& canvas, int perTurn, double rIn, double rOut)
{
    for (int i = 0; i <= perTurn; ++i) {
        const double a = kTwoPi * i / perTurn;
        canvas.Line(rIn * std::cos(a), rIn * std::sin(a), rOut * std::cos(a), rOut * std::sin(a));
    }
}

// Angle folded into 0 <= a < 2 pi.
double FoldTurn(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// Half a great circle: the meridian circle squeezed by s across the diameter
// at angle a (degrees), from the point at a to the opposite one, in 120 steps
// of 1.5 degrees. A body east of the meridian is on the far side: its circles
// are dashed by hand in runs of four segments, starting with a gap.
void HalfEllipse(Canvas& canvas, double aDeg, double s, Rgb colour, bool dashed)
{
    constexpr int kSteps = 120;
    const double a = Rad(aDeg);
    Point previous;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = kPi * i / kSteps;
        const double x = kR * std::cos(t);
        const double y = s * kR * std::sin(t);
        // A reflection in the line at a/2: takes the x axis to the diameter at a.
        const Point p{x * std::cos(a) + y * std::sin(a), x * std::sin(a) - y * std::cos(a)};
        const int k = i + 1;
        if (k > 1 && (!dashed || (k / 4) % 2 == 1))
            canvas.Line(previous.x, previous.y, p.x, p.y, colour);
        previous = p;
    }
    canvas.SetDrawStyle(DrawStyle::Solid);
}

void DottedLine(Canvas& canvas, Point from, Point to, Rgb colour)
{
    canvas.SetDrawStyle(DrawStyle::Dot);
    canvas.Line(from.x, from.y, to.x, to.y, colour);
    canvas.SetDrawStyle(DrawStyle::Solid);
}

// The half ellipses and their construction lines (drawn only in "Ellipses"
// mode); returns the walk direction "Circles" mode needs in either mode.
int Ellipses(Canvas& canvas, float L, float zn, float lha, bool drawn)
{
    canvas.SetDrawWidth(1);
    const bool dashed = zn < 180;

    // The vertical circle, from Z to Na, bulging toward the body's side.
    const float znFolded = zn > 180 ? 360 - zn : zn;
    if (drawn) {
        HalfEllipse(canvas, 90, -std::cos(Rad(znFolded)), kVerticalCircleColour, dashed);
        const Point top = Polar(180 - zn, kR);
        DottedLine(canvas, top, {top.x, 0}, kVerticalCircleColour);
    }

    // The hour circle, from Pn to Ps.
    const float lhaFolded = lha > 180 ? 360 - lha : lha;
    if (drawn)
        HalfEllipse(canvas, 180 - L, std::cos(Rad(lhaFolded)), kHourCircleColour, dashed);

    // P1: the hour angle laid off from Q; M: P1 moved parallel to the polar
    // axis onto the equator's diameter.
    const Point p1 = Polar(90 - L + lha, kR);
    const Point p2 = Polar(90 - L - lha, kR);
    const double h = std::hypot(p1.x - p2.x, p1.y - p2.y) / 2;
    const double cosL = std::cos(Rad(L)), sinL = std::sin(Rad(L));
    const Point m = lha < 180 ? Point{p1.x + h * cosL, p1.y - h * sinL} : Point{p1.x - h * cosL, p1.y + h * sinL};
    if (drawn)
        DottedLine(canvas, p1, m, kHourCircleColour);

    if (p1.x != m.x)
        return p1.x > m.x ? 1 : -1;
    if (p1.y != m.y)
        return -1;
    // P1 on the diameter itself: its construction line has no length.
    return p1.x < 0 ? -1 : 1;
}

// The great circles as arcs of circles through the dot B.
void CircleArcs(Canvas& canvas, float L, float zn, double xB, double yB, int walk)
{
    canvas.SetDrawWidth(1);
    if (xB == 0)
        xB = 1e-21;
    const DrawStyle side = zn < 180 ? DrawStyle::Dash : DrawStyle::Solid;

    // The vertical circle through Z, B and Na: its centre (c, 0) is on the
    // horizon, and Z on it gives r^2 = c^2 + 3000^2 (the stable forms of the
    // three-point circle).
    const double c = (xB * xB + yB * yB - kRSquared) / (2 * xB);
    const double r = std::sqrt(c * c + kRSquared);
    if (std::fabs(c) < 0.0001) {
        // The dot on the meridian circle: the circle is the meridian itself.
        if (zn < 90 || zn > 270) {
            canvas.SetDrawStyle(DrawStyle::Solid);
            canvas.Arc(0, 0, kR, kPi / 2, 3 * kPi / 2, kVerticalCircleColour);
        } else {
            canvas.SetDrawStyle(DrawStyle::Dash);
            canvas.Arc(0, 0, kR, 3 * kPi / 2, kPi / 2, kVerticalCircleColour);
        }
    }
    canvas.SetDrawStyle(side);
    if (zn == 90 || zn == 270) {
        canvas.Line(0, kR, 0, -kR, kVerticalCircleColour);
    } else if (std::fabs(c) >= 0.0001 && r < 1e10) {
        const double half = std::atan(kR / std::fabs(c));
        if (c >= 0)
            canvas.Arc(c, 0, r, kPi - half, kPi + half, kVerticalCircleColour);
        else
            canvas.Arc(c, 0, r, kTwoPi - half, half, kVerticalCircleColour);
    }
    // Where the arc crosses the horizon, up (east) or down (west) to the
    // meridian circle. h = r - |c| without the cancellation of a huge circle.
    const double h = kRSquared / (r + std::fabs(c));
    const double x = c >= 0 ? -h : h;
    const double reach = std::sqrt(std::max(0.0, kRSquared - h * h));
    DottedLine(canvas, {x, 0}, {x, zn < 180 ? reach : -reach}, kVerticalCircleColour);

    // The hour circle through Pn, B and Ps. Pn and Ps are opposite points of
    // the meridian circle, so its centre lies on the equator's line, along
    // q = (sin L, cos L): C = t q with t = (|B|^2 - 3000^2) / (2 q.B). The
    // three points are in line (the polar axis) when q.B is 0.
    const double sinL = std::sin(Rad(L)), cosL = std::cos(Rad(L));
    const Point pn{-kR * cosL, kR * sinL};
    const Point ps{kR * cosL, -kR * sinL};
    const double qB = sinL * xB + cosL * yB;
    if (qB == 0)
        return;
    const double t = (xB * xB + yB * yB - kRSquared) / (2 * qB);
    // A nearly straight arc has its centre far away; it is held within fixed
    // limits (the upper x limit a tenth of the others).
    const double cx = std::clamp(t * sinL, -2183356799.0, 214716800.0);
    const double cy = std::clamp(t * cosL, -2199889024.0, 2199896192.0);
    if (!std::isfinite(cx) || !std::isfinite(cy))
        return;
    const double radius = std::hypot(xB - cx, yB - cy);

    // From pole to pole on the dot's side.
    const double toPn = std::atan2(pn.y - cy, pn.x - cx);
    const double toPs = std::atan2(ps.y - cy, ps.x - cx);
    const double toB = std::atan2(yB - cy, xB - cx);
    canvas.SetDrawStyle(side);
    if (FoldTurn(toB - toPn) <= FoldTurn(toPs - toPn))
        canvas.Arc(cx, cy, radius, toPn, toPs, kHourCircleColour);
    else
        canvas.Arc(cx, cy, radius, toPs, toPn, kHourCircleColour);

    // Where the arc crosses the equator's diameter, parallel to the polar
    // axis to the meridian circle on P1's side (-1 toward Pn, +1 toward Ps).
    const Point e1{cx + radius * sinL, cy + radius * cosL};
    const Point e2{cx - radius * sinL, cy - radius * cosL};
    const Point e = std::hypot(e1.x, e1.y) <= std::hypot(e2.x, e2.y) ? e1 : e2;
    const Point u{walk * cosL, -walk * sinL};
    const double b = e.x * u.x + e.y * u.y;
    const double disc = b * b - (e.x * e.x + e.y * e.y - kRSquared);
    if (disc >= 0 && std::isfinite(disc)) {
        const double s = -b + std::sqrt(disc);
        DottedLine(canvas, e, {e.x + s * u.x, e.y + s * u.y}, kHourCircleColour);
    }
    canvas.SetDrawStyle(DrawStyle::Solid);
}

} // namespace

MeridianSight ChooseMeridianSight(const MeridianSources& sources, const MeridianSight& previous)
{
    MeridianSight sight = previous;
    if (sources.form1FlagMD == -1)
        sight = sources.form1;
    if (sources.form8FlagMD == -1)
        sight = sources.form8;
    return sight;
}

MeridianDrawing DrawMeridianDiagram(const MeridianSight& sight, GreatCircleMode mode, Canvas& canvas)
{
    MeridianDrawing result;
    canvas.Clear();
    if (!canvas.SetScaleCorners(-kMeridianScaleHalf, kMeridianScaleHalf, kMeridianScaleHalf, -kMeridianScaleHalf))
        return result;
    canvas.SetDrawStyle(DrawStyle::Solid);
    canvas.SetDrawWidth(2);
    canvas.SetFillStyle(core::frame::FillStyle::Transparent);

    // The meridian, the horizon and the zenith-nadir line, in the foreground colour.
    canvas.Circle(0, 0, kR);
    canvas.Line(-kR, 0, kR, 0);
    canvas.Line(0, -kR, 0, kR);
    Ticks(canvas, 72, 2900, 3000);
    Ticks(canvas, 36, 2800, 2900);

    const auto L = static_cast<float>(sight.L);
    const auto zn = static_cast<float>(sight.ZN);
    const auto lha = static_cast<float>(sight.LHA);
    const double hc = sight.Hc;
    const double dec = sight.Dec;
    if (!std::isfinite(L) || !std::isfinite(zn) || !std::isfinite(lha) || !std::isfinite(hc) || !std::isfinite(dec)) {
        result.badSight = true;
        return result;
    }

    // The equator QQ' and the polar axis PnPs.
    Diameter(canvas, 90 - L, kEquatorColour);
    Label(canvas, 90 - L, 3200, "Q");
    Label(canvas, 270 - L, 3200, "Q'");
    canvas.SetDrawWidth(2);
    Diameter(canvas, 180 - L, kEquatorColour);
    if (L >= 0) {
        Label(canvas, 180 - L, 3300, "Pn");
        Label(canvas, -L, 3100, "Ps");
    } else {
        Label(canvas, -L, 3200, "Ps");
        Label(canvas, 180 - L, 3200, "Pn");
    }

    // The parallel of altitude, level at the body's height.
    canvas.SetDrawWidth(2);
    const double yB = static_cast<float>(kR * std::sin(Rad(hc)));
    const double halfWidth = kR * std::cos(Rad(hc));
    canvas.Line(-halfWidth, yB, halfWidth, yB, kAltitudeColour);

    // The parallel of declination, perpendicular to the polar axis.
    const Point a = Polar(90 - L + dec, kR);
    const Point a2 = Polar(270 - L - dec, kR);
    canvas.Line(a.x, a.y, a2.x, a2.y, kDeclinationColour);

    // The dot where they meet. A level parallel of declination (L or Dec of
    // 90 degrees) meets the other nowhere in particular: no dot.
    std::optional<double> xB;
    if (std::fabs(a2.y - a.y) > 0.001) {
        const double x = static_cast<float>((yB - a.y) * (a2.x - a.x) / (a2.y - a.y) + a.x);
        // A body on the horizon in the meridian has its dot on the circle
        // itself, where rounding (the printed declination's 0.1', the diagram's
        // single precision) may put it a hair outside: a unit (one twip) of
        // allowance keeps such sights; a sight that does not fit misses by far
        // more.
        constexpr double kAllowance = 1;
        if (!std::isfinite(x) || std::fabs(x) > kR + kAllowance) {
            result.badSight = true;
            return result;
        }
        xB = x;
        result.xB = x;
        result.yB = yB;
        canvas.SetFillStyle(core::frame::FillStyle::Solid);
        canvas.SetFillColour(core::frame::kBlack);
        canvas.Circle(x, yB, 75);
        canvas.SetFillStyle(core::frame::FillStyle::Transparent);
    }

    result.walkDirection = Ellipses(canvas, L, zn, lha, mode == GreatCircleMode::Ellipses);
    if (mode == GreatCircleMode::Circles && xB)
        CircleArcs(canvas, L, zn, *xB, yB, result.walkDirection);
    canvas.SetDrawStyle(DrawStyle::Solid);
    return result;
}

} // namespace core::tools::sight_reduction
