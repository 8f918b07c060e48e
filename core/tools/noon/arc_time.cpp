#include "core/tools/noon/arc_time.h"

#include "core/frame/angles.h"
#include "core/frame/clock.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cstdlib>

namespace core::tools::noon {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::HhmmssToSeconds;
using core::frame::Int;
using core::frame::kDegreeSign;
using core::frame::PlainNumberText;

constexpr double kSecondsPerDay = 86400;
constexpr double kLongitudeLimit = 180;
constexpr double kLeftTimeXTwips = 940;
constexpr double kLeftArcXTwips = 930;
constexpr double kRightXTwips = 4500;

bool IsEast(const Form10Entries& e) { return e.cboLo == "E"; }

/// Hours, minutes and seconds of a time, the seconds rounded half up to a
/// whole second, 60 s and 60 m carried (24h and beyond are not wrapped).
struct Hms {
    double h, m, s;
};

Hms SplitSeconds(double x)
{
    Hms t{Int(x / 3600), 0, 0};
    t.m = Int((x - 3600 * t.h) / 60);
    t.s = Int(x - 3600 * t.h - 60 * t.m + 0.5);
    if (t.s == 60) {
        t.s = 0;
        t.m = t.m + 1;
    }
    if (t.m == 60) {
        t.m = 0;
        t.h = t.h + 1;
    }
    return t;
}

/// "16h20m00s". Each printed line is one text, so that it is drawn in the
/// face's own widths.
std::string Hhmmss(double h, double m, double s)
{
    return FormatNumber(h, "00") + "h" + FormatNumber(m, "00") + "m" + FormatNumber(s, "00") + "s";
}

} // namespace

void ArcToTime(const Form10Entries& e, Form10Variables& vars)
{
    // Four seconds of time to a minute of arc. A minutes entry with three
    // decimals (".125") makes an exact half second, which rounds up.
    const double arcmin = 60 * FieldValue(e.txtDeg) + FieldValue(e.txtMin);
    const Hms t = SplitSeconds(Int(4 * arcmin + 0.5));
    vars.TimeH = static_cast<std::int16_t>(t.h);
    vars.TimeM = static_cast<float>(t.m);
    vars.TimeS = static_cast<float>(t.s);
}

void TimeToArc(const Form10Entries& e, Form10Variables& vars)
{
    // A second of time is 0.25' of arc: the rest is an exact multiple of it.
    const double seconds = HhmmssToSeconds(e.txtTime);
    const double deg = Int(seconds / 240);
    vars.ArcDeg = static_cast<float>(deg);
    vars.ArcMin = static_cast<float>(Int((seconds - 240 * deg) / 4 * 10 + 0.5) / 10);
}

void ZMCalc(const Form10Entries& e, Form10Variables& vars)
{
    vars.Lo = FieldValue(e.txtLoDeg) + FieldValue(e.txtLoMin) / 60;
    vars.ZM = static_cast<std::int16_t>(15 * Int(vars.Lo / 15 + 0.5));
    if (IsEast(e)) {
        vars.Lo = -vars.Lo;
        vars.ZM = static_cast<std::int16_t>(-vars.ZM);
    }
}

void ConvertLmtZt(const Form10Entries& e, Form10Variables& vars)
{
    const double t = HhmmssToSeconds(e.txtTime2);
    // (Lo - ZM) x 240 s, formed from the entries so that the four seconds of
    // time per minute of arc stay exact: a half second is a true half.
    const double zoneDegrees = std::abs(vars.ZM);
    double d = (FieldValue(e.txtLoDeg) - zoneDegrees) * 240 + 4 * FieldValue(e.txtLoMin);
    if (IsEast(e))
        d = -d;
    double x = e.optLMTtoZT ? t + d : t - d;
    if (x > kSecondsPerDay)
        x = x - kSecondsPerDay;
    if (x < 0)
        x = x + kSecondsPerDay;
    const Hms conv = SplitSeconds(x);
    vars.ConvH = static_cast<std::int16_t>(conv.h);
    vars.ConvM = static_cast<std::int16_t>(conv.m);
    vars.ConvS = static_cast<std::int16_t>(conv.s);
}

void Convert(const Form10Entries& e, Form10Variables& vars)
{
    if (e.optArcToTime)
        ArcToTime(e, vars);
    else
        TimeToArc(e, vars);
    ZMCalc(e, vars);
    ConvertLmtZt(e, vars);
}

void Display(const Form10Entries& e, const Form10Variables& vars, core::frame::Canvas& canvas)
{
    canvas.Clear();
    canvas.ResetScale();
    canvas.SetFont({"Tahoma", 8.25});
    if (e.optArcToTime && (!e.txtDeg.empty() || !e.txtMin.empty())) {
        canvas.SetCurrentX(kLeftTimeXTwips);
        canvas.SetCurrentY(kConversionTopTwips);
        canvas.Print({"Time         " + Hhmmss(vars.TimeH, vars.TimeM, vars.TimeS)});
    } else if (!e.optArcToTime && !e.txtTime.empty()) {
        canvas.SetCurrentX(kLeftArcXTwips);
        canvas.SetCurrentY(kConversionTopTwips);
        canvas.Print({" Arc          " + FormatNumber(vars.ArcDeg, "0") + std::string(kDegreeSign) +
                      FormatNumber(vars.ArcMin, "00.0") + "'"});
    }
    if (!e.txtTime2.empty() || !e.txtLoMin.empty() || !e.txtLoDeg.empty()) {
        canvas.SetCurrentX(kRightXTwips);
        canvas.SetCurrentY(kConversionTopTwips);
        canvas.Print({std::string(e.optLMTtoZT ? "ZT         " : "LMT        ") +
                      Hhmmss(vars.ConvH, vars.ConvM, vars.ConvS)});
        canvas.SetCurrentX(kRightXTwips);
        // The zone meridian as a plain number: a blank, the digits, a blank.
        const char* name = vars.ZM > 0 ? "W" : (vars.ZM < 0 ? "E" : "");
        canvas.Print({"ZM            " + PlainNumberText(std::abs(vars.ZM)) + " " + std::string(kDegreeSign) + name});
    }
}

bool LongitudeHeld(std::string_view txtLoDeg, std::string_view txtLoMin)
{
    const double deg = FieldValue(txtLoDeg);
    return deg > kLongitudeLimit || (deg == kLongitudeLimit && FieldValue(txtLoMin) != 0);
}

} // namespace core::tools::noon
