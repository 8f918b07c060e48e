/*
 * Implements the three Navigation Math tools. Interpolate checks the boxes in a fixed order and
 * forms each result with Interpolated, which reports overflow through Single. Convert reads the
 * angle and time boxes, keeps the decimal results in ConverterValues and prints them.
 * PrintConvertedHours later reprints the hours left there by Convert. AddSubtractAngles returns
 * the normalized sum or difference as text.
 */
#include "core/tools/calculators/navigation_math.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/calculators/short_number.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace core::tools::calculators {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::Num;
using core::frame::Text;

/// x in single precision; none when it lies beyond single precision's range.
std::optional<float> Single(double x)
{
    // The magnitude test catches finite doubles too large for a float, which the cast could not
    // hold.
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(x);
}

/// A + (x2 - x1)(B - A)/(x3 - x1): the term and the sum each stored in single
/// precision, then rounded half up to five decimals.
std::optional<float> Interpolated(double a, double b, double x1, double x2, double x3)
{
    // For A = 10, B = 20, x1 = 0, x2 = 2.5 and x3 = 10, the term is 2.5 and the sum is 12.5.
    const auto term = Single((x2 - x1) * (b - a) / (x3 - x1));
    if (!term)
        return std::nullopt;
    const auto sum = Single(a + *term);
    if (!sum)
        return std::nullopt;
    // Rounds half up to five decimals, e.g. 0.123456 gives Int(12346.1) = 12346, so 0.12346.
    return Single(Int(static_cast<double>(*sum) * 100000 + 0.5) / 100000);
}

/// The argument checks of one direction: x2 strictly between x1 and x3.
bool ArgumentsIncorrect(const std::string& box1, double x1, double x2, double x3)
{
    // x3 equal to x1 is refused only when the first box is filled; if all three boxes are empty
    // they read 0, 0, 0 and pass, which lets single interpolation ignore the direction it does not
    // use.
    if (!box1.empty() && x3 == x1)
        return true;
    // x2 at either end is refused, e.g. x1 = 0, x2 = 0, x3 = 10.
    if (x3 > x1 && (x1 >= x2 || x3 <= x2))
        return true;
    return x3 < x1 && (x3 >= x2 || x1 <= x2);
}

bool AnyEmpty(const std::string& a, const std::string& b, const std::string& c)
{
    return a.empty() || b.empty() || c.empty();
}

double RoundedToFiveDecimals(double x) { return Int(x * 100000 + 0.5) / 100000; }

} // namespace

InterpolationOutcome Interpolate(const InterpolationEntries& e)
{
    InterpolationOutcome out;
    // The texts are reset so that no output box is written; out is returned by value.
    const auto refuse = [&out](std::string_view message) {
        out.message = message;
        out.texts = {};
        return out;
    };

    // These emptiness checks run before any box is parsed.
    if (e.txtK1.empty())
        return refuse(kNotEnoughData);
    if (e.txtK2.empty() && e.txtK3.empty())
        return refuse(kNotEnoughData);

    const double C1 = FieldValue(e.txtC1), C2 = FieldValue(e.txtC2), C3 = FieldValue(e.txtC3);
    const double R1 = FieldValue(e.txtR1), R2 = FieldValue(e.txtR2), R3 = FieldValue(e.txtR3);
    const double K1 = FieldValue(e.txtK1), K2 = FieldValue(e.txtK2), K3 = FieldValue(e.txtK3),
                 K4 = FieldValue(e.txtK4);
    if (ArgumentsIncorrect(e.txtC1, C1, C2, C3))
        return refuse(kIncorrectC);
    if (ArgumentsIncorrect(e.txtR1, R1, R2, R3))
        return refuse(kIncorrectR);

    // For example, K1 and K3 given with K2 and K4 empty is Single, while K1, K2 and K3 given with
    // K4 empty is Double with K4 read as 0.
    out.kind = e.txtK4.empty() && (e.txtK2.empty() || e.txtK3.empty()) ? InterpolationKind::Single
                                                                        : InterpolationKind::Double;
    const auto write = [&out](int index, float value) {
        out.U[index] = value;
        out.texts[index] = ShortNumberText(value);
    };

    if (out.kind == InterpolationKind::Double) {
        // K2 > K1 means column C1 rises downward; K4 < K3 then means column C3 falls, so the two
        // columns change in opposite senses and the K values are refused.
        if ((K2 > K1 && K4 < K3) || (K2 < K1 && K4 > K3) || (K3 > K1 && K4 < K2) || (K3 < K1 && K4 > K2))
            return refuse(kIncorrectK);
        if (AnyEmpty(e.txtC1, e.txtC2, e.txtC3) || AnyEmpty(e.txtR1, e.txtR2, e.txtR3))
            return refuse(kNotEnoughData);
        const auto U1 = Interpolated(K1, K3, C1, C2, C3);
        const auto U2 = Interpolated(K2, K4, C1, C2, C3);
        const auto U3 = Interpolated(K1, K2, R1, R2, R3);
        const auto U4 = Interpolated(K3, K4, R1, R2, R3);
        // U5 comes from the rounded float U3 and U4, and is formed only when both fit.
        const auto U5 = U3 && U4 ? Interpolated(*U3, *U4, C1, C2, C3) : std::nullopt;
        // A failed U3 or U4 shows up here as an empty U5.
        if (!U1 || !U2 || !U5)
            return refuse(kResultTooLarge);
        write(0, *U1);
        write(1, *U2);
        write(2, *U3);
        write(3, *U4);
        write(4, *U5);
        return out;
    }

    // Single with K2 and K3 not both empty means exactly one of these two branches runs.
    if (e.txtK2.empty() && e.txtK4.empty()) {  // along row R1
        if (AnyEmpty(e.txtC1, e.txtC2, e.txtC3))
            return refuse(kNotEnoughData);
        const auto U1 = Interpolated(K1, K3, C1, C2, C3);
        if (!U1)
            return refuse(kResultTooLarge);
        write(0, *U1);
    }
    if (e.txtK3.empty() && e.txtK4.empty()) {  // down column C1
        if (AnyEmpty(e.txtR1, e.txtR2, e.txtR3))
            return refuse(kNotEnoughData);
        const auto U3 = Interpolated(K1, K2, R1, R2, R3);
        if (!U3)
            return refuse(kResultTooLarge);
        write(2, *U3);
    }
    return out;
}

