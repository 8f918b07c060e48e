// The noon sight as written on the window: the TIME OF LAN block, the work
// form and the longitude line as exact text, line by line; the half meridian
// diagram by where its radii and labels fall.
//
// The two whole forms are those of the first two reference sights of
// tests/data/noon_sight_reference.txt; their figures add up line by line and
// give the reference latitude and longitude within the tolerances of
// noon_reference_test.cpp (41 12.4 N and 70 52.4 W; 34 55.6 S and 138 35.8 E).

#include "core/frame/angles.h"
#include "core/frame/canvas.h"
#include "core/frame/number_format.h"
#include "core/tools/noon/form5_variables.h"
#include "core/tools/noon/noon_form.h"
#include "core/tools/noon/noon_sight.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "noon_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace noon_test;
using core::frame::TextLine;

// Tests the noon sight's printed output: the TIME OF LAN block, the work form, the longitude line
// and the meridian diagram. Work repeats the window's two steps, first ZoneTimeOfLAN with the time
// box empty and then NoonSight with the observed time put back. Written draws the block, the form
// and the longitude line on one canvas of kWidthTwips by kHeightTwips and returns its text lines
// with their y in twips. FormLine finds one form line of an edited run by its y, and Diagram draws
// the diagram alone and works out where its origin falls in twips.
constexpr double kWidthTwips = 7270;
constexpr double kHeightTwips = 8520;

/// A reference sight worked as in the window: the zone time of LAN, the
/// observed time over it, the reduction.
struct Worked {
    noon::Form5Controls controls;
    noon::Form5Variables vars;
};

// Both reduction steps must succeed, and this is checked with EXPECT so a failing step is reported
// but the returned state is still compared.
Worked Work(const ReferenceSight& sight)
{
    Worked w{sight.controls, {}};
    const std::string observed = w.controls.txtTime;
    // ZoneTimeOfLAN runs with txtTime empty, and the observed time is restored only for NoonSight.
    w.controls.txtTime.clear();
    EXPECT_TRUE(noon::ZoneTimeOfLAN(w.controls, w.vars).computed);
    // LANComputed is set to −1 between the two steps, so NoonSight starts from that value rather
    // than the one ZoneTimeOfLAN left.
    w.vars.LANComputed = -1;
    w.controls.txtTime = observed;
    EXPECT_EQ(noon::NoonSight(w.controls, w.vars).status, noon::NoonSightStatus::Reduced);
    return w;
}

/// The block, the form and the longitude line, as the window prints them
/// (without the diagram, whose labels stand between the lines).
std::vector<TextLine> Written(const noon::Form5Controls& c, noon::Form5Variables& v, bool lanBlock = true)
{
    core::frame::Canvas canvas(kWidthTwips, kHeightTwips);
    // FormLine passes false so only the form and the longitude line are drawn and no block line
    // can fall on a form line's y.
    if (lanBlock)
        noon::DisplayLANTime(c, v, canvas);
    noon::DisplayNoonSight(c, v, canvas);
    noon::DisplayLongitude(v, canvas);
    return canvas.TextLines();
}

/// The form's line n (1 to 18) of a run of the base entries changed by edit.
template <class Edit>
std::string FormLine(int n, Edit edit)
{
    noon::Form5Controls c = BaseControls();
    edit(c);
    noon::Form5Variables v;
    EXPECT_EQ(noon::NoonSight(c, v).status, noon::NoonSightStatus::Reduced);
    const double y = noon::kNoonFormTopTwips + 210.0 * (n - 1);
    for (const TextLine& line : Written(c, v, false)) {
        if (line.yTwips == y)
            return line.text;
    }
    // When nothing prints at that y the result is an empty string, so a missing line fails the
    // text comparison instead of stopping the test.
    return {};
}

void ExpectLines(const std::vector<TextLine>& got, const std::vector<TextLine>& expected)
{
    // ASSERT stops the test on a count mismatch, so the loop indexes only within both vectors.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].yTwips, expected[i].yTwips) << "line " << i + 1;
        EXPECT_EQ(got[i].text, expected[i].text) << "line " << i + 1;
    }
}

