// "Points on Great Circle Route": the list against GeodSolve's crossings of
// each meridian and RhumbSolve's legs (tests/data/route_points_reference.txt,
// made by tools/sailings_reference.py), the rows the list starts and ends
// with, and the latitude at a typed longitude.

#include "core/frame/angles.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sailings/calculate.h"
#include "core/tools/sailings/route_points.h"
#include "decimal_separator_scope.h"
#include "sailings_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {

namespace sl = core::tools::sailings;
using core::frame::FormatNumber;
using core::frame::RoundHalfUp;
using sailings_test::ReadReference;
using sailings_test::Route;
using sailings_test::SailingsCanvas;
using sailings_test::Voyage;

/// The route window's canvas.
core::frame::Canvas RouteCanvas() { return core::frame::Canvas(8595, 8520); }

sl::RouteBoxes BoxesOf(const sl::Form12Controls& c)
{
    return {c.txtL1Deg, c.txtL1Min, c.cboL1, c.txtLo1Deg, c.txtLo1Min, c.cboLo1,
            c.txtL2Deg, c.txtL2Min, c.cboL2, c.txtLo2Deg, c.txtLo2Min, c.cboLo2,
            c.calculation == sl::Calculation::Destination};
}

/// One printed line of the list: a position (when the line has one) and the
/// rhumb line to the next position (when it has one).
struct ListLine {
    std::string lat, lon;           ///< "31°40.9'N", "145°00.0'E"
    std::string course, distance;   ///< "057", "184.6"
    std::string text;
};

std::vector<ListLine> ParseList(const core::frame::Canvas& canvas, std::string* total)
{
    static const std::regex position(R"(^ *(\d+\xC2\xB0\d\d\.\d'[NS ]?) +(\d+\xC2\xB0\d\d\.\d'[WE ]?))");
    static const std::regex leg(R"((\d{3}) +(\d+\.\d)$)");
    static const std::regex sum(R"(^ {13}Total rhumb line distance = (\d+\.\d) nm$)");
    std::vector<ListLine> lines;
    for (const auto& line : canvas.TextLines()) {
        if (line.yTwips < 490)
            continue;  // the leg to a start on the list, under the column headings
        std::smatch m;
        if (std::regex_search(line.text, m, sum)) {
            *total = m[1];
            continue;
        }
        ListLine l;
        l.text = line.text;
        if (std::regex_search(line.text, m, position))
            l.lat = m[1], l.lon = m[2];
        if (std::regex_search(line.text, m, leg))
            l.course = m[1], l.distance = m[2];
        lines.push_back(l);
    }
    return lines;
}

std::string LatitudeText(double lat)
{
    const core::frame::DegMin a = core::frame::DegreesToDegMin(lat);
    return FormatNumber(a.deg, "0") + "\u00B0" + FormatNumber(a.arcmin, "00.0") + "'" + (lat > 0 ? "N" : lat < 0 ? "S" : " ");
}

std::string LongitudeText(double lo)
{
    const long whole = std::lround(lo);
    const char* name = whole == 0 || std::labs(whole) == 180 ? " " : (whole > 0 ? "W" : "E");
    return FormatNumber(std::fabs(lo), "0") + "\u00B000.0'" + name;
}

