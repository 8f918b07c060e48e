/*
 * Saves law-of-cosines sights in the shared bounded sight store and works their fix with the
 * sight-reduction fix routines. SaveLoCSight builds one record from a finished reduction and the
 * box texts. FixData takes a snapshot of the store as rows plus fixed-size entries.
 * LoCLeastSquaresFix reprints those rows and checks the ticked selection. It then picks a
 * reference sight, passes the lines of position to sr::FixFromLines, and prints the result.
 */
#include "core/tools/methods/loc_fix.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/work_form.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::PrintItem;
using core::frame::Tab;
using core::frame::Text;

namespace {

/// Characters start .. start + count - 1 (from 1) of a text, as far as it reaches.
std::string Mid(const std::string& text, std::size_t start, std::size_t count)
{
    // Positions count from 1, and substr clips the count at the end: Mid("123", 3, 2) gives "3". A
    // start past the end gives an empty text.
    if (start - 1 >= text.size())
        return {};
    return text.substr(start - 1, count);
}

/// A time part "00", nothing for an empty text.
std::string TimePart(const std::string& text) { return text.empty() ? std::string() : F(FieldValue(text), "00"); }

} // namespace

// Ten sights are kept, and once full each save drops the oldest.
LoCSightStore MakeLoCSightStore() { return LoCSightStore(kLoCStoreCapacity, sr::WhenStoreFull::DropOldest); }

sr::SaveOutcome SaveLoCSight(LoCSightStore& store, const LoCReduction& reduction, const LoCSaveTexts& texts)
{
    SavedLoCSight s;
    // The time box is split by position; "0930" gives "09" and "30". An empty box leaves both
    // parts empty, which later marks the sight as untimed.
    s.TimeHH = Mid(texts.txtTime, 1, 2);
    s.TimeMM = Mid(texts.txtTime, 3, 2);
    s.a = sr::SavedIntercept(reduction.a);
    s.TA = sr::TowardAway(s.a);
    s.Zn = core::frame::Int(reduction.ZN + 0.5);
    s.L = reduction.L;
    // The texts are kept so the fix screen shows the DR as it was typed.
    s.LDegText = texts.txtLDeg;
    s.LMinText = texts.txtLMin;
    s.LName = texts.cboL;
    s.Lo = reduction.Lo;
    s.LoDegText = texts.txtLoDeg;
    s.LoMinText = texts.txtLoMin;
    s.LoName = texts.cboLo;
    return sr::SaveSight(store, s, {});
}

LoCFixList FixData(const LoCSightStore& store)
{
    LoCFixList list;
    const auto listed = store.Listed();
    // The rows are copied, so a later save does not change the list the ticks refer to.
    list.rows.assign(listed.begin(), listed.end());
    list.FixData = sr::FixEntries<LoCFixEntry>(listed, [](const SavedLoCSight& s) {
        return LoCFixEntry{s.Zn, s.a, s.L, s.Lo, s.TimeHH, s.TimeMM};
    });
    list.saveCount = store.SaveCount();
    return list;
}

void WriteLoCFixScreen(std::span<const SavedLoCSight> rows, Canvas& canvas)
{
    std::vector<std::vector<PrintItem>> lines;
    for (const SavedLoCSight& s : rows) {
        const double lDeg = FieldValue(s.LDegText);
        const double loDeg = FieldValue(s.LoDegText);
        lines.push_back({
            Tab(13), Text(F(std::fabs(s.a), "0.0") + " " + s.TA),
            Tab(26), Text(F(s.Zn, "000") + std::string(kDeg)),
            Tab(39 - StrWidth(lDeg)),
            Text(F(lDeg, "#0") + std::string(kDeg) + F(FieldValue(s.LMinText), "00.0") + "'" + s.LName),
            Tab(56 - StrWidth(loDeg)),
            Text(F(loDeg, "##0") + std::string(kDeg) + F(FieldValue(s.LoMinText), "00.0") + "'" + s.LoName),
            Tab(68), Text(TimePart(s.TimeHH) + TimePart(s.TimeMM)),
        });
    }
    sr::WriteSightList(lines, canvas);
}

LoCFixOutcome LoCLeastSquaresFix(const LoCFixList& list, const std::array<bool, sr::kFixEntryCount>& ticked,
                                 Canvas& canvas)
{
    LoCFixOutcome out;
    std::vector<const LoCFixEntry*> slots;
    for (std::size_t k = 0; k < ticked.size(); ++k)
        if (ticked[k])
            slots.push_back(&list.FixData[k]);

    // The list is reprinted before any check, so it stays on screen even when the calculation is
    // refused.
    WriteLoCFixScreen(list.rows, canvas);
    // SelCount is set even when the selection is refused.
    out.result.SelCount = static_cast<int>(slots.size());
    if (slots.size() < 2) {
        out.message = std::string(sr::kSelectTwoSights);
        return out;
    }
    std::size_t timedCount = 0;
    for (const LoCFixEntry* e : slots)
        if (!e->TimeHH.empty())
            ++timedCount;
    // Only an all-timed or all-untimed selection goes on; a sight counts as timed by a non-empty
    // hours part.
    if (timedCount != 0 && timedCount != slots.size()) {
        out.message = std::string(kDoNotMixTimes);
        return out;
    }
    out.timed = timedCount != 0;

    // Timed: the latest (the greatest hhmm; 0000 counts as 0); untimed: the
    // last ticked sight.
    std::size_t ref = slots.size() - 1;
    if (out.timed) {
        double greatest = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const double t = FieldValue(slots[i]->TimeHH + slots[i]->TimeMM);
            // The first sight seeds the search, and the strict > keeps the first of equal times.
            // For ticked times 0930, 1015, 1015 the reference is the second sight.
            if (i == 0 || t > greatest) {
                greatest = t;
                ref = i;
            }
        }
    }
    std::vector<sr::LineOfPosition> lines;
    for (const LoCFixEntry* e : slots)
        lines.push_back({e->Zn, e->a, e->L, e->Lo});
    // The reference is passed counting from 1.
    out.result = sr::FixFromLines(lines, static_cast<int>(ref) + 1);

    if (out.timed)
        out.timeText = TimePart(slots[ref]->TimeHH) + TimePart(slots[ref]->TimeMM);
    sr::WriteFixLines(out.result,
                      {out.timed ? "Fix at Time = " + out.timeText : std::string(), " nautical miles from DR",
                       sr::kFixResultTopTwips},
                      canvas);
    // The undefined-longitude message is added only when a fix was actually found.
    if (out.result.status == sr::FixStatus::Fixed && out.result.longitudeUndefined)
        out.message = std::string(sr::kLongitudeUndefined);
    return out;
}

} // namespace core::tools::methods
