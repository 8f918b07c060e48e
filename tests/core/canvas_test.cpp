/*
 * Tests how the canvas turns print statements and drawing calls into recorded texts, lines and
 * ellipses. Font metrics set each text's column width and line height. A print item moves a
 * current position: a Tab goes to a column counted from one, Spc adds blanks, a number gets its
 * sign blank, and a statement ends its line unless told to continue. Fixed-pitch faces are counted
 * in character cells, and a face measured through a TextMeasure places later text from where the
 * text really ends. A user scale maps diagram units to twips, and calls with values that cannot be
 * placed are refused and record nothing.
 */
#include "core/frame/canvas.h"

#include "core/frame/angles.h"
#include "core/frame/number_format.h"

#include "decimal_separator_scope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace core::frame;

// Quiet NaN used throughout to probe that non-finite sizes, coordinates and numbers are refused or
// print nothing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A work-form canvas: "Courier New" 8.25, 105-twip columns, 210-twip lines.
class WorkFormCanvas : public ::testing::Test {
protected:
    WorkFormCanvas() { canvas.SetFont({"Courier New", 8.25, false, false}); }

    // Reads back only the text of each recorded line and drops its y, so a test can compare what a
    // reader of the form would see.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& l : canvas.TextLines())
            lines.push_back(l.text);
        return lines;
    }

    static std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

    // Client area given as width then height in twips.
    Canvas canvas{9000, 6000};
};

// The cell is {width, height} in twips. Face names match without regard to case, and a face the
// table does not know gets the Tahoma cell.
TEST(FontMetrics, TheBuiltInCells)
{
    struct Row {
        CanvasFont font;
        FontCell cell;
    };
    const Row rows[] = {
        {{"Courier New", 8.25}, {105, 210}},
        {{"courier new", 8.25}, {105, 210}},  // names compare without case
        {{"Courier New", 9.75}, {120, 255}},
        {{"Tahoma", 8.25}, {75, 195}},
        {{"Arial", 8.25}, {75, 180}},
        {{"Some Other Face", 8.25}, {75, 195}},  // measured as Tahoma
    };
    // A default-constructed FontMetrics already holds the built-in cells.
    const FontMetrics metrics;
    for (const auto& r : rows)
        EXPECT_EQ(metrics.Cell(r.font), r.cell) << r.font.name << " " << r.font.sizePt;
}

TEST(FontMetrics, CalibrationReplacesOneCell)
{
    FontMetrics metrics;
    metrics.Calibrate("Tahoma", 8.25, {90, 200});
    // A calibration with a non-finite or zero width is dropped, so the earlier calibration stays
    // in force.
    metrics.Calibrate("Tahoma", 8.25, {kNaN, 200});  // ignored
    metrics.Calibrate("Tahoma", 9.75, {0, 200});     // ignored
    EXPECT_EQ(metrics.Cell({"Tahoma", 8.25}), (FontCell{90, 200}));
    // Only the asserted result is shown here: after calibrating 8.25, a query for Tahoma 9.75
    // gives the calibrated width of 90 and a height of 240.
    EXPECT_EQ(metrics.Cell({"Tahoma", 9.75}), (FontCell{90, 240}));
    // "12°" is four bytes in UTF-8, because the degree sign takes two, but it is three cells: 3 ×
    // 90 = 270 twips.
    EXPECT_EQ(metrics.TextWidthTwips({"Tahoma", 8.25}, "12°"), 270);  // the degree sign is one character
}

TEST_F(WorkFormCanvas, TabsPlaceTextAtColumnsCountedFromOne)
{
    // TIME fills columns 14–17, so Tab(41) adds 40 − 17 = 23 blanks. SIGHT DATA fills columns
    // 41–50, so Tab(73) adds 72 − 50 = 22 blanks.
    canvas.Print({Tab(14), "TIME", Tab(41), "SIGHT DATA", Tab(73), "ALTITUDE"});
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], Blanks(13) + "TIME" + Blanks(23) + "SIGHT DATA" + Blanks(22) + "ALTITUDE");
    // Tabs record no text of their own, so index 1 is SIGHT DATA. Column n starts at (n − 1) × 105
    // twips, so column 41 starts at 4200.
    EXPECT_EQ(canvas.Texts()[1].xTwips, 40 * 105);
}

