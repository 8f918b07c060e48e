/*
 * Builds a least-squares fix from ticked saved sights and prints the saved-sight list with the fix
 * under it. LeastSquaresFix reprints the list, keeps the ticked FixData entries in list order, and
 * hands them to ComputeFix. ComputeFix picks the latest sight as reference and turns each entry
 * into a LineOfPosition for FixFromLines. FixFromLines sums the lines, refuses poor cuts or
 * non-finite results, and fills the latitude, longitude, distance and bearing parts. WriteFixLines
 * prints by status; TooFewSights prints nothing and leaves the message to the caller.
 */
#include "core/tools/sight_reduction/fix.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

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

// Returns 0 for 0; FixBearing uses it to flip a DLo that crossed 180 degrees.
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// The number a minutes text stands for; a "," is read as "." as the
/// reduction read it, so the list shows the minutes the DR was reduced with.
double MinutesValue(std::string_view text)
{
    return core::frame::MinutesValue(text, core::frame::CommaSetting::ReadAsPoint);
}

std::string ZoneTimeText(std::int16_t h, std::int16_t m, std::int16_t s)
{
    return FormatNumber(h, "00") + "-" + FormatNumber(m, "00") + "-" + FormatNumber(s, "00");
}

/// Whole degrees and minutes rounded to 0.1', 60.0 carried into the degrees.
void Parts(double magnitude, double& deg, double& min)
{
    // Callers pass non-negative magnitudes. Example: 12.99999 gives deg 12 and min Int(599.9994 +
    // 0.5) / 10 = 60, which is carried to 13 degrees 0.0'.
    deg = Int(magnitude);
    min = Int((magnitude - deg) * 60 * 10 + 0.5) / 10;
    if (min == 60) {
        min = 0;
        deg += 1;
    }
}

/// Whether some pair of lines cuts at kMinimumCutDeg or more.
bool LinesCut(std::span<const LineOfPosition> lines)
{
    // Comparing |sin| of the difference treats reciprocal azimuths like equal ones. For example,
    // Zn 90 and 270 differ by 180, whose sine is about 0, below sin 0.1 degree. Fewer than two
    // lines give false.
    const double minimum = std::sin(kMinimumCutDeg * kToRad);
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            if (std::fabs(std::sin((lines[i].Zn - lines[j].Zn) * kToRad)) >= minimum)
                return true;
    return false;
}

// Takes r by value, so the sums and parts already set stay in the result.
FixResult CannotEstablish(FixResult r)
{
    r.status = FixStatus::CannotEstablish;
    return r;
}

/// The bearing of the fix from the reference DR, whole degrees (360 for due
/// north): the course angle by the mean latitude, placed by quadrant (west
/// positive, so a negative DLo lies east).
double FixBearing(FixResult& r)
{
    r.DLat = r.FixL - r.LRef;
    r.DLo = r.FixLo - r.LoRef;
    // Example: LoRef 179 (W) and FixLo -179 (E) give DLo -358, which becomes +2, two degrees
    // further west across the date line.
    if (std::fabs(r.DLo) > 180)
        r.DLo = -Sgn(r.DLo) * (360 - std::fabs(r.DLo));
    r.MidL = (r.LRef + r.FixL) / 2;

    // With DLat 0 the course angle is taken as 90 degrees, so the bearing is 90 or 270.
    const double q = r.DLat != 0
                         ? std::fabs(std::atan(r.DLo * 60 * std::cos(std::numbers::pi * r.MidL / 180) / (r.DLat * 60)))
                         : std::numbers::pi / 2;
    const double qDeg = q * 180 / std::numbers::pi;
    double brg = 0;
    // A west DLo (not negative) north of the DR gives 360 - q, so due north reads 360 and not 0.
    // For example, q 30 to the north-west gives 330.
    if (r.DLat >= 0)
        brg = r.DLo < 0 ? qDeg : 360 - qDeg;
    else
        brg = r.DLo < 0 ? 180 - qDeg : 180 + qDeg;
    return Int(brg + 0.5);
}

std::vector<FixEntry> Ticked(const std::array<FixEntry, kFixEntryCount>& entries,
                             const std::array<bool, kFixEntryCount>& ticked)
{
    // Entries keep their list order, so RefIndex counts among the ticked entries, not the FixData
    // slots.
    std::vector<FixEntry> selected;
    for (std::size_t k = 0; k < ticked.size(); ++k)
        if (ticked[k])
            selected.push_back(entries[k]);
    return selected;
}

} // namespace