TEST(SailingsRoutePoints, AgainstGeodSolveAndRhumbSolve)
{
    const auto rows = ReadReference("route_points_reference.txt", "# route points: GeodSolve");
    ASSERT_FALSE(rows.empty());
    int routes = 0;
    for (std::size_t i = 0; i < rows.size();) {
        ASSERT_EQ(rows[i].word, "route") << rows[i].text;
        const std::string name = rows[i].text;
        const auto& ends = rows[i + 1].values;
        i += 2;
        const sl::Form12Controls c = Route(sl::Sailing::GreatCircle, ends[0], ends[1], ends[2], ends[3]);
        sl::Form12Variables v;
        core::frame::Canvas results = SailingsCanvas();
        ASSERT_EQ(sl::Calculate(c, v, results).pointsEnabled, std::optional<bool>(true)) << name;
        core::frame::Canvas canvas = RouteCanvas();
        ASSERT_TRUE(sl::ListPoints(BoxesOf(c), v, canvas).listed) << name;
        std::string total;
        const auto lines = ParseList(canvas, &total);

        // Line k holds point k (the start first) and the leg to point k + 1.
        std::size_t k = 0;
        ASSERT_FALSE(lines.empty()) << name;
        for (; rows[i].word == "point"; ++i, ++k) {
            const auto& p = rows[i].values;
            ASSERT_LT(k + 1, lines.size()) << name;
            EXPECT_EQ(lines[k].course, FormatNumber(RoundHalfUp(p[2], 0), "000")) << name << ": " << lines[k].text;
            EXPECT_EQ(lines[k].distance, FormatNumber(RoundHalfUp(p[3], 1), "##0.0")) << name << ": " << lines[k].text;
            EXPECT_EQ(lines[k + 1].lat, LatitudeText(p[1])) << name << ": " << lines[k + 1].text;
            EXPECT_EQ(lines[k + 1].lon, LongitudeText(p[0])) << name << ": " << lines[k + 1].text;
        }
        if (rows[i].word == "end") {
            const auto& e = rows[i].values;
            ASSERT_LT(k + 1, lines.size()) << name;
            EXPECT_EQ(lines[k].course, FormatNumber(RoundHalfUp(e[0], 0), "000")) << name;
            EXPECT_EQ(lines[k].distance, FormatNumber(RoundHalfUp(e[1], 1), "##0.0")) << name;
            EXPECT_TRUE(lines[k + 1].course.empty()) << name;  // the end row has no leg after it
            ++i, ++k;
        }
        EXPECT_EQ(lines.size(), k + 1) << name;
        ASSERT_EQ(rows[i].word, "total");
        EXPECT_EQ(total, FormatNumber(rows[i].values[0], "0.0")) << name;
        ++i;
        ++routes;
    }
    EXPECT_EQ(routes, 3);
}

TEST(SailingsRoutePoints, EastwardAcrossTheDateLine)
{
    // 30 N 142 E to 35 N 121 W: start row, 145 E ... 175 E, 180 without a
    // name, 175 W ... 125 W, end row, total.
    const sl::Form12Controls c = Route(sl::Sailing::GreatCircle, 30, -142, 35, 121);
    sl::Form12Variables v;
    core::frame::Canvas results = SailingsCanvas();
    sl::Calculate(c, v, results);
    core::frame::Canvas canvas = RouteCanvas();
    sl::ListPoints(BoxesOf(c), v, canvas);
    std::string total;
    const auto lines = ParseList(canvas, &total);
    std::vector<std::string> longitudes;
    for (const auto& l : lines)
        longitudes.push_back(l.lon);
    std::vector<std::string> expected = {"142\u00B000.0'E"};
    for (int lo = 145; lo <= 175; lo += 5)
        expected.push_back(std::to_string(lo) + "\u00B000.0'E");
    expected.push_back("180\u00B000.0' ");
    for (int lo = 175; lo >= 125; lo -= 5)
        expected.push_back(std::to_string(lo) + "\u00B000.0'W");
    expected.push_back("121\u00B000.0'W");
    EXPECT_EQ(longitudes, expected);
    // The start row from the boxes as typed; the leg to 145 E on its line.
    EXPECT_EQ(lines.front().text,
               " 30\u00B000.0'N  142\u00B000.0'E       057          184.6");
    EXPECT_EQ(lines.back().text,  " 35\u00B000.0'N  121\u00B000.0'W");
}

