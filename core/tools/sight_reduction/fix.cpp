#include "core/tools/sight_reduction/fix.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace core::tools::sight_reduction {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::kDegreeSign;
using core::frame::PrintItem;
using core::frame::RightAlignColumn;
using core::frame::Tab;
using core::frame::Text;

namespace {

constexpr double kToRad = std::numbers::pi / 180;

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// The number a minutes text stands for; a "," is read as "." as the
/// reduction read it, so the list shows the minutes the DR was reduced with.
double MinutesValue(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return FieldValue(text);
}

std::string ZoneTimeText(std::int16_t h, std::int16_t m, std::int16_t s)
{
    return FormatNumber(h, "00") + "-" + FormatNumber(m, "00") + "-" + FormatNumber(s, "00");
}

/// Whole degrees and minutes rounded to 0.1', 60.0 carried into the degrees.
void Parts(double magnitude, double& deg, double& min)
{
    deg = Int(magnitude);
    min = Int((magnitude - deg) * 60 * 10 + 0.5) / 10;
    if (min == 60) {
        min = 0;
        deg += 1;
    }
}

/// Whether some pair of lines cuts at kMinimumCutDeg or more.
bool LinesCut(std::span<const FixEntry> sights)
{
    const double minimum = std::sin(kMinimumCutDeg * kToRad);
    for (std::size_t i = 0; i < sights.size(); ++i)
        for (std::size_t j = i + 1; j < sights.size(); ++j)
            if (std::fabs(std::sin((sights[i].Zn - sights[j].Zn) * kToRad)) >= minimum)
                return true;
    return false;
}

FixResult CannotEstablish(FixResult r)
{
    r.status = FixStatus::CannotEstablish;
    return r;
}

} // namespace

FixResult ComputeFix(std::span<const FixEntry> sights)
{
    FixResult r;
    r.SelCount = static_cast<int>(sights.size());
    if (sights.size() < 2)
        return r;

    // The latest sight gives the DR and the time of the fix.
    double latest = 0;
    for (std::size_t i = 0; i < sights.size(); ++i) {
        const FixEntry& s = sights[i];
        const double ztHours = s.ZTh + s.ZTm / 60.0 + s.ZTs / 3600.0;
        if (i == 0 || ztHours > latest) {
            latest = ztHours;
            r.RefIndex = static_cast<int>(i) + 1;
        }
    }
    const FixEntry& ref = sights[static_cast<std::size_t>(r.RefIndex - 1)];
    r.ZTh = ref.ZTh;
    r.ZTm = ref.ZTm;
    r.ZTs = ref.ZTs;
    r.LRef = ref.DRL;
    r.LoRef = ref.DRLo;

    for (const FixEntry& s : sights) {
        const double z = std::numbers::pi * s.Zn / 180;
        const double p = s.a / 60;
        r.A += std::cos(z) * std::cos(z);
        r.B += std::sin(z) * std::cos(z);
        r.C += std::sin(z) * std::sin(z);
        r.D += p * std::cos(z);
        r.E += p * std::sin(z);
    }
    r.G = r.C * r.A - r.B * r.B;
    // Equal or reciprocal azimuths leave G at rounding residue, not 0.
    if (r.G == 0 || !LinesCut(sights))
        return CannotEstablish(r);

    const double cosLRef = std::cos(std::numbers::pi * r.LRef / 180);
    r.FixLo = r.LoRef + (r.E * r.A - r.D * r.B) / (cosLRef * r.G);
    r.FixL = r.LRef - (r.C * r.D - r.B * r.E) / r.G;
    if (!std::isfinite(r.FixL) || !std::isfinite(r.FixLo) || std::fabs(r.FixL) > 90)
        return CannotEstablish(r);

    const double dLoRun = r.FixLo - r.LoRef;
    r.FixDist = 60 * std::sqrt((r.FixL - r.LRef) * (r.FixL - r.LRef) + cosLRef * cosLRef * dLoRun * dLoRun);
    r.FixDist = Int(r.FixDist * 10 + 0.5) / 10;
    if (!std::isfinite(r.FixDist))
        return CannotEstablish(r);

    // Folded whole turns too, so that the degrees always fit their integer.
    r.FixLo = core::frame::FoldLongitude(r.FixLo);

    Parts(std::fabs(r.FixL), r.LatDeg, r.LatMin);
    r.LatName = r.FixL < 0 ? "S" : (r.FixL == 0 ? " " : "N");
    double loDeg = 0;
    Parts(std::fabs(r.FixLo), loDeg, r.LoMin);
    r.LoDeg = static_cast<std::int16_t>(loDeg);  // 0 ... 180
    r.LoName = r.FixLo < 0 ? "E" : (r.FixLo == 0 ? " " : "W");

    r.DLat = r.FixL - r.LRef;
    r.DLo = r.FixLo - r.LoRef;
    if (std::fabs(r.DLo) > 180)
        r.DLo = -Sgn(r.DLo) * (360 - std::fabs(r.DLo));
    r.MidL = (r.LRef + r.FixL) / 2;

    const double q = r.DLat != 0
                         ? std::fabs(std::atan(r.DLo * 60 * std::cos(std::numbers::pi * r.MidL / 180) / (r.DLat * 60)))
                         : std::numbers::pi / 2;
    const double qDeg = q * 180 / std::numbers::pi;
    double brg = 0;
    if (r.DLat >= 0)
        brg = r.DLo < 0 ? qDeg : 360 - qDeg;
    else
        brg = r.DLo < 0 ? 180 - qDeg : 180 + qDeg;
    r.FixBrg = Int(brg + 0.5);

    r.status = FixStatus::Fixed;
    return r;
}