FixResult FixFromLines(std::span<const LineOfPosition> lines, int refIndex)
{
    FixResult r;
    r.SelCount = static_cast<int>(lines.size());
    // Returns TooFewSights with only SelCount set.
    if (lines.size() < 2 || refIndex < 1 || static_cast<std::size_t>(refIndex) > lines.size())
        return r;
    r.RefIndex = refIndex;
    const LineOfPosition& ref = lines[static_cast<std::size_t>(refIndex - 1)];
    r.LRef = ref.DRL;
    r.LoRef = ref.DRLo;

    for (const LineOfPosition& s : lines) {
        const double z = std::numbers::pi * s.Zn / 180;
        // The intercept in miles becomes degrees of latitude, at 60 miles a degree.
        const double p = s.a / 60;
        r.A += std::cos(z) * std::cos(z);
        r.B += std::sin(z) * std::cos(z);
        r.C += std::sin(z) * std::sin(z);
        r.D += p * std::cos(z);
        r.E += p * std::sin(z);
    }
    r.G = r.C * r.A - r.B * r.B;
    // Equal or reciprocal azimuths leave G at rounding residue, not 0.
    if (r.G == 0 || !LinesCut(lines))
        return CannotEstablish(r);

    // Solves the two normal equations by Cramer's rule with determinant G.
    r.FixL = r.LRef - (r.C * r.D - r.B * r.E) / r.G;
    // Checked before Parts, so the printed latitude degrees stay within 0 to 90.
    if (!std::isfinite(r.FixL) || std::fabs(r.FixL) > 90)
        return CannotEstablish(r);
    Parts(std::fabs(r.FixL), r.LatDeg, r.LatMin);
    r.LatName = std::string(r.FixL < 0 ? "S" : (r.FixL == 0 ? " " : "N"));

    // At a pole every meridian meets: the fix has a distance from the DR
    // (its departure is the sum itself) but no longitude and no bearing.
    if (std::fabs(r.LRef) >= 90) {
        const double departureDeg = (r.E * r.A - r.D * r.B) / r.G;
        const double dLat = r.FixL - r.LRef;
        // Rounds to 0.1 nautical mile, as the non-polar path does.
        r.FixDist = Int(60 * std::sqrt(dLat * dLat + departureDeg * departureDeg) * 10 + 0.5) / 10;
        if (!std::isfinite(r.FixDist))
            return CannotEstablish(r);
        r.longitudeUndefined = true;
        r.status = FixStatus::Fixed;
        return r;
    }

    const double cosLRef = std::cos(std::numbers::pi * r.LRef / 180);
    // Dividing by cos LRef turns the east-west departure in degrees of arc into degrees of
    // longitude.
    r.FixLo = r.LoRef + (r.E * r.A - r.D * r.B) / (cosLRef * r.G);
    if (!std::isfinite(r.FixLo))
        return CannotEstablish(r);

    const double dLoRun = r.FixLo - r.LoRef;
    // Computed from the unfolded FixLo, so a fix across the 180th meridian still measures the
    // short run.
    r.FixDist = 60 * std::sqrt((r.FixL - r.LRef) * (r.FixL - r.LRef) + cosLRef * cosLRef * dLoRun * dLoRun);
    r.FixDist = Int(r.FixDist * 10 + 0.5) / 10;
    if (!std::isfinite(r.FixDist))
        return CannotEstablish(r);

    // Folded whole turns too, so that the degrees always fit their integer.
    r.FixLo = core::frame::FoldLongitude(r.FixLo);
    double loDeg = 0;
    Parts(std::fabs(r.FixLo), loDeg, r.LoMin);
    r.LoDeg = static_cast<std::int16_t>(loDeg);  // 0 ... 180
    r.LoName = std::string(r.FixLo < 0 ? "E" : (r.FixLo == 0 ? " " : "W"));

    // Runs on the folded FixLo; FixBearing refolds DLo itself.
    r.FixBrg = FixBearing(r);
    r.status = FixStatus::Fixed;
    return r;
}

FixResult ComputeFix(std::span<const FixEntry> sights)
{
    // The latest sight gives the DR and the time of the fix.
    int refIndex = 0;
    double latest = 0;
    std::vector<LineOfPosition> lines;
    for (std::size_t i = 0; i < sights.size(); ++i) {
        const FixEntry& s = sights[i];
        const double ztHours = s.ZTh + s.ZTm / 60.0 + s.ZTs / 3600.0;
        // The strict > keeps the first of equal zone times. Times are compared only as hours of
        // the day.
        if (i == 0 || ztHours > latest) {
            latest = ztHours;
            refIndex = static_cast<int>(i) + 1;
        }
        lines.push_back({s.Zn, s.a, s.DRL, s.DRLo});
    }
    FixResult r = FixFromLines(lines, refIndex);
    // refIndex stays 0 only when no sight was given; the zone time is then left at 0.
    if (refIndex > 0) {
        const FixEntry& ref = sights[static_cast<std::size_t>(refIndex - 1)];
        r.ZTh = ref.ZTh;
        r.ZTm = ref.ZTm;
        r.ZTs = ref.ZTs;
    }
    return r;
}