TEST_F(WorkFormCanvas, TabItems)
{
    struct Row {
        const char* note;
        std::vector<PrintItem> items;
        std::vector<std::string> lines;
    };
    // Worked cases: "ABCDEFGH" leaves the position at column 9, past Tab(5), so X starts a new
    // line after four blanks. In the number row, each Num adds a sign blank (or minus) before and
    // a blank after, and ".5" has no leading zero. The trailing blank of the last number does not
    // show in the read-back line. Tab(INT_MAX) is clamped to Canvas::kMaxColumn, and the Spc after
    // it leaves nothing visible.
    const std::vector<Row> rows = {
        {"a tab left of the position continues on the next line", {"ABCDEFGH", Tab(5), "X"},
         {"ABCDEFGH", "    X"}},
        {"a tab to the position itself stays on the line", {"ABCD", Tab(5), "E"}, {"ABCDE"}},
        {"Spc prints blanks", {"A", Spc(3), "B"}, {"A   B"}},
        {"a negative Spc prints none", {"A", Spc(-2), "B"}, {"AB"}},
        {"a tab below column 1 goes to column 1", {Tab(0), "A"}, {"A"}},
        {"numbers get a leading blank (or minus) and a trailing blank", {"a", Num(5), "b", Num(-1), "c", Num(0.5)},
         {"a 5 b-1 c .5"}},
        {"a non-finite number prints nothing", {"a", Num(kNaN), "b"}, {"ab"}},
        {"a formatted number is a text", {"HP", Tab(6), FormatNumber(57.25, "00.0"), "'"}, {"HP   57.3'"}},
        {"a wild column is held", {Tab(INT_MAX), "X", Spc(INT_MAX)}, {Blanks(Canvas::kMaxColumn - 1) + "X"}},
    };
    for (const auto& r : rows) {
        // Each row starts from an empty canvas at the top left, so rows do not inherit a position
        // from one another.
        canvas.Clear();
        canvas.Print(r.items);
        EXPECT_EQ(Lines(), r.lines) << r.note;
    }
}

// A user whose locale writes a decimal comma sees it in a number printed
// without a pattern too; the columns after it stay where they were.
TEST_F(WorkFormCanvas, ANumberTakesTheLocalesDecimalSeparator)
{
    test::DecimalSeparatorScope comma(",");
    // Columns: "a" 1, " 12,5 " 2–7, "b" 8, " 1,5E-05 " 9–17, "c" 18, " 3 " 19–21. Tab(24) then
    // adds blanks at 22 and 23, so X stands at 24 whatever separator was used. The small number
    // prints in exponent form.
    canvas.Print({"a", Num(12.5), "b", Num(1.5e-5), "c", Num(3), Tab(24), "X"});
    EXPECT_EQ(Lines(), std::vector<std::string>{"a 12,5 b 1,5E-05 c 3   X"});
}