TEST(SailingsRoutePoints, FirstAndLastListedLongitudes)
{
    struct Case {
        const char* what;
        double l1, lo1, l2, lo2;
        bool startRow;
        const char* firstListed;  // the first row after the start row
        const char* last;         // the last row: the end row, or the destination on a multiple of 5
    };
    const Case cases[] = {
        {"12 30 W going east", 40, 12.5, 45, -20, true, "10\u00B000.0'W", "20\u00B000.0'E"},
        {"12 30 E going east", 40, -12.5, 45, -40, true, "15\u00B000.0'E", "40\u00B000.0'E"},
        {"a start on a multiple of 5", 40, 20, 45, -2.5, false, "20\u00B000.0'W", "2\u00B030.0'E"},
        {"going west", 40, 2.5, 45, 20, true, "5\u00B000.0'W", "20\u00B000.0'W"},
    };
    for (const Case& k : cases) {
        const sl::Form12Controls c = Route(sl::Sailing::GreatCircle, k.l1, k.lo1, k.l2, k.lo2);
        sl::Form12Variables v;
        core::frame::Canvas results = SailingsCanvas();
        sl::Calculate(c, v, results);
        core::frame::Canvas canvas = RouteCanvas();
        sl::ListPoints(BoxesOf(c), v, canvas);
        std::string total;
        const auto lines = ParseList(canvas, &total);
        ASSERT_GE(lines.size(), 3u) << k.what;
        EXPECT_EQ(lines[k.startRow ? 1 : 0].lon, k.firstListed) << k.what;
        EXPECT_EQ(lines.back().lon, k.last) << k.what;
        EXPECT_TRUE(lines.back().course.empty()) << k.what;  // no leg after the last row
        EXPECT_FALSE(total.empty()) << k.what;
    }
}

// In the destination problem the end row is the computed destination by the
// degrees-and-minutes rule, and the sailings window's boxes get it as printed,
// each with the blank of a plain number. 40 N 30 W, course 0.1, 599.96 nm:
// the latitude's minutes come to 59.9583529560945, which print as 60.0 and
// carry into the degrees.
TEST(SailingsRoutePoints, DestinationProblem)
{
    const struct {
        const char* course;
        const char* distance;
        const char* txtL2Deg;  // null: as the end row prints
        const char* txtL2Min;
    } routes[] = {{"45", "3000", nullptr, nullptr}, {"0.1", "599.96", " 50", " 0"}};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.course);
        const sl::Form12Controls c = Voyage(sl::Sailing::GreatCircle, 40, 30, r.course, r.distance);
        sl::Form12Variables v;
        core::frame::Canvas results = SailingsCanvas();
        ASSERT_EQ(sl::Calculate(c, v, results).pointsEnabled, std::optional<bool>(true));
        core::frame::Canvas canvas = RouteCanvas();
        const sl::PointsOutcome out = sl::ListPoints(BoxesOf(c), v, canvas);
        ASSERT_TRUE(out.destinationBoxes);
        std::string total;
        const auto lines = ParseList(canvas, &total);
        EXPECT_EQ(lines.back().lat, LatitudeText(v.L2));
        const core::frame::DegMin lon2 = core::frame::DegreesToDegMin(v.Lo2);
        EXPECT_EQ(lines.back().lon, FormatNumber(lon2.deg, "0") + "\u00B0" + FormatNumber(lon2.arcmin, "00.0") + "'" +
                                        (v.Lo2 > 0 ? "W" : "E"));
        const auto boxText = [](const std::string& deg, const std::string& min) {
            return FormatNumber(std::stod(deg), "0") + "\u00B0" + FormatNumber(std::stod(min), "00.0") + "'";
        };
        const sl::DestinationBoxTexts& b = *out.destinationBoxes;
        EXPECT_EQ(boxText(b.txtL2Deg, b.txtL2Min) + "N", lines.back().lat);
        EXPECT_EQ(boxText(b.txtLo2Deg, b.txtLo2Min) + (v.Lo2 > 0 ? "W" : "E"), lines.back().lon);
        for (const std::string* text : {&b.txtL2Deg, &b.txtL2Min, &b.txtLo2Deg, &b.txtLo2Min})
            EXPECT_EQ(text->front(), ' ') << *text;
        if (r.txtL2Deg) {
            EXPECT_EQ(b.txtL2Deg, r.txtL2Deg);
            EXPECT_EQ(b.txtL2Min, r.txtL2Min);
        }
    }
}

