/*
 * Collects the bodies the planner computes into three lists, sorts each by azimuth and prints them
 * as three columns below the twilight table. First, Second and Third append whichever body
 * Form2Variables currently holds (its Body code, BodyZn and BodyHc) to one list. Sorting then
 * orders all three lists and is the only place that fills the ZnText the displays print, so it
 * must run before them. Every display filters its entries through the azimuth window read from the
 * controls, the same window the Sun-Moon fix uses.
 */
#include "core/tools/planner/visible_lists.h"

#include "core/almanac/tables.h"
#include "core/frame/angles.h"
#include "core/frame/canvas.h"
#include "core/tools/planner/planner_rules.h"

#include <string>
#include <utility>

namespace core::tools::planner {

using core::frame::Canvas;
using core::frame::Tab;

namespace {

void Append(VisibleList& list, const Form2Variables& v)
{
    const auto code = static_cast<std::size_t>(v.Body);
    VisibleEntry entry;
    // A Body code beyond the name or magnitude table gives an empty text instead of an
    // out-of-range read.
    entry.Name = code < core::almanac::BodyNames.size() ? std::string(core::almanac::BodyNames[code]) : std::string();
    entry.Mag = code < v.MagnitudeText.size() ? v.MagnitudeText[code] : std::string();
    // Stored rounded to whole degrees; the sort, the window test and the bold rule all use these
    // rounded values.
    entry.Zn = WholeNumber(v.BodyZn);
    entry.Hc = WholeNumber(v.BodyHc);
    list.Entries.push_back(std::move(entry));
}

void SortByAzimuth(VisibleList& list)
{
    auto& e = list.Entries;
    const std::size_t count = e.size();
    // Selection sort: for each position it finds the smallest Zn among the rest, keeping the first
    // of equal minima because the test is strict, and swaps it into place.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::size_t m = i;
        for (std::size_t j = i + 1; j < count; ++j)
            if (e[m].Zn > e[j].Zn)
                m = j;
        std::swap(e[i], e[m]);
    }
    // ZnText is set only here, so an entry that has not been sorted prints an empty azimuth.
    for (VisibleEntry& entry : e)
        entry.ZnText = FixedDigits(entry.Zn, 3);
}

/// Where a list's columns begin and how its magnitude is placed.
struct ListLayout {
    int titleColumn;
    int firstColumn;         ///< b: "Body" and the names
    bool magnitudeRightAligned;  ///< ends in b + 43, else starts at b + 40
};

void DisplayList(const VisibleList& list, std::string_view title, ListLayout layout, const Form2Controls& controls,
                 Form2Variables& v, Canvas& canvas)
{
    canvas.SetCurrentY(kBelowTableTwips);
    ReadAzimuthWindow(controls, v);
    const int b = layout.firstColumn;
    const std::string deg(core::frame::kDegreeSign);

    canvas.SetFontUnderline(true);
    canvas.Print({Tab(layout.titleColumn), title});
    canvas.Print({Tab(b), "Body", Tab(b + 19), "Zn" + deg, Tab(b + 30), "h" + deg, Tab(b + 40), "Mag."});
    canvas.SetFontUnderline(false);

    for (const VisibleEntry& entry : list.Entries) {
        // Bold is set for each entry and cleared after it, even when the entry is skipped.
        canvas.SetFontBold(entry.Hc >= 15 && entry.Hc <= 75);
        if (InAzimuthWindow(entry.Zn, v.LowAz, v.HighAz)) {
            const std::string hc = std::to_string(entry.Hc);
            // The altitude ends just before column b + 32: "45" starts at b + 30, "5" at b + 31.
            const int hcColumn = b + 32 - static_cast<int>(hc.size());
            // A right-aligned magnitude is placed by its character count: "1.5" starts at b + 41.
            const int magColumn = layout.magnitudeRightAligned
                                      ? b + 44 - static_cast<int>(core::frame::CharacterCount(entry.Mag))
                                      : b + 40;
            canvas.Print({Tab(b), entry.Name, Tab(b + 19), entry.ZnText, Tab(hcColumn), hc, Tab(magColumn), entry.Mag});
        }
        canvas.SetFontBold(false);
    }
}

} // namespace

void First(Form2Variables& vars) { Append(vars.FirstList, vars); }
void Second(Form2Variables& vars) { Append(vars.SecondList, vars); }
void Third(Form2Variables& vars) { Append(vars.ThirdList, vars); }

void Sorting(Form2Variables& vars)
{
    SortByAzimuth(vars.FirstList);
    SortByAzimuth(vars.SecondList);
    SortByAzimuth(vars.ThirdList);
}

void ReadAzimuthWindow(const Form2Controls& controls, Form2Variables& vars)
{
    // Each bound is the nearest whole number of its text.
    vars.LowAz = WholeNumber(Num(controls.txtLowAz));
    vars.HighAz = WholeNumber(Num(controls.txtHighAz));
}

bool InAzimuthWindow(int zn, int lowAz, int highAz)
{
    // A window crossing north is unrolled: low 300 and high 60 give a high of 420, and azimuth 10
    // counts as 370, inside the window.
    const int high = highAz < lowAz ? highAz + 360 : highAz;
    const int windowZn = zn < lowAz ? zn + 360 : zn;
    return lowAz <= windowZn && windowZn <= high;
}

void DisplayFirst(const Form2Controls& controls, Form2Variables& vars, Canvas& canvas)
{
    DisplayList(vars.FirstList, kFirstListTitle, {1, 1, true}, controls, vars, canvas);
    // The note sits at a fixed height. The rule at x 3450 runs from the top of the lists to 8500
    // twips and separates the first column from the second.
    canvas.SetCurrentY(8300);
    canvas.Print({Tab(1), kMagnitudeNote});
    canvas.SetDrawStyle(core::frame::DrawStyle::Solid);
    canvas.Line(3450, kBelowTableTwips, 3450, 8500);
}

void DisplaySecond(const Form2Controls& controls, Form2Variables& vars, Canvas& canvas)
{
    DisplayList(vars.SecondList, kSecondListTitle, {61, 49, false}, controls, vars, canvas);
    canvas.SetDrawStyle(core::frame::DrawStyle::Solid);
    canvas.Line(7000, kBelowTableTwips, 7000, 8500);
}

void DisplayThird(const Form2Controls& controls, Form2Variables& vars, Canvas& canvas)
{
    DisplayList(vars.ThirdList, kThirdListTitle, {108, 96, false}, controls, vars, canvas);
}

} // namespace core::tools::planner