void Convert(const ConverterEntries& e, ConverterValues& v, core::frame::Canvas& canvas)
{
    canvas.Clear();
    // For example, 12° 30' 0" gives 12.5.
    v.ConvertedAngle =
        RoundedToFiveDecimals(FieldValue(e.txtHsDeg) + FieldValue(e.txtHsMin) / 60 + FieldValue(e.txtHsSec) / 3600);

    // By position, as Left, Mid and Right take them: hh, mm, ss of "hhmmss".
    const std::string_view t = e.txtTime;
    // The text "013000" gives hh 01, mm 30 and ss 00, so 1.5 hours and 30 minutes.
    const std::string_view hhText = t.substr(0, 2);
    const std::string_view mmText = t.size() > 2 ? t.substr(2, 2) : std::string_view{};
    const std::string_view ssText = t.size() > 2 ? t.substr(t.size() - 2) : t;
    const double hh = FieldValue(hhText), mm = FieldValue(mmText), ss = FieldValue(ssText);
    v.ConvertedHours = RoundedToFiveDecimals(hh + mm / 60 + ss / 3600);
    v.ConvertedMinutes = RoundedToFiveDecimals(mm + ss / 60);

    canvas.SetCurrentX(3500);
    canvas.SetCurrentY(4950);
    canvas.Print({Num(v.ConvertedAngle), Text(" degrees")});
    canvas.SetCurrentX(3500);
    canvas.SetCurrentY(5430);
    canvas.Print({Num(v.ConvertedHours), Text("h or"), Num(hh), Text("h"), Num(v.ConvertedMinutes), Text("m")});
}

void PrintConvertedHours(const ConverterValues& v, core::frame::Canvas& canvas)
{
    canvas.Clear();
    // A zero means nothing has been converted yet, or the time converted to 0.
    if (v.ConvertedHours == 0)
        return;
    canvas.SetCurrentX(3500);
    canvas.SetCurrentY(5330);
    canvas.Print({Num(v.ConvertedHours), Text(" hours")});
}

std::string AddSubtractAngles(const AngleAdditionEntries& e, core::frame::Canvas& canvas)
{
    canvas.Clear();
    const double first = FieldValue(e.txtDeg1) + FieldValue(e.txtMin1) / 60;
    const double second = FieldValue(e.txtDeg2) + FieldValue(e.txtMin2) / 60;
    // For example, 10° 0' minus 20° 0' is -10, which the loops bring to 350.
    double sum = e.optSubtract ? first - second : first + second;
    // The boxes hold at most 999 degrees and 9999 minutes: a few turns at most.
    while (sum >= 360)
        sum -= 360;
    while (sum < 0)
        sum += 360;

    // The sum now lies in [0, 360), so the whole degrees fit in int16.
    const auto degrees = static_cast<std::int16_t>(Int(sum));
    float minutes = static_cast<float>((sum - degrees) * 60);
    // Rounds to tenths half up, e.g. 59.96' becomes 60.0'.
    minutes = static_cast<float>(Int(static_cast<double>(minutes) * 10 + 0.5) / 10);
    // No carry: minutes that round to 60.0 stay 60.0.
    return ShortNumberText(degrees) + "\u00B0" + FormatNumber(minutes, "00.0") + "'";
}

} // namespace core::tools::calculators
