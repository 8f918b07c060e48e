/*
 * Turns a completed reduction into the stored sight, with its intercept rounded to tenths, and
 * maps the store's save count onto the fix window. SaveForFix appends to Form1's store, which
 * refuses a 20th save. FixRowCount and FixRowSlot give Form4's rows, and FixData rebuilds the ten
 * fix entries from the most recent kept sights.
 */
#include "core/tools/sight_reduction/saved_sights.h"

#include "core/frame/rounding.h"

#include <algorithm>
#include <cmath>

namespace core::tools::sight_reduction {

using core::frame::Int;

double SavedIntercept(double interceptNm)
{
    const double magnitude = Int(std::fabs(interceptNm) * 10 + 0.5);
    // Returning a literal 0 keeps a tiny negative intercept from saving as -0.0. For example,
    // -0.04 gives Int(0.9) = 0, and TowardAway then yields " ".
    if (magnitude == 0)
        return 0;
    return (interceptNm < 0 ? -magnitude : magnitude) / 10;
}

std::string TowardAway(double interceptNm)
{
    if (interceptNm > 0)
        return "A";
    if (interceptNm < 0)
        return "T";
    return " ";
}

SavedSight SavedSights::Slot(int k) const
{
    const std::span<const SavedSight> kept = saved.Kept();
    // Slot 0, a negative k or a slot past the kept sights gives a default (empty) sight.
    if (k < 1 || static_cast<std::size_t>(k) > kept.size())
        return {};
    return kept[static_cast<std::size_t>(k - 1)];
}

SavedSight SightOfReduction(const Form1Controls& controls, const Form1Variables& vars)
{
    SavedSight s;
    s.ZTh = vars.ZTh;
    s.ZTm = vars.ZTm;
    s.ZTs = vars.ZTs;
    s.a = SavedIntercept(vars.a);
    s.TA = TowardAway(s.a);  // an intercept that prints as 0.0 is neither toward nor away
    s.Zn = Int(vars.ZN + 0.5);
    s.BodyName = controls.cboBody;
    s.DRL = vars.Lat;
    s.LDegText = controls.txtLDeg;
    s.LMinText = controls.txtLMin;
    s.NS = controls.cboL;
    s.DRLo = vars.Lo;
    s.LoDegText = controls.txtLoDeg;
    s.LoMinText = controls.txtLoMin;
    s.EW = controls.cboLo;
    return s;
}

SaveOutcome SaveForFix(SavedSights& store, const SavedSight& reduced)
{
    // Slot 19 is the last one; a 20th sight is refused.
    return SaveSight(store.saved, reduced, kStoreFull);
}

int FixRowCount(const SavedSights& store) { return std::clamp<int>(store.IU(), 0, kFixEntryCount); }

int FixRowSlot(const SavedSights& store, int row)
{
    const int iu = store.IU();
    if (iu <= kFixEntryCount)
        return row;
    // With IU = 13, row 1 shows slot 1 + 13 - 10 = 4 and row 10 shows slot 13.
    return row + iu - kFixEntryCount * ((iu - 1) / kFixEntryCount);
}

void FixData(SavedSights& store)
{
    const int ii = store.II();
    // With II = 13, IJ = 3, so the entries cover slots 4 to 13.
    store.IJ = ii > kFixEntryCount ? static_cast<std::int16_t>(ii % kFixEntryCount) : std::int16_t{0};
    // Slots IJ + 1 ... IJ + 10 are the listed rows: the ten most recent saves.
    store.FixData = FixEntries<FixEntry>(store.saved.Listed(), [](const SavedSight& s) {
        return FixEntry{s.ZTh, s.ZTm, s.ZTs, s.Zn, s.a, s.DRL, s.DRLo};
    });
}

} // namespace core::tools::sight_reduction