TEST_F(WorkFormCanvas, AContinuationKeepsTheLineOpen)
{
    // LineEnd::Continue keeps the position after "12", so the next two statements carry on the
    // same line at y 0.
    canvas.Print({"Date", Tab(15), "12"}, LineEnd::Continue);
    canvas.Print({Spc(1), "Mar"}, LineEnd::Continue);
    canvas.Print({Spc(1), "2024"});
    // "12" fills columns 15–16, so Tab(17) is already at the position and "-" and "34" follow with
    // no blank.
    canvas.Print({"WT", Tab(15), "12", Tab(17), "-", "34"});
    // An empty statement still ends a line, so "ZT" lands at 3 × 210 = 630 and the position
    // afterwards is 840.
    canvas.Print({});
    canvas.Print({"ZT"});
    const auto lines = canvas.TextLines();
    const std::vector<TextLine> expected = {
        {0, "Date" + Blanks(10) + "12 Mar 2024"},
        {210, "WT" + Blanks(12) + "12-34"},
        {630, "ZT"},  // the empty statement left a blank line
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(canvas.CurrentXTwips(), 0);
    EXPECT_EQ(canvas.CurrentYTwips(), 840);
}

TEST_F(WorkFormCanvas, RightAlignmentPutsTheDegreeSignInOneColumn)
{
    // hs at column 60, the degrees right-aligned against column 92.
    for (const double deg : {5.0, 45.0, 123.0})
        canvas.Print({Tab(60), "hs", Tab(RightAlignColumn(92, deg)), FormatNumber(deg, "0"), std::string(kDegreeSign),
                      FormatNumber(7.25, "00.0"), "'"});
    // Each number's last digit falls in column 90 and the degree sign in 91: "5" after 28 blanks,
    // "45" after 27, "123" after 26. That puts the minutes at column 92 in every line.
    const std::vector<std::string> expected = {
        Blanks(59) + "hs" + Blanks(28) + "5°07.3'",
        Blanks(59) + "hs" + Blanks(27) + "45°07.3'",
        Blanks(59) + "hs" + Blanks(26) + "123°07.3'",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(WorkFormCanvas, LinesMoveDownByTheCurrentFontsHeight)
{
    canvas.SetCurrentY(2500);
    canvas.Print({"one"});
    // The size change takes effect for the line advance after "two". "one" had already moved the
    // position down by the 8.25 height.
    canvas.SetFontSize(9.75);
    canvas.Print({"two"});
    canvas.Print({"three"});
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].yTwips, 2500);
    EXPECT_EQ(texts[1].yTwips, 2500 + 210);
    // Courier New 9.75 lines are 255 twips high, per the cell table.
    EXPECT_EQ(texts[2].yTwips, 2500 + 210 + 255);
}

TEST_F(WorkFormCanvas, EachTextKeepsItsFontAndColour)
{
    canvas.SetFontBold(true);
    canvas.SetFontUnderline(true);
    canvas.SetForeColour({255, 0, 0});
    // The continuation leaves the position after the seven letters of HEADING, so "body" starts at
    // column 8, which is 7 × 105 twips.
    canvas.Print({"HEADING"}, LineEnd::Continue);
    canvas.SetFontBold(false);
    canvas.SetFontUnderline(false);
    canvas.SetForeColour(kBlack);
    canvas.Print({"body"});
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Font and colour are captured per text when it is printed, so later setter calls do not
    // change texts already recorded.
    EXPECT_EQ(texts[0].font, (CanvasFont{"Courier New", 8.25, true, true}));
    EXPECT_EQ(texts[0].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(texts[1].font, (CanvasFont{"Courier New", 8.25, false, false}));
    EXPECT_EQ(texts[1].xTwips, 7 * 105);
}

TEST_F(WorkFormCanvas, ABadFontChangesNothing)
{
    // Each refused setter returns false, and the font asserted below shows that none of them
    // touched the current font.
    EXPECT_FALSE(canvas.SetFontSize(kNaN));
    EXPECT_FALSE(canvas.SetFontSize(0));
    EXPECT_FALSE(canvas.SetFontName(""));
    EXPECT_EQ(canvas.Font(), (CanvasFont{"Courier New", 8.25}));
}

TEST_F(WorkFormCanvas, ClearErasesEverythingAndHomesThePosition)
{
    canvas.Print({"text"});
    canvas.Line(0, 0, 100, 100);
    canvas.Circle(50, 50, 10);
    canvas.Clear();
    // Clear drops texts, lines and ellipses alike, but the font set by the fixture survives.
    EXPECT_TRUE(canvas.Ops().empty());
    EXPECT_EQ(canvas.CurrentXTwips(), 0);
    EXPECT_EQ(canvas.CurrentYTwips(), 0);
    EXPECT_EQ(canvas.Font().name, "Courier New");  // the font stays
}

// A proportional face measured as a window measures it: "W" two columns of
// Tahoma 8.25 wide (150 twips), "i" 30 twips, every other character one
// column (75 twips), so a line's counted end and its real end part only where
// it holds W or i.
class MeasuredText : public TextMeasure {
public:
    // Measures by bytes, summing a width for each byte, so the result depends only on which
    // letters appear, not on the font passed in.
    double AdvanceTwips(const CanvasFont&, std::string_view utf8) const override
    {
        double width = 0;
        for (const char c : utf8)
            width += c == 'W' ? 150 : c == 'i' ? 30 : 75;
        return width;
    }
};

class MeasuredCanvas : public ::testing::Test {
protected:
    MeasuredCanvas()
    {
        FontMetrics metrics;
        // The TextMeasure is installed on a FontMetrics copy that is then handed to the canvas.
        // This canvas keeps its default Tahoma face.
        metrics.SetTextMeasure(std::make_shared<MeasuredText>());
        canvas.SetMetrics(metrics);
    }

    /// Each text as (x, y) in twips.
    std::vector<std::pair<double, double>> Places() const
    {
        std::vector<std::pair<double, double>> places;
        for (const auto& t : canvas.Texts())
            places.emplace_back(t.xTwips, t.yTwips);
        return places;
    }

    Canvas canvas{15000, 6000};  // Tahoma 8.25: 75-twip columns, 195-twip lines
};

TEST_F(MeasuredCanvas, TabAndSpcCountFromWhereTheTextReallyEnds)
{
    struct Row {
        const char* note;
        std::vector<PrintItem> items;
        std::vector<std::pair<double, double>> places;
    };
    // Worked: six W are 900 twips against Tab(10) at 675, so X goes to the next line. Four W count
    // four columns but really end at 600, past Tab(5) at 300. Twelve i count twelve columns but
    // really end at 360, before Tab(8) at 525, so they stay. "Wi" ends at 180, X ends at 255, and
    // Num(5) prints " 5 " (225 twips), which puts Y at 480.
    const std::vector<Row> rows = {
        {"wide letters past the column: the next line", {"WWWWWW", Tab(10), "X"}, {{0, 0}, {675, 195}}},
        {"wide letters whose count ends on the column: the next line", {"WWWW", Tab(5), "X"}, {{0, 0}, {300, 195}}},
        {"narrow letters counted past the column: the same line", {std::string(12, 'i'), Tab(8), "X"},
         {{0, 0}, {525, 0}}},
        {"a real end on the column itself: the same line", {"WW", Tab(5), "X"}, {{0, 0}, {300, 0}}},
        {"Spc", {"WW", Spc(2), "X"}, {{0, 0}, {450, 0}}},
        {"a text straight after another", {"Wi", "X", Num(5), "Y"}, {{0, 0}, {180, 0}, {255, 0}, {480, 0}}},
    };
    for (const auto& r : rows) {
        canvas.Clear();
        canvas.Print(r.items);
        EXPECT_EQ(Places(), r.places) << r.note;
        // Every row's statement ends its line, so the position sits one 195-twip line below the
        // last text.
        EXPECT_EQ(canvas.CurrentYTwips(), r.places.back().second + 195) << r.note;
    }
}

TEST_F(MeasuredCanvas, TheFixedPitchFaceKeepsItsColumns)
{
    // Courier New is laid out by its fixed 105-twip cell, not by the installed measure. Four W end
    // at 420, exactly at Tab(5).
    canvas.SetFont({"Courier New", 8.25});
    canvas.Print({"WWWW", Tab(5), "X"});
    EXPECT_EQ(Places(), (std::vector<std::pair<double, double>>{{0, 0}, {420, 0}}));
    EXPECT_EQ(canvas.Texts()[0].widthTwips, 420);
}

TEST_F(MeasuredCanvas, TheReadBackKeepsALineAsPrinted)
{
    // A text that goes on from one ending between columns follows it, neither
    // inserting a blank nor dropping a letter; a Tab's text stands at its
    // column, unless narrow letters before it count past that column: then it
    // reads after them, a blank for each column of the real gap (the ten i
    // really end at 300 twips, X stands at 375 and ends at 450, Y at 525).
    canvas.Print({"Duration o", "f ", "Rise", Tab(30), "6 h"});
    canvas.Print({"iii", "+0.6 ft"});
    canvas.Print({std::string(10, 'i'), Tab(6), "X", Tab(8), "Y"});
    canvas.SetFontBold(true);
    // The three bold W really end at 450 twips, which is six columns of Tahoma. Spc(1) moves to
    // 525, column 8, so the read-back puts four blanks between "WWW" and "x".
    canvas.Print({"WWW"}, LineEnd::Continue);
    canvas.SetFontBold(false);
    canvas.Print({Spc(1), "x"});
    std::vector<std::string> lines;
    for (const auto& l : canvas.TextLines())
        lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Duration of Rise" + std::string(13, ' ') + "6 h", "iii+0.6 ft",
                                               "iiiiiiiiii X Y", "WWW    x"}));
}