void WriteFixScreen(const SavedSights& store, Canvas& canvas)
{
    canvas.Clear();
    canvas.SetCurrentY(kFixListTopTwips);
    const int rows = FixRowCount(store);
    for (int b = 1; b <= rows; ++b) {
        const int slot = FixRowSlot(store, b);
        if (slot < 1 || slot >= kSavedSightSlots)
            continue;
        const SavedSight& s = store.sights[static_cast<std::size_t>(slot)];
        const double lDeg = FieldValue(s.LDegText);
        const double loDeg = FieldValue(s.LoDegText);
        const std::string deg(kDegreeSign);
        canvas.Print({
            Tab(9), Text(s.BodyName),
            Tab(27), Text(ZoneTimeText(s.ZTh, s.ZTm, s.ZTs)),
            Tab(44), Text(FormatNumber(std::fabs(s.a), "0.0") + " " + s.TA),
            Tab(56), Text(FormatNumber(s.Zn, "000") + deg),
            Tab(RightAlignColumn(70, lDeg)),
            Text(FormatNumber(lDeg, "#0") + deg + FormatNumber(MinutesValue(s.LMinText), "00.0") + "'" + s.NS),
            Tab(RightAlignColumn(86, loDeg)),
            Text(FormatNumber(loDeg, "##0") + deg + FormatNumber(MinutesValue(s.LoMinText), "00.0") + "'" + s.EW),
        });
        // Rows two lines apart, in step with the check boxes.
        canvas.Print(std::span<const PrintItem>{});
    }
}

void WriteFixResult(const FixResult& r, Canvas& canvas)
{
    const std::string deg(kDegreeSign);
    switch (r.status) {
    case FixStatus::TooFewSights:
        return;
    case FixStatus::CannotEstablish:
        canvas.SetCurrentX(0);
        canvas.SetCurrentY(kFixFailureTopTwips);
        canvas.Print({Text(kFixCannotBeEstablished)});
        canvas.Print({Text(kUnacceptableCuts)});
        return;
    case FixStatus::Fixed:
        break;
    }
    const std::string time = ZoneTimeText(r.ZTh, r.ZTm, r.ZTs);
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kFixResultTopTwips);
    canvas.Print({Text("Fix at ZT = " + time)});
    canvas.Print(std::span<const PrintItem>{});
    canvas.Print({Text("Fix L  =  " + FormatNumber(r.LatDeg, "#0") + deg + FormatNumber(r.LatMin, "00.0") + "'"
                       + r.LatName)});
    canvas.Print({Text("Fix Lo = " + FormatNumber(r.LoDeg, "##0") + deg + FormatNumber(r.LoMin, "00.0") + "'"
                       + r.LoName)});
    std::string last = "Fix is " + FormatNumber(r.FixDist, "##0.0") + " nautical miles from " + time + " DR";
    if (r.FixDist != 0)
        last += ", at a bearing of " + FormatNumber(r.FixBrg, "000") + deg + " True";
    canvas.Print({Text(last)});
}

FixOutcome LeastSquaresFix(const SavedSights& store, const std::array<bool, kFixEntryCount>& ticked, Canvas& canvas)
{
    FixOutcome out;
    std::vector<FixEntry> selected;
    for (std::size_t k = 0; k < ticked.size(); ++k)
        if (ticked[k])
            selected.push_back(store.FixData[k]);

    WriteFixScreen(store, canvas);
    out.result = ComputeFix(selected);
    if (out.result.status == FixStatus::TooFewSights) {
        out.message = std::string(kSelectTwoSights);
        return out;
    }
    WriteFixResult(out.result, canvas);
    return out;
}

} // namespace core::tools::sight_reduction
