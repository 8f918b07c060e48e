#include "core/tools/sight_reduction/time_diagram.h"

#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cmath>
#include <cstdlib>

namespace core::tools::sight_reduction {

namespace {

using core::frame::Canvas;
using core::frame::DrawStyle;

const double kPi = 4 * std::atan(1.0);

constexpr double kCircleRadius = 700;
constexpr double kLabelRadius = 850;
constexpr double kLabelRise = 100;

bool IsStar(int body) { return body >= 0 && body <= 57; }
bool IsPlanet(int body) { return body >= 58 && body <= 61; }
bool IsMoon(int body) { return body == 62 || body == 63; }
bool IsSun(int body) { return body == 64 || body == 65; }

double Rad(double deg) { return deg * kPi / 180; }

// A radius of the diagram at an angle in degrees.
void Radius(Canvas& canvas, double angleDeg)
{
    const double a = Rad(angleDeg);
    canvas.Line(0, 0, kCircleRadius * std::cos(a), kCircleRadius * std::sin(a));
}

// A label beyond the end of its radius: an invisible line out to the label's
// point moves the print position there; the text hangs from it, 100 up.
void Label(Canvas& canvas, double angleDeg, const char* text)
{
    const double a = Rad(angleDeg);
    canvas.SetDrawStyle(DrawStyle::Transparent);
    canvas.Line(0, 0, kLabelRadius * std::cos(a), kLabelRadius * std::sin(a));
    canvas.SetCurrentY(canvas.CurrentY() + kLabelRise);
    canvas.Print({core::frame::Text(text)});
    canvas.SetDrawStyle(DrawStyle::Solid);
}

void LabelledRadius(Canvas& canvas, double angleDeg, const char* text)
{
    Radius(canvas, angleDeg);
    Label(canvas, angleDeg, text);
}

// The mean sun: its GHA is 15 degrees an hour of UT less 180, and the
// observer's meridian points up, so it lies at -90 - Lo + 15 UT.
double MeanSunAngle(double lo, std::int32_t utSeconds) { return -90 - lo + 15 * (utSeconds / 3600.0); }

// Tick marks from rIn to rOut every turn/perTurn, 0 and a whole turn both
// included (they fall on one another).
void Ticks(Canvas& canvas, int perTurn, double rIn, double rOut)
{
    for (int i = 0; i <= perTurn; ++i) {
        const double a = 2 * kPi * i / perTurn;
        canvas.Line(rIn * std::cos(a), rIn * std::sin(a), rOut * std::cos(a), rOut * std::sin(a));
    }
}

bool HasDiagramScale(const Canvas& canvas)
{
    return canvas.HasUserScale() && canvas.ScaleLeft() == kTimeDiagramLeft && canvas.ScaleTop() == kTimeDiagramTop &&
           canvas.ScaleWidth() == kTimeDiagramRight - kTimeDiagramLeft &&
           canvas.ScaleHeight() == kTimeDiagramBottom - kTimeDiagramTop;
}

} // namespace

TimeDiagramInput TimeDiagramInputFrom(const core::almanac::AlmanacState& reduced)
{
    return {reduced.Body, reduced.Lo, reduced.LHA, reduced.GAST, reduced.UTSeconds};
}

void DisplayTimeDiagram(const TimeDiagramInput& input, Canvas& canvas)
{
    if (!canvas.SetScaleCorners(kTimeDiagramLeft, kTimeDiagramTop, kTimeDiagramRight, kTimeDiagramBottom))
        return;
    canvas.SetDrawStyle(DrawStyle::Solid);

    canvas.Circle(0, 0, kCircleRadius);
    Ticks(canvas, 72, 650, 700);
    Ticks(canvas, 24, 600, 650);

    // M and m carry the window's label controls, not printed labels.
    Radius(canvas, 90);
    canvas.SetDrawStyle(DrawStyle::Dot);
    canvas.Line(0, 0, 0, -kCircleRadius);
    // g is drawn in m's dotted style; its label puts the style back to solid.
    LabelledRadius(canvas, -90 - input.Lo, "g");
    LabelledRadius(canvas, 90 - input.Lo, "G");

    if (IsStar(input.Body))
        LabelledRadius(canvas, 90 - input.Lo + input.GAST, "V");
    if (IsStar(input.Body) || IsPlanet(input.Body) || IsMoon(input.Body)) {
        const char* mark = IsStar(input.Body) ? "*" : IsPlanet(input.Body) ? "P" : "(";
        LabelledRadius(canvas, 90 + input.LHA, mark);
        LabelledRadius(canvas, MeanSunAngle(input.Lo, input.UTSeconds), "O");
    }
    if (IsSun(input.Body))
        LabelledRadius(canvas, 90 + input.LHA, "o");
}

std::string EquationOfTimeText(std::int32_t seconds)
{
    const std::int64_t size = std::llabs(static_cast<std::int64_t>(seconds));
    // Whole minutes and the seconds left are printed from single precision.
    const auto minutes = static_cast<float>(size / 60);
    const auto rest = static_cast<float>(size - 60 * (size / 60));
    const char* sign = seconds > 0 ? "(+)" : seconds < 0 ? "(-)" : "   ";
    return std::string(sign) + core::frame::FormatNumber(minutes, "00") + "m" + core::frame::FormatNumber(rest, "00") +
           "s";
}

std::optional<EquationOfTime> EquationOfTimeFrom(double totGHADeg, std::int32_t utSeconds)
{
    const double raw = 240 * totGHADeg - utSeconds;
    // Any finite GHA of a reduction is far inside this; the bound keeps the
    // conversion to whole seconds defined.
    if (!std::isfinite(raw) || std::fabs(raw) > 1e12)
        return std::nullopt;
    // 240 TotGHA is a multiple of 0.4 s, so no halves arise.
    auto e = static_cast<std::int64_t>(std::llround(raw));
    // The apparent sun is never more than 17 minutes from the mean sun; the
    // difference of whole turns and of the noon origin comes off in half days.
    constexpr std::int64_t kHalfDay = 43200;
    constexpr std::int64_t kSeventeenMinutes = 1020;
    while (std::llabs(e) >= kSeventeenMinutes) {
        if (e >= 0) {
            e -= kHalfDay;
            if (e < 0)
                break;
        }
        if (e < 0) {
            e += kHalfDay;
            if (e >= 0)
                break;
        }
    }
    const auto seconds = static_cast<std::int32_t>(e);
    return EquationOfTime{seconds, EquationOfTimeText(seconds)};
}

std::optional<EqTPressResult> EqTPress(const core::almanac::AlmanacState& reduced, Canvas& canvas)
{
    if (!HasDiagramScale(canvas))
        return std::nullopt;

    // The Sun at the instant, in a copy: the reduction's record keeps the sight.
    core::almanac::AlmanacState sun = reduced;
    // A planet's reduction leaves JD at the next whole hour.
    sun.JD = core::frame::Int(365.25 * (sun.JDYear + 4716)) + core::frame::Int(30.6001 * (sun.UTMonth + 1)) +
             sun.JDDay - 1537.5;
    sun.T = sun.TSight;
    sun.Body = 64;
    sun.Sun();
    sun.HourAngles();

    const auto equation = EquationOfTimeFrom(sun.TotGHA, sun.UTSeconds);
    if (!equation)
        return std::nullopt;

    EqTPressResult result;
    result.equation = *equation;
    result.meanSun = IsSun(reduced.Body);
    if (result.meanSun) {
        result.otherSunAngleDeg = MeanSunAngle(reduced.Lo, reduced.UTSeconds);
        LabelledRadius(canvas, result.otherSunAngleDeg, "O");
    } else {
        result.otherSunAngleDeg = 90 + sun.LHA;
        LabelledRadius(canvas, result.otherSunAngleDeg, "o");
    }

    canvas.SetCurrentX(-1300);
    canvas.SetCurrentY(-800);
    canvas.Print({core::frame::Text(result.equation.text)});
    return result;
}

} // namespace core::tools::sight_reduction