// A diagram scale with y growing upwards: the client area 14700 x 17040
// twips shows x from -5600 to 1750 and y from 7890 down to -630, so one unit
// is two twips.
class DiagramCanvas : public ::testing::Test {
protected:
    // Left 7350 units over 14700 twips and top-to-bottom −8520 units over 17040 twips give two
    // twips per unit, with y flipped. The test fails at once if the corners are refused.
    DiagramCanvas() { EXPECT_TRUE(canvas.SetScaleCorners(-5600, 7890, 1750, -630)); }
    Canvas canvas{14700, 17040};
};

TEST_F(DiagramCanvas, ShapesAreRecordedInTwips)
{
    canvas.SetDrawStyle(DrawStyle::Dash);
    canvas.SetDrawWidth(2);
    // Twips: x = (0 + 5600) × 2 = 11200, y = (7890 − 0) × 2 = 15780. The far end is (1000 + 5600)
    // × 2 = 13200 and (7890 − 1000) × 2 = 13780. Style, width and colour are stored with each
    // line.
    ASSERT_TRUE(canvas.Line(0, 0, 1000, 1000, {0, 128, 0}));
    canvas.SetDrawStyle(DrawStyle::Solid);
    canvas.SetDrawWidth(1);
    // LineTo starts from the last line's end point, and y 0 maps back to 15780.
    ASSERT_TRUE(canvas.LineTo(1000, 0));
    ASSERT_TRUE(canvas.Circle(0, 0, 3000));
    // With aspect 0.5 the y radius is half the x radius. With aspect 2.0, checked below, the y
    // radius keeps the full 6000 twips and the x radius halves to 3000.
    ASSERT_TRUE(canvas.Circle(0, 0, 3000, {255, 0, 255}, 0.5));
    ASSERT_TRUE(canvas.Circle(0, 0, 3000, {255, 0, 255}, 2.0));

    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1Twips, 11200);
    EXPECT_EQ(lines[0].y1Twips, 15780);
    EXPECT_EQ(lines[0].x2Twips, 13200);
    EXPECT_EQ(lines[0].y2Twips, 13780);
    EXPECT_EQ(lines[0].style, DrawStyle::Dash);
    EXPECT_EQ(lines[0].widthPixels, 2);
    EXPECT_EQ(lines[0].colour, (Rgb{0, 128, 0}));
    EXPECT_EQ(lines[1].x1Twips, 13200);  // from where the first line ended
    EXPECT_EQ(lines[1].y2Twips, 15780);
    EXPECT_EQ(lines[1].style, DrawStyle::Solid);

    const auto ellipses = canvas.Ellipses();
    ASSERT_EQ(ellipses.size(), 3u);
    EXPECT_EQ(ellipses[0].centreXTwips, 11200);
    EXPECT_EQ(ellipses[0].centreYTwips, 15780);
    EXPECT_EQ(ellipses[0].radiusXTwips, 6000);
    // The 3000-unit radius becomes 6000 twips using the x scale alone, so a circle is not squashed
    // by the negative y scale.
    EXPECT_EQ(ellipses[0].radiusYTwips, 6000);  // round whatever the y scale
    EXPECT_EQ(ellipses[1].radiusXTwips, 6000);
    EXPECT_EQ(ellipses[1].radiusYTwips, 3000);
    EXPECT_EQ(ellipses[2].radiusXTwips, 3000);
    EXPECT_EQ(ellipses[2].radiusYTwips, 6000);
}