// The destination's box texts are read back with "." whatever the locale: a
// decimal-comma user's boxes get the same texts as anyone's.
TEST(SailingsRoutePoints, DestinationBoxesKeepThePointUnderACommaLocale)
{
    const sl::Form12Controls c = Voyage(sl::Sailing::GreatCircle, 40, 30, "45", "3000");
    const auto boxTexts = [&c] {
        sl::Form12Variables v;
        core::frame::Canvas results = SailingsCanvas();
        sl::Calculate(c, v, results);
        core::frame::Canvas canvas = RouteCanvas();
        const sl::PointsOutcome out = sl::ListPoints(BoxesOf(c), v, canvas);
        return out.destinationBoxes ? std::vector<std::string>{out.destinationBoxes->txtL2Min,
                                                               out.destinationBoxes->txtLo2Min}
                                    : std::vector<std::string>{};
    };
    const std::vector<std::string> point = boxTexts();
    ASSERT_EQ(point.size(), 2u);
    EXPECT_NE(point[0].find('.'), std::string::npos) << point[0];
    test::DecimalSeparatorScope comma(",");
    EXPECT_EQ(boxTexts(), point);
}

TEST(SailingsRoutePoints, RoutesWithoutAList)
{
    sl::Form12Variables v;
    v.L1 = 10, v.Lo1 = 30, v.L2 = -20, v.Lo2 = 30;  // one meridian
    core::frame::Canvas canvas = RouteCanvas();
    canvas.Print({"earlier list"});
    const sl::Form12Controls c = Route(sl::Sailing::GreatCircle, 10, 30, -20, 30);
    EXPECT_FALSE(sl::ListPoints(BoxesOf(c), v, canvas).listed);
    EXPECT_TRUE(canvas.Texts().empty());
}

TEST(SailingsRoutePoints, BoxesFromTheVariablesWhileTheWindowIsClosed)
{
    sl::Form12Variables v;
    v.L1 = -(33 + 51.7 / 60), v.Lo1 = -(151 + 12.6 / 60), v.L2 = 37 + 59.96 / 60, v.Lo2 = 122.5;
    const sl::RouteBoxes b = sl::RouteBoxesOf(v, true);
    EXPECT_EQ(b.txtL1Deg + " " + b.txtL1Min + " " + b.cboL1, "33 51.7 S");
    EXPECT_EQ(b.txtLo1Deg + " " + b.txtLo1Min + " " + b.cboLo1, "151 12.6 E");
    EXPECT_EQ(b.txtL2Deg + " " + b.txtL2Min + " " + b.cboL2, "38 00.0 N");
    EXPECT_EQ(b.txtLo2Deg + " " + b.txtLo2Min + " " + b.cboLo2, "122 30.0 W");
    EXPECT_TRUE(b.destination);
}

TEST(SailingsRoutePoints, PointLatitude)
{
    const sl::Form12Controls c = Route(sl::Sailing::GreatCircle, 30, -142, 35, 121);
    sl::Form12Variables v;
    // At the start's longitude: the start's latitude.
    const auto atStart = sl::PointLatitude(BoxesOf(c), v, "142", "0", "E");
    ASSERT_TRUE(atStart);
    EXPECT_NEAR(*atStart, 30, 1e-12);
    const auto atEnd = sl::PointLatitude(BoxesOf(c), v, "121", "", "W");
    ASSERT_TRUE(atEnd);
    EXPECT_NEAR(*atEnd, 35, 1e-12);
    // Beyond the ends, on the same great circle: the list's own value at 180.
    const auto at180 = sl::PointLatitude(BoxesOf(c), v, "180", "", "W");
    ASSERT_TRUE(at180);
    EXPECT_NEAR(*at180, 43.012728255, 1e-8);  // GeodSolve, tests/data/route_points_reference.txt

    core::frame::Canvas canvas = RouteCanvas();
    sl::PrintPointLatitude(*at180, canvas);
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, "43\u00B000.8'N");
    EXPECT_EQ(canvas.Texts()[0].xTwips, 6550);
    EXPECT_EQ(canvas.Texts()[0].yTwips, 2200);

    for (const auto& bad : {Route(sl::Sailing::GreatCircle, 10, 30, -20, 30), Route(sl::Sailing::GreatCircle, 10, 30, 20, -150),
                            Route(sl::Sailing::GreatCircle, 90, 30, 20, 10)})
        EXPECT_EQ(sl::PointLatitude(BoxesOf(bad), v, "20", "", "W"), std::nullopt);
}

} // namespace
