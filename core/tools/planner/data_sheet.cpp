/*
 * Prints the star-finder data sheet below the visible-body table: the request and its UT, the GHA
 * and LHA of Aries, the Sun's and Moon's hour angle, RA and declination, and the planets' SHA, RA
 * and declination. The values come from the fields and rows the body computations filled, the
 * position text from the entry controls. Each line is built with Line, which joins consecutive
 * text pieces, and placed by tab columns; RightAligned and PointAligned derive the tab from the
 * formatted width, so that last digits or decimal points line up in a column.
 */
#include "core/tools/planner/data_sheet.h"

#include "core/frame/angles.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/planner/planner_rules.h"
#include "core/tools/planner/visible_lists.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace core::tools::planner {

using core::frame::Canvas;
using core::frame::FormatNumber;
using core::frame::PrintItem;
using core::frame::Tab;

namespace {

constexpr std::string_view kDeg = core::frame::kDegreeSign;

/// Number of digits before the decimal point of a formatted number.
int WholeDigits(std::string_view text)
{
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        ++n;
    }
    return n;
}

/// Items that put a formatted whole number so that its last digit falls in
/// column `lastColumn`.
std::vector<PrintItem> RightAligned(double value, std::string_view pattern, int lastColumn)
{
    // Example: "7" aimed at column 57 starts at Tab(57); "123" starts at Tab(55) and fills columns
    // 55 to 57.
    const std::string text = FormatNumber(value, pattern);
    return {Tab(lastColumn + 1 - static_cast<int>(text.size())), text};
}

/// Items that put a formatted decimal so that its point falls in `pointColumn`.
std::vector<PrintItem> PointAligned(double value, std::string_view pattern, int pointColumn)
{
    // Example: "123.4" with its point in column 18 starts at Tab(15).
    const std::string text = FormatNumber(value, pattern);
    return {Tab(pointColumn - WholeDigits(text)), text};
}

/// One printed line assembled from pieces. Texts that follow each other are
/// joined into one item, so that the window's proportional face sets each
/// run between two tab columns as one piece.
class Line {
public:
    Line& operator<<(std::vector<PrintItem> items)
    {
        for (PrintItem& item : items)
            *this << std::move(item);
        return *this;
    }
    Line& operator<<(PrintItem item)
    {
        // A Tab item breaks the run, so only the pieces between two tabs are joined; a number
        // followed by the degree sign and minutes becomes one text.
        if (item.kind == PrintItem::Kind::Text && !items_.empty() && items_.back().kind == PrintItem::Kind::Text)
            items_.back().text += item.text;
        else
            items_.push_back(std::move(item));
        return *this;
    }
    void PrintOn(Canvas& canvas) const { canvas.Print(std::span<const PrintItem>(items_)); }

private:
    std::vector<PrintItem> items_;
};

void EmptyLine(Canvas& canvas) { canvas.Print(std::span<const PrintItem>()); }

/// The plain text of a number with its leading blank and no trailing one.
std::string NumberText(double x) { return core::frame::PlainNumberText(x); }

} // namespace