TEST_F(DiagramCanvas, ATransparentLinePlacesALabel)
{
    canvas.SetDrawStyle(DrawStyle::Transparent);
    // A transparent line records nothing but still moves the current point to (−1000, 2000). That
    // is (−1000 + 5600) × 2 = 9200 and (7890 − 2000) × 2 = 11780 twips, where the label is
    // printed.
    ASSERT_TRUE(canvas.Line(0, 0, -1000, 2000));
    canvas.Print({"Z"});
    EXPECT_TRUE(canvas.Lines().empty());
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].xTwips, 9200);
    EXPECT_EQ(canvas.Texts()[0].yTwips, 11780);
    // Ending the printed line returns x to the scale's left edge, which is −5600 units.
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), -5600);  // the print ended its line: back at the left edge
}

TEST_F(DiagramCanvas, ResetBringsBackTwips)
{
    canvas.Line(0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), 10);
    canvas.ResetScale();
    EXPECT_FALSE(canvas.HasUserScale());
    // The position keeps its twips: (10 + 5600) × 2 = 11220. Without a user scale, that figure is
    // also its value in user units.
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), 11220);
    EXPECT_EQ(canvas.ScaleWidth(), 14700);
    // With the scale reset, user units are twips, so 8300 is recorded unchanged.
    canvas.SetCurrentY(8300);
    canvas.Print({"LON"});
    EXPECT_EQ(canvas.Texts().back().yTwips, 8300);
}