void WriteSightList(std::span<const std::vector<PrintItem>> rows, Canvas& canvas)
{
    canvas.Clear();
    canvas.SetCurrentY(kFixListTopTwips);
    for (const std::vector<PrintItem>& row : rows) {
        canvas.Print(row);
        // Rows two lines apart, in step with the check boxes.
        canvas.Print(std::span<const PrintItem>{});
    }
}

void WriteFixScreen(const SavedSights& store, Canvas& canvas)
{
    std::vector<std::vector<PrintItem>> rows;
    const int count = FixRowCount(store);
    for (int b = 1; b <= count; ++b) {
        const int slot = FixRowSlot(store, b);
        // Slots outside 1 to kSavedSightSlots - 1 are skipped, so fewer rows than count can be
        // printed.
        if (slot < 1 || slot >= kSavedSightSlots)
            continue;
        const SavedSight s = store.Slot(slot);
        const double lDeg = FieldValue(s.LDegText);
        const double loDeg = FieldValue(s.LoDegText);
        const std::string deg(kDegreeSign);
        rows.push_back({
            Tab(9), Text(s.BodyName),
            Tab(27), Text(ZoneTimeText(s.ZTh, s.ZTm, s.ZTs)),
            Tab(44), Text(FormatNumber(std::fabs(s.a), "0.0") + " " + s.TA),
            Tab(56), Text(FormatNumber(s.Zn, "000") + deg),
            Tab(RightAlignColumn(70, lDeg)),
            Text(FormatNumber(lDeg, "#0") + deg + FormatNumber(MinutesValue(s.LMinText), "00.0") + "'" + s.NS),
            Tab(RightAlignColumn(86, loDeg)),
            Text(FormatNumber(loDeg, "##0") + deg + FormatNumber(MinutesValue(s.LoMinText), "00.0") + "'" + s.EW),
        });
    }
    WriteSightList(rows, canvas);
}

void WriteFixLines(const FixResult& r, const FixResultLayout& layout, Canvas& canvas)
{
    const std::string deg(kDegreeSign);
    switch (r.status) {
    case FixStatus::TooFewSights:
        return;
    case FixStatus::CannotEstablish:
        canvas.SetCurrentX(0);
        canvas.SetCurrentY(layout.failureTopTwips);
        canvas.Print({Text(kFixCannotBeEstablished)});
        canvas.Print({Text(kUnacceptableCuts)});
        return;
    case FixStatus::Fixed:
        break;
    }
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kFixResultTopTwips);
    // The empty line after it is printed whether or not the first line is.
    if (!layout.firstLine.empty())
        canvas.Print({Text(layout.firstLine)});
    canvas.Print(std::span<const PrintItem>{});
    canvas.Print({Text("Fix L  =  " + FormatNumber(r.LatDeg, "#0") + deg + FormatNumber(r.LatMin, "00.0") + "'"
                       + r.LatName)});
    if (r.longitudeUndefined)
        canvas.Print({Text("Fix Lo = " + std::string(kUndefined))});
    else
        canvas.Print({Text("Fix Lo = " + FormatNumber(r.LoDeg, "##0") + deg + FormatNumber(r.LoMin, "00.0") + "'"
                           + r.LoName)});
    std::string last = "Fix is " + FormatNumber(r.FixDist, "##0.0") + layout.distanceText;
    // At zero distance FixBearing has no direction to give, since DLat and DLo of 0 give 270.
    if (r.FixDist != 0 && !r.longitudeUndefined)
        last += ", at a bearing of " + FormatNumber(r.FixBrg, "000") + deg + " True";
    canvas.Print({Text(last)});
}

void WriteFixResult(const FixResult& r, Canvas& canvas)
{
    const std::string time = ZoneTimeText(r.ZTh, r.ZTm, r.ZTs);
    // Form4's failure lines start at kFixFailureTopTwips, below the result's top.
    WriteFixLines(r, {"Fix at ZT = " + time, " nautical miles from " + time + " DR", kFixFailureTopTwips}, canvas);
}

FixOutcome LeastSquaresFix(const SavedSights& store, const std::array<bool, kFixEntryCount>& ticked, Canvas& canvas)
{
    FixOutcome out;
    // The list comes first because WriteSightList clears the canvas; printing the result earlier
    // would erase it.
    WriteFixScreen(store, canvas);
    out.result = ComputeFix(Ticked(store.FixData, ticked));
    // Nothing is printed under the list; the caller shows the message.
    if (out.result.status == FixStatus::TooFewSights) {
        out.message = std::string(kSelectTwoSights);
        return out;
    }
    WriteFixResult(out.result, canvas);
    return out;
}

} // namespace core::tools::sight_reduction
