/*
 * Does the arithmetic of the TVMDC window without touching any control: the window hands in the
 * held values, box texts and options, and gets back the box texts to write and what to do with the
 * key. A key event goes through CompassKeyDown or CompassKeyPress, which set the value of the box
 * the key is in and then call Changed. Changed picks the procedure for that box's role; the
 * procedure recomputes the other values in place in CompassValues and lists the writes.
 * VariationCalc stands apart, a pure function of the chart-data texts.
 */
#include "core/tools/calculators/compass.h"

#include "core/frame/field_rules.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace core::tools::calculators {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;

/// One step each way: above 359 less 360, then below 0 plus 360.
float Wrapped(float x)
{
    // Only one step each way, so a sum from 720 up stays above 359 (999 with V and D 0 gives 639).
    // A sum below -360 stays negative, and 360 becomes 0.
    if (x > 359)
        x -= 360;
    if (x < 0)
        x += 360;
    return x;
}

/// The magnitude of a correction written back into its box: "##" or "###",
/// the digits without leading zeros and nothing for 0.
std::string MagnitudeText(float x) { return FormatNumber(std::fabs(x), "#", "."); }

// The T, M and C procedures re-read both corrections from their boxes, so they use what the boxes
// show; the V and D procedures skip this and use V and D as their caller left them.
void ReadCorrections(CompassValues& v, const CompassControls& c)
{
    v.V = SignedCorrection(c.txtVariation, c.variationEast);
    v.D = SignedCorrection(c.txtDeviation, c.deviationEast);
}

/// A whole number of a box, held within the 16 bits it is kept in.
std::int32_t Whole16(std::string_view text)
{
    // Clamped to the 16-bit range first, then truncated toward zero by the cast, so 40000 is held
    // at 32767 and -12.7 becomes -12.
    const double value = std::clamp(FieldValue(text), -32768.0, 32767.0);
    return static_cast<std::int32_t>(value);
}

} // namespace

int MaxCharacters(CompassBox box)
{
    switch (box) {
    case CompassBox::Variation: return 2;
    case CompassBox::Deviation: return 1;
    default: return 3;
    }
}

// West is positive: 5 in a box named "W" gives 5, and in one named "E" gives -5.
float SignedCorrection(std::string_view text, bool east)
{
    const auto value = static_cast<float>(FieldValue(text));
    return east ? -value : value;
}

std::string DirectionText(float value)
{
    // Exact comparison: 0, including a 360 that Wrapped has brought to 0, is written "00" rather
    // than through the three-digit pattern.
    if (value == 0)
        return "00";
    return FormatNumber(value, "000", ".");
}

// M is wrapped before C is derived from it. With T 350, V 15 W and D 3 E, M = 365 wraps to 5, then
// C = 5 - 3 = 2, shown "002".
BoxWrites TrueChanged(CompassValues& v, const CompassControls& c)
{
    ReadCorrections(v, c);
    v.M = Wrapped(v.T + v.V);
    v.C = Wrapped(v.M + v.D);
    return {{CompassBox::Magnetic, DirectionText(v.M)}, {CompassBox::Compass, DirectionText(v.C)}};
}

BoxWrites MagneticChanged(CompassValues& v, const CompassControls& c)
{
    ReadCorrections(v, c);
    v.C = Wrapped(v.M + v.D);
    v.T = Wrapped(v.M - v.V);
    return {{CompassBox::True, DirectionText(v.T)}, {CompassBox::Compass, DirectionText(v.C)}};
}

BoxWrites CompassChanged(CompassValues& v, const CompassControls& c)
{
    ReadCorrections(v, c);
    // The magnetic sum m is kept unwrapped for T, so T takes a single wrap of C - D - V. With C 2,
    // D 3 E and V 15 W, m = 5 and T = -10, shown "350".
    const float m = v.C - v.D;
    v.T = Wrapped(m - v.V);
    v.M = Wrapped(m);
    return {{CompassBox::True, DirectionText(v.T)}, {CompassBox::Magnetic, DirectionText(v.M)}};
}

BoxWrites VariationChanged(CompassValues& v, const CompassControls& c)
{
    // True to compass keeps T as held and derives M, then derives C from the unwrapped M. Compass
    // to true changes only T and leaves M and C as held.
    if (c.trueToCompass) {
        v.M = v.T + v.V;
        v.C = v.M + v.D;
    } else {
        v.T = v.M - v.V;
    }
    // All three are wrapped before they are written, including those this call left unchanged.
    v.T = Wrapped(v.T);
    v.M = Wrapped(v.M);
    v.C = Wrapped(v.C);
    return {{CompassBox::True, DirectionText(v.T)},
            {CompassBox::Magnetic, DirectionText(v.M)},
            {CompassBox::Deviation, MagnitudeText(v.D)},
            {CompassBox::Compass, DirectionText(v.C)}};
}

BoxWrites DeviationChanged(CompassValues& v, const CompassControls& c)
{
    // True to compass changes only C; compass to true derives M and then T from the unwrapped M.
    if (c.trueToCompass) {
        v.C = v.M + v.D;
    } else {
        v.M = v.C - v.D;
        v.T = v.M - v.V;
    }
    v.T = Wrapped(v.T);
    v.M = Wrapped(v.M);
    v.C = Wrapped(v.C);
    return {{CompassBox::True, DirectionText(v.T)},
            {CompassBox::Variation, MagnitudeText(v.V)},
            {CompassBox::Magnetic, DirectionText(v.M)},
            {CompassBox::Compass, DirectionText(v.C)}};
}