// ---- Whole forms -------------------------------------------------------------------

TEST(NoonSightForm, NorthernSightSunToTheSouthSRForm)
{
    // The figures add up line by line. GHA Difference 70°40.0' − 58°51.6' = 11°48.4', which at 15°
    // an hour is 47 m 14 s, and UT 16-47-14 with ZD +5 gives ZT 11-47-14. For latitude, 90° −
    // 71°34.8' = 18°25.2', and adding Dec 22°47.1' gives 41°12.3'. No line is printed at 6390,
    // where the southern form has its semi-diameter.
    const auto sights = ReadReferenceSights();
    ASSERT_GE(sights.size(), 2u);
    Worked w = Work(sights[0]);
    ExpectLines(Written(w.controls, w.vars),
                {
                    {2400, "         TIME OF LAN"},
                    {2610, "           LoW    70\u00B040.0'"},
                    {2820, "  GHA Sun 16 h    58\u00B051.6'"},
                    {3030, "GHA Difference    11\u00B048.4'"},
                    {3240, "                m 47 s 14"},
                    {3450, "     UT of LAN   16-47-14"},
                    {3660, "          ZD(+)   5      (rev)"},
                    {3870, "     ZT of LAN   11-47-14"},
                    {4500, "               ALTITUDE                    Latitude Computation"},
                    {4710, "Ht of eye     12.0      ft                      Z  89\u00B060.0'"},
                    {4920, "hs                          71\u00B024.1'       Ho (-)  71\u00B034.8'"},
                    {5130, "   IC            (-) 0\u00B001.5'                    z  18\u00B025.2'"},
                    {5340, "   Dip           (-)    3.4'              Dec (+)  22\u00B047.1'N"},
                    {5550, "      Corr       (-) 0\u00B004.9'                  Lat  41\u00B012.3'N"},
                    {5760, "ha                          71\u00B019.2'"},
                    {5970, "   Main          (+)   15.6'"},
                    {6180, "   Add'l Ref"},
                    {6600, "      Corr       (+)   15.6'"},
                    {6810, "Ho                          71\u00B034.8'"},
                    {7230, "           ALMANAC - Dec"},
                    {7440, "        Dec 16 hr     22\u00B047.3'N"},
                    {7650, "        d (-) 0.2'"},
                    {7860, "           d corr (-)     0.2'"},
                    {8070, "        Dec           22\u00B047.1'N"},
                    {8300, "            Longitude from observed ZT of LAN 70\u00B052.5'W"},
                });
}

TEST(NoonSightForm, SouthernSightSunToTheNorthParametersUpperLimb)
{
    // 360° − 138°30.0' = 221°30.0', and less GHA 207°40.0' that leaves 13°50.0', or 55 m 20 s. The
    // corrections −0.239' + 0.034' − 16.266' sum to −16.471', printed as 16.5', and 76°26.5' −
    // 16.5' = 76°10.0'.
    const auto sights = ReadReferenceSights();
    ASSERT_GE(sights.size(), 2u);
    Worked w = Work(sights[1]);
    ExpectLines(Written(w.controls, w.vars),
                {
                    {2400, "         TIME OF LAN"},
                    {2610, "    360\u00B0 - LoE   221\u00B030.0'"},
                    {2820, "  GHA Sun 02 h   207\u00B040.0'"},
                    {3030, "GHA Difference    13\u00B050.0'"},
                    {3240, "                m 55 s 20"},
                    {3450, "     UT of LAN   02-55-20"},
                    {3660, "          ZD(-)  10-30   (rev)"},
                    {3870, "     ZT of LAN   13-25-20"},
                    {4500, "               ALTITUDE                    Latitude Computation"},
                    {4710, "Ht of eye     3.5       m                       Z  89\u00B060.0'"},
                    {4920, "hs                          76\u00B027.6'       Ho (-)  76\u00B010.0'"},
                    {5130, "   IC            (+) 0\u00B002.2'                    z  13\u00B050.0'"},
                    {5340, "   Dip           (-)    3.3'              Dec (+)  21\u00B005.6'S"},
                    {5550, "      Corr       (-) 0\u00B001.1'                  Lat  34\u00B055.6'S"},
                    {5760, "ha                          76\u00B026.5'"},
                    {5970, "   Refraction    (-)   00.239'"},
                    {6180, "   Parallax      (+)   00.034'"},
                    {6390, "   Semi-diameter (-)   16.266'"},
                    {6600, "      Corr       (-)   16.5'"},
                    {6810, "Ho                          76\u00B010.0'"},
                    {7230, "           ALMANAC - Dec"},
                    {7440, "        Dec 02 hr     21\u00B006.1'S"},
                    {7650, "        d (-) 0.5'"},
                    {7860, "           d corr (-)     0.5'"},
                    {8070, "        Dec           21\u00B005.6'S"},
                    {8300, "            Longitude from observed ZT of LAN 138\u00B035.7'E"},
                });
}