void DisplayData(const Form2Controls& c, const Form2Variables& v, Canvas& canvas)
{
    // Rows[1] is the Sun and Rows[2] the Moon, the row numbers GHADec writes.
    const auto& rows = v.Rows;
    // The minutes are read back from the stored texts and reformatted, so "5.3" prints as "05.3".
    const std::string latMin = FormatNumber(Num(v.LatMinText), "00.0");
    const std::string loMin = FormatNumber(Num(v.LoMinText), "00.0");
    const double latDeg = Num(c.txtLDeg);
    const double loDeg = Num(c.txtLoDeg);

    // Starts at a fixed twip position below the table in plain type, whatever the earlier printing
    // left.
    canvas.SetCurrentY(kBelowTableTwips);
    canvas.SetCurrentX(0);
    canvas.SetFontBold(false);
    canvas.SetFontUnderline(false);

    // 1-5: the request and its UT.
    (Line() << Tab(1) << "Date" << Tab(15) << c.cboDay << Tab(18) << MonthText(c.cboMonth) << Tab(23) << c.txtYear
            << Tab(45) << "DR L" << RightAligned(latDeg, "0", 57) << kDeg << latMin << "'" << c.cboL)
        .PrintOn(canvas);
    (Line() << Tab(1) << "ZT" << Tab(15) << c.txtTime << Tab(45) << "DR Lo" << RightAligned(loDeg, "0", 57) << kDeg
            << loMin << "'" << c.cboLo)
        .PrintOn(canvas);
    const std::string_view zoneSign = v.ZD > 0 ? "+" : (v.ZD < 0 ? "-" : " ");
    // Only the whole hours go through the pattern; with a manual zone whose minutes are not "00"
    // those minutes follow, so a ZD of -5.5 with "30" prints "(-)" and "0530".
    std::string zoneHours = FormatNumber(std::floor(std::fabs(v.ZD)), "00");
    if (c.optZDManual && c.cboZDm != "00")
        zoneHours += c.cboZDm;
    (Line() << Tab(1) << "ZD" << Tab(11) << "(" << zoneSign << ")" << Tab(15) << zoneHours).PrintOn(canvas);
    (Line() << Tab(1) << "UT (GMT)" << Tab(15) << FormatNumber(v.UTh, "00") + FormatNumber(v.UTm, "00"))
        .PrintOn(canvas);
    (Line() << Tab(1) << "G Day/Mo/Yr" << Tab(14) << NumberText(v.UTDay) << " " << v.UTMonthName
            << NumberText(v.UTYear))
        .PrintOn(canvas);
    EmptyLine(canvas);

    // 7-9: GHA Aries to LHA Aries.
    (Line() << Tab(1) << "GHA Aries      " << RightAligned(v.GASTDeg, "##0", 18) << kDeg
            << FormatNumber(v.GASTMin, "00.0") << "'")
        .PrintOn(canvas);
    // Lo is subtracted from GHA Aries to give LHA Aries, as AltAz does, so a positive Lo is
    // labelled "(-)"; the degrees come from the entry box with cboLo's hemisphere letter.
    const std::string_view loLabel = v.Lo > 0 ? "DR Lo       (-)" : (v.Lo < 0 ? "DR Lo       (+)" : "DR Lo       ( )");
    (Line() << Tab(1) << loLabel << RightAligned(loDeg, "0", 18) << kDeg << loMin << "'" << c.cboLo).PrintOn(canvas);
    (Line() << Tab(1) << "LHA Aries      " << RightAligned(v.LHAAriesDeg, "##0", 18) << kDeg
            << FormatNumber(v.LHAAriesMin, "00.0") << "' = " << FormatNumber(v.LHAAries, "##0.0") << kDeg)
        .PrintOn(canvas);
    EmptyLine(canvas);

    // 11-13: the Sun and the Moon.
    (Line() << Tab(1) << "GHA Sun        " << RightAligned(rows[1].GHADeg, "##0", 18) << kDeg
            << FormatNumber(rows[1].GHAMin, "00.0") << "'" << Tab(45) << "GHA Moon       "
            << RightAligned(rows[2].GHADeg, "##0", 63) << kDeg << FormatNumber(rows[2].GHAMin, "00.0") << "'")
        .PrintOn(canvas);
    (Line() << Tab(1) << "RA  Sun        " << RightAligned(rows[1].RADeg, "##0", 18) << kDeg
            << FormatNumber(rows[1].RAMin, "00.0") << "' = " << FormatNumber(rows[1].RA, "##0.0") << kDeg << Tab(45)
            << "RA  Moon       " << RightAligned(rows[2].RADeg, "##0", 63) << kDeg
            << FormatNumber(rows[2].RAMin, "00.0") << "' = " << FormatNumber(rows[2].RA, "##0.0") << kDeg)
        .PrintOn(canvas);
    (Line() << Tab(1) << "Dec Sun        " << Tab(16) << FormatNumber(rows[1].Dec, "0.0") << kDeg << rows[1].DecName
            << Tab(45) << "Dec Moon       " << Tab(61) << FormatNumber(rows[2].Dec, "0.0") << kDeg
            << rows[2].DecName)
        .PrintOn(canvas);
    EmptyLine(canvas);

    // 15-19: the planets.
    canvas.Print({Tab(1), "Planet", Tab(16), "SHA", Tab(37), "RA", Tab(53), "Dec"});
    constexpr std::array<std::string_view, 4> kPlanets = {"Venus", "Mars", "Jupiter", "Saturn"};
    for (std::size_t i = 0; i < kPlanets.size(); ++i) {
        // Rows 3 to 6 hold the planets in the order of kPlanets, after the Sun and the Moon in
        // rows 1 and 2; the headings' tabs 16, 37 and 53 sit just before the points at 18, 38 and
        // 54.
        const BodyRowValues& row = rows[i + 3];
        (Line() << Tab(1) << kPlanets[i] << PointAligned(row.SHA, "##0.0", 18) << kDeg
                << PointAligned(row.RA, "##0.0", 38) << kDeg << PointAligned(row.Dec, "#0.0", 54) << kDeg
                << row.DecName)
            .PrintOn(canvas);
    }
}

} // namespace core::tools::planner