BoxWrites Changed(CompassBox box, CompassValues& v, const CompassControls& c)
{
    switch (box) {
    case CompassBox::True: return TrueChanged(v, c);
    case CompassBox::Variation: return VariationChanged(v, c);
    case CompassBox::Magnetic: return MagneticChanged(v, c);
    case CompassBox::Deviation: return DeviationChanged(v, c);
    case CompassBox::Compass: return CompassChanged(v, c);
    }
    // Reached only by a value outside the five enumerators; nothing is written.
    return {};
}

KeyStep CompassKey(std::string_view text, int maxCharacters, char32_t key)
{
    KeyStep step;
    const bool digit = key >= U'0' && key <= U'9';
    // Room is counted in bytes of the text before the key, so a three-character box holding "12"
    // accepts one more digit and one holding "123" accepts none.
    const bool room = static_cast<int>(text.size()) < maxCharacters;
    const double value = FieldValue(text);
    if (digit && room) {
        // Computed from the value of the text before the key, so the procedure sees the new number
        // while the box still shows the old text.
        step.value = static_cast<float>(value * 10 + (key - U'0'));
        step.takesKey = true;
        return step;
    }
    step.value = static_cast<float>(value);
    // Backspace yields the value of the text that still holds the character it removes.
    if (key == core::frame::kBackspace) {
        step.queueEnter = true;
        step.takesKey = true;
        return step;
    }
    step.beep = true;
    return step;
}

KeyOutcome CompassKeyDown(CompassBox box, bool deleteKey, CompassValues& v, const CompassControls& c)
{
    KeyOutcome out;
    // Only a correction box re-reads its value here; for T, M and C the held value is used
    // unchanged.
    if (box == CompassBox::Variation)
        v.V = SignedCorrection(c.txtVariation, c.variationEast);
    else if (box == CompassBox::Deviation)
        v.D = SignedCorrection(c.txtDeviation, c.deviationEast);
    out.queueEnter = deleteKey;
    out.writes = Changed(box, v, c);
    return out;
}

KeyOutcome CompassKeyPress(CompassBox box, std::string_view text, char32_t key, CompassValues& v,
                           const CompassControls& c)
{
    const KeyStep step = CompassKey(text, MaxCharacters(box), key);
    switch (box) {
    case CompassBox::True: v.T = step.value; break;
    case CompassBox::Magnetic: v.M = step.value; break;
    case CompassBox::Compass: v.C = step.value; break;
    // CompassKey returns an unsigned value, so the east sign is applied here, as SignedCorrection
    // does for box text.
    case CompassBox::Variation: v.V = c.variationEast ? -step.value : step.value; break;
    case CompassBox::Deviation: v.D = c.deviationEast ? -step.value : step.value; break;
    }
    KeyOutcome out;
    out.beep = step.beep;
    out.queueEnter = step.queueEnter;
    // Copied from the step, so a refused key turns the outcome's default of true to false; the
    // procedure still runs and its writes are returned even then.
    out.takesKey = step.takesKey;
    out.writes = Changed(box, v, c);
    return out;
}

CorrectedVariation VariationCalc(const ChartDataEntries& e)
{
    CorrectedVariation r;
    // Degrees and minutes are joined into arcmin: 6°30' gives 390.
    const auto chartArcmin = static_cast<float>(FieldValue(e.txtCVDeg) * 60 + FieldValue(e.txtCVMin));
    std::int32_t annual = Whole16(e.txtChange);
    if (e.cboIncDec == kDecreasing)
        annual = -annual;
    // Each year is held to 16 bits by Whole16, and their difference is held again, since 32767 -
    // (-32768) passes that range. The product with the 16-bit change then stays inside 32 bits.
    const std::int32_t years = std::clamp(Whole16(e.txtYI) - Whole16(e.txtCY), -32768, 32767);
    const std::int32_t total = years * annual;
    const auto x = static_cast<float>((chartArcmin + static_cast<double>(total)) / 60);
    // Example: chart variation 6°30' W in year 2000, changing 8' a year decreasing, year of
    // interest 2024. That gives 390 - 192 = 198 arcmin, x = 3.3, and Int(3.8) gives 3 W.
    r.degrees = static_cast<float>(Int(static_cast<double>(x) + 0.5));

    // Built as whole strings: GCC 12 takes a short text assigned into a
    // member for an overlapping copy and warns.
    std::string_view name = e.cboCV;
    // The name flips on the rounded degrees, not on x, and the box then shows the magnitude, so a
    // variation that has decreased through zero reads under the other name.
    if (r.degrees < 0)
        name = e.cboCV == kEast ? kWest : kEast;
    r.txtEW = std::string(name);
    r.yellow = std::fabs(r.degrees) > 99;
    // The yellow test and the shown text both use the magnitude, so -120 marks the boxes yellow
    // just as 120 would.
    r.txtCorrVar = std::string(" ").append(FormatNumber(std::fabs(r.degrees), "0", "."));
    return r;
}

} // namespace core::tools::calculators