// ---- Lines of the form ------------------------------------------------------------------

TEST(NoonSightForm, LinesThatDependOnTheEntries)
{
    using Edit = void (*)(noon::Form5Controls&);
    // Each row edits the base entries, reduces them afresh and compares one form line by its
    // number. The captureless lambdas convert to the Edit function pointer.
    struct Row {
        const char* source;
        Edit edit;
        int line;
        const char* text;
    } rows[] = {
        {"artificial horizon: no dip after the label",
         [](noon::Form5Controls& c) { c.horizon = noon::Horizon::Artificial; c.txtHsDeg = "100"; }, 5,
         "   Dip                                    Dec (-)   1\u00B044.9'S"},
        {"artificial horizon: the note",
         [](noon::Form5Controls& c) { c.horizon = noon::Horizon::Artificial; c.txtHsDeg = "100"; }, 13,
         " ha adjusted for artificial horizon"},
        {"artificial horizon: the height of eye is still printed",
         [](noon::Form5Controls& c) { c.horizon = noon::Horizon::Artificial; c.txtHsDeg = "100"; }, 2,
         "Ht of eye     10.0      ft                      Z  89\u00B060.0'"},
        {"back sight: the note", [](noon::Form5Controls& c) { c.txtHsDeg = "95"; }, 13,
         "    ha adjusted for back sight"},
        {"back sight: the reflected ha", [](noon::Form5Controls& c) { c.txtHsDeg = "95"; }, 7,
         "ha                          85\u00B003.1'"},
        {"off the arc (rdg.) 3 deg 45.0': 2 deg 15.0' added",
         [](noon::Form5Controls& c) { c.cboIE = "off the arc (rdg.)"; c.txtIEdeg = "3"; c.txtIEmin = "45.0"; }, 4,
         "   IC            (+) 2\u00B015.0'                    z  42\u00B032.7'"},
        {"off the arc (rdg.) 2 deg 00.0': the whole 2 deg",
         [](noon::Form5Controls& c) { c.cboIE = "off the arc (rdg.)"; c.txtIEdeg = "2"; c.txtIEmin = "00.0"; }, 4,
         "   IC            (+) 2\u00B000.0'                    z  42\u00B047.7'"},
        {"Ho below the horizon: a minus before the degrees",
         [](noon::Form5Controls& c) { c.txtHsDeg = "0"; c.txtHsMin = "10.0"; c.txtHE = "20"; }, 12,
         "Ho                          -0\u00B010.6'"},
        {"Ho below the horizon in the latitude column",
         [](noon::Form5Controls& c) { c.txtHsDeg = "0"; c.txtHsMin = "10.0"; c.txtHE = "20"; }, 3,
         "hs                           0\u00B010.0'       Ho (-)  -0\u00B010.6'"},
        {"\"No\" with the additional refraction 0.0: the line keeps its place",
         [](noon::Form5Controls& c) { c.optStdTPYes = false; }, 9, "   Add'l Ref     (-)    0.0'"},
        {"\"No\" at -10 C and 1030 mbar",
         [](noon::Form5Controls& c) {
             // These entries differ from the row above only in temperature and pressure, and they
             // move Add'l Ref from 0.0' to 0.1'.
             c.optStdTPYes = false; c.txtTemperature = "-10"; c.cboTemperature = "C";
             c.txtPressure = "1030"; c.cboPressure = "mbar";
         }, 9, "   Add'l Ref     (-)    0.1'"},
        {"d below 0.05' at the solstice",
         [](noon::Form5Controls& c) { c.cboDay = "20"; c.cboMonth = 6; c.txtHsDeg = "70"; }, 16, "        d ( ) 0.0'"},
        {"d below 0.05': its correction is printed, not applied",
         [](noon::Form5Controls& c) { c.cboDay = "20"; c.cboMonth = 6; c.txtHsDeg = "70"; }, 17,
         "           d corr ( )     0.0'"},
        {"the almanac block starts under the line at 7200 twips", [](noon::Form5Controls&) {}, 14,
         "           ALMANAC - Dec"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(FormLine(row.line, row.edit), row.text);
    }
}

TEST(NoonSightForm, DRLatitudeAndItsDifferenceEndInOneColumn)
{
    // Two DR latitudes 5.0' and 12.3' from the sight's latitude: both
    // differences end in column 58 with the minute sign in 59.
    for (const double offset : {5.0, 12.3}) {
        noon::Form5Controls c = BaseControls();
        noon::Form5Variables v;
        ASSERT_EQ(noon::NoonSight(c, v).status, noon::NoonSightStatus::Reduced);
        // The DR latitude is the sight's own latitude moved by the offset and typed back with
        // minutes to two decimals. That rounding is at most 0.005', which is why LDiff is allowed
        // 0.006'.
        const double dr = v.NoonLat + offset / 60;
        const auto parts = core::frame::DegreesToDegMin(dr);
        c.atLAN = noon::AtLAN::DRLatitude;
        c.txtDRLDeg = std::to_string(parts.deg);
        c.txtDRLMin = core::frame::FormatNumber(parts.arcmin, "00.00");
        ASSERT_EQ(noon::NoonSight(c, v).status, noon::NoonSightStatus::Reduced);
        EXPECT_NEAR(v.LDiff, offset, 0.006);
        const auto lines = Written(c, v, false);
        const auto at = std::find_if(lines.begin(), lines.end(), [](const TextLine& l) { return l.yTwips == 5970; });
        ASSERT_NE(at, lines.end());
        const std::string expected = core::frame::FormatNumber(offset, "##0.0") + "'";
        EXPECT_EQ(at->text.substr(at->text.size() - expected.size()), expected);
        EXPECT_EQ(at->text.size(), 59u);
        // The label is found by byte offset 43 and the line by its byte size, so both differences
        // must leave the label and the line end in place.
        EXPECT_EQ(at->text.substr(43, 6), "l diff");
    }
}

// ---- The diagram ----------------------------------------------------------------------------

/// The label texts of the diagram with their x in twips.
struct Drawn {
    // Lines, arcs and labels are read as drawn; the two origin fields are filled in by Diagram.
    std::vector<core::frame::CanvasText> labels;
    std::vector<core::frame::CanvasLine> lines;
    std::vector<core::frame::CanvasEllipse> arcs;
    double originX = 0, originY = 0;
};

// Ho is given in minutes of arc, and SunToSouth is always the opposite of SunToNorth, so exactly
// one side is set.
Drawn Diagram(double noonLat, double hoArcmin, bool sunToNorth)
{
    noon::Form5Variables v;
    v.NoonLat = noonLat;
    v.Ho = hoArcmin;
    v.SunToNorth = sunToNorth;
    v.SunToSouth = !sunToNorth;
    core::frame::Canvas canvas(kWidthTwips, kHeightTwips);
    noon::DisplayMeridianDiagram(v, canvas);
    Drawn d{canvas.Texts(), canvas.Lines(), canvas.Ellipses(), 0, 0};
    // The diagram's user coordinate 0 lies at the fraction −left / (right − left) of the width
    // from the left edge, and top / (top − bottom) of the height from the top. Those fractions
    // turn it into twips on this canvas.
    d.originX = -noon::kDiagramLeft / (noon::kDiagramRight - noon::kDiagramLeft) * kWidthTwips;
    d.originY = noon::kDiagramTop / (noon::kDiagramTop - noon::kDiagramBottom) * kHeightTwips;
    EXPECT_TRUE(canvas.HasUserScale());  // left for the longitude line to reset
    return d;
}

// Returns the first label with that exact text, or nullptr when the diagram drew none.
const core::frame::CanvasText* Label(const Drawn& d, const char* text)
{
    for (const auto& label : d.labels) {
        if (label.text == text)
            return &label;
    }
    return nullptr;
}

TEST(NoonSightForm, MeridianDiagramOfANorthernLatitude)
{
    // Latitude 40° N with Ho 60°, or 3600 minutes, and the Sun to the south.
    const Drawn d = Diagram(40, 60 * 60, false);
    // Half a circle of radius 1400 above the horizon.
    ASSERT_EQ(d.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(d.arcs[0].startDeg, 0);
    EXPECT_DOUBLE_EQ(d.arcs[0].spanDeg, 180);
    EXPECT_NEAR(d.arcs[0].centreXTwips, d.originX, 1e-6);
    EXPECT_NEAR(d.arcs[0].centreYTwips, d.originY, 1e-6);
    // Horizon, zenith, 37 ticks every 5 deg, 19 every 10 deg, and three radii.
    EXPECT_EQ(d.lines.size(), 2u + 37u + 19u + 3u);
    for (const char* name : {"Q", "Pn", "O"})
        EXPECT_NE(Label(d, name), nullptr) << name;
    EXPECT_EQ(Label(d, "Ps"), nullptr);
    EXPECT_GT(Label(d, "Q")->xTwips, d.originX);   // the equator above the south horizon
    EXPECT_LT(Label(d, "Pn")->xTwips, d.originX);  // the pole above the north one
    EXPECT_GT(Label(d, "O")->xTwips, d.originX);   // the Sun bore south
    for (const auto& label : d.labels)
        EXPECT_EQ(label.font.name, "Tahoma");      // the canvas's current font
}

TEST(NoonSightForm, MeridianDiagramOfASouthernLatitudeAndOfTheEquator)
{
    // Every horizontal relation is mirrored from the northern case: Ps and O change sides and Q is
    // drawn left of the origin.
    Drawn d = Diagram(-35, 50 * 60, true);
    ASSERT_NE(Label(d, "Ps"), nullptr);
    EXPECT_EQ(Label(d, "Pn"), nullptr);
    EXPECT_GT(Label(d, "Ps")->xTwips, d.originX);
    EXPECT_LT(Label(d, "Q")->xTwips, d.originX);
    EXPECT_LT(Label(d, "O")->xTwips, d.originX);

    // At the equator the pole lies on the north horizon.
    d = Diagram(0, 60 * 60, false);
    ASSERT_NE(Label(d, "Pn"), nullptr);
    // The pole's radius is the one line that starts at the origin, stays on the horizon's y and
    // ends more than 1300 twips to the left, close to the 1400-twip radius.
    const auto pole = std::count_if(d.lines.begin(), d.lines.end(), [&d](const core::frame::CanvasLine& l) {
        return std::abs(l.x1Twips - d.originX) < 1e-6 && std::abs(l.y1Twips - d.originY) < 1e-6 &&
               std::abs(l.y2Twips - d.originY) < 1e-6 && l.x2Twips < d.originX - 1300;
    });
    EXPECT_EQ(pole, 1);
}

} // namespace