TEST_F(DiagramCanvas, BadValuesAreRefusedAndRecordNothing)
{
    const auto before = canvas.Ops().size();
    // Each refused call returns false, and the Ops count checked below shows nothing was recorded.
    EXPECT_FALSE(canvas.Line(kNaN, 0, 1, 1));
    EXPECT_FALSE(canvas.Line(0, 0, std::numeric_limits<double>::infinity(), 1));
    // Multiplying by two twips per unit overflows a double, so a value that is finite in user
    // units is still refused.
    EXPECT_FALSE(canvas.LineTo(1e308, 1e308));  // finite, but not in twips
    EXPECT_FALSE(canvas.Circle(0, 0, kNaN));
    EXPECT_FALSE(canvas.Circle(0, 0, 100, kBlack, 0));
    EXPECT_FALSE(canvas.Circle(0, 0, 100, kBlack, -1));
    EXPECT_EQ(canvas.Ops().size(), before);
    // The refused calls leave the current point where the scale placed it at the top left corner.
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), -5600);  // still at the top left corner
    canvas.SetCurrentX(kNaN);
    // A non-finite x is not stored, so the twips position stays finite.
    EXPECT_TRUE(std::isfinite(canvas.CurrentXTwips()));

    EXPECT_FALSE(canvas.SetScale(0, 0, 0, 100));
    EXPECT_FALSE(canvas.SetScale(0, 0, 100, 0));
    EXPECT_FALSE(canvas.SetScale(kNaN, 0, 100, 100));
    // 14700 / 1e-320 overflows to infinity twips per unit, so this scale is refused like a zero
    // width.
    EXPECT_FALSE(canvas.SetScale(0, 0, 1e-320, 100));
    EXPECT_EQ(canvas.ScaleLeft(), -5600);  // the diagram's scale is still in force
    // ScaleHeight is bottom minus top: −630 − 7890 = −8520.
    EXPECT_EQ(canvas.ScaleHeight(), -8520);

    // A width below one pixel reads back as one.
    canvas.SetDrawWidth(0);
    EXPECT_EQ(canvas.DrawWidth(), 1);
}

TEST(Canvas, AScaleNeedsAClientArea)
{
    // A default canvas has no client area, so a scale cannot be mapped until SetSize gives it
    // positive, finite dimensions.
    Canvas canvas;
    EXPECT_FALSE(canvas.SetScale(0, 0, 100, 100));
    EXPECT_FALSE(canvas.SetSize(kNaN, 100));
    EXPECT_FALSE(canvas.SetSize(-1, 100));
    EXPECT_TRUE(canvas.SetSize(1500, 1500));
    EXPECT_TRUE(canvas.SetScale(0, 0, 100, 100));
}

} // namespace
