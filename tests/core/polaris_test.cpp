// Latitude by Polaris against sights computed independently:
// tests/data/polaris_reference.txt, made by tools/polaris_reference.py from
// python3-erfa (Polaris's apparent place, sidereal time), the navigational
// triangle for the true altitude and Bennett's refraction for hs.

#include "core/tools/sight_reduction/polaris.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "reference_sights.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace sight_test;
using core::frame::Canvas;
using core::frame::TextLine;

// The Polaris tables' method: three table values each to 0.1', Ho to 0.1'.
constexpr double kPolarisLatitudeArcmin = 0.3;
// Ho: the program's refraction formula against Bennett's, and hs to 1".
constexpr double kHoArcmin = 0.1;

struct PolarisSight {
    std::string name;
    sr::Form1Controls controls;
    double latitudeDeg = 0;
    double hoArcmin = 0;
    friend void PrintTo(const PolarisSight& s, std::ostream* os) { *os << s.name; }
};

sr::Form1Controls PolarisControls()
{
    sr::Form1Controls c;
    c.cboBody = "Polaris";
    c.Body = sr::kPolaris;
    c.cboPolaris = std::string(sr::kPolarisLatitude);
    c.txtHE.clear();     // eye at the water line: no dip
    c.txtIEdeg = "0";
    c.txtIEmin = "0";
    return c;
}

std::vector<PolarisSight> ReadSights()
{
    std::vector<PolarisSight> sights;
    for (const reference::Sight& r :
         reference::ReadSights("polaris_reference.txt", "# polaris reference: python3-erfa")) {
        PolarisSight sight{r.name, PolarisControls(), 0, 0};
        for (const auto& [key, value] : r.entries)
            SetEntry(sight.controls, key, value);
        sight.latitudeDeg = r.expect.count("latitude") ? r.expect.at("latitude") : 0;
        sight.hoArcmin = r.expect.count("Ho") ? r.expect.at("Ho") : 0;
        sights.push_back(sight);
    }
    return sights;
}

const std::vector<PolarisSight>& Sights()
{
    static const std::vector<PolarisSight> sights = ReadSights();
    return sights;
}

TEST(PolarisReference, FileHoldsTheSights)
{
    EXPECT_EQ(Sights().size(), 4u);
}

class PolarisLatitude : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PolarisLatitude, FindsTheTrueLatitude)
{
    ASSERT_LT(GetParam(), Sights().size());
    const PolarisSight& sight = Sights()[GetParam()];
    sr::Form1Controls c = sight.controls;
    sr::Form1Variables vars;
    sr::PolarisVariables polaris;

    // The driver's checks pass and hand the sight over.
    const sr::ReductionOutcome handOver = sr::ReduceSight(c, vars);
    ASSERT_EQ(handOver.status, sr::ReductionStatus::PolarisLatitudeNotHandled);

    const sr::PolarisOutcome out = sr::LatByPolaris(c, vars, polaris);
    ASSERT_TRUE(out.found) << (out.messages.empty() ? "" : out.messages.front());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_NEAR(vars.Ho, sight.hoArcmin, kHoArcmin) << sight.name;
    EXPECT_NEAR(polaris.PolarisLat * 60, sight.latitudeDeg * 60, kPolarisLatitudeArcmin)
        << sight.name << ": a0 " << polaris.a0 << " a1 " << polaris.a1 << " a2 " << polaris.a2;
    // The printed parts agree with the value.
    EXPECT_NEAR(polaris.PolarisLatDeg + polaris.PolarisLatMin / 60, polaris.PolarisLat, 0.05 / 60);
    EXPECT_NEAR(polaris.LatDiffDeg + polaris.LatDiffMin / 60, std::fabs(polaris.PolarisLat - vars.Lat), 0.05 / 60);
}

INSTANTIATE_TEST_SUITE_P(Reference, PolarisLatitude, ::testing::Range<std::size_t>(0, 4),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "sight" + std::to_string(info.param + 1);
                         });

TEST(PolarisFullReduction, ReducesLikeAStarFromTheTruePosition)
{
    // The same sights in the ordinary mode, from a DR at the true position:
    // the intercept is the error of the whole reduction.
    for (const PolarisSight& sight : Sights()) {
        sr::Form1Controls c = sight.controls;
        c.cboPolaris = std::string(sr::kPolarisFullReduction);
        const double lat = std::fabs(sight.latitudeDeg);
        c.txtLDeg = std::to_string(static_cast<int>(lat));
        c.txtLMin = std::to_string((lat - static_cast<int>(lat)) * 60);
        c.cboL = "N";
        sr::Form1Variables vars;
        const sr::ReductionOutcome out = sr::ReduceSight(c, vars);
        ASSERT_EQ(out.status, sr::ReductionStatus::Reduced) << sight.name;
        // The DR longitudes are the true ones; Polaris bears within 2 deg of north.
        EXPECT_NEAR(vars.a, 0, 0.2) << sight.name;
        EXPECT_TRUE(vars.ZN <= 2 || vars.ZN >= 358) << sight.name << ": Zn " << vars.ZN;
    }
}

// ---- The mean place --------------------------------------------------------------

struct DateCase {
    int year;
    int month;
    int dayOfYear;
    bool leap;
    double jd;  // 0 h UT of the 15th
    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.year << "-" << c.month << "-15"; }
};

const DateCase kDates[] = {
    {2024, 1, 15, true, 2460324.5},
    {2024, 3, 75, true, 2460384.5},
    {2023, 3, 74, false, 2460018.5},
    {2000, 12, 350, true, 2451893.5},
    {1901, 2, 46, false, 2415430.5},
    {2099, 12, 349, false, 2488052.5},
};

class PolarisDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(PolarisDates, AreTheFifteenthAtZeroHoursUT)
{
    const DateCase& c = GetParam();
    sr::Form1Variables vars;
    vars.UTh = 17;  // left by an earlier reduction
    vars.UTm = 42;
    sr::GreenwichForPolaris(vars, c.year, c.month);
    EXPECT_EQ(vars.UTDay, 15);
    EXPECT_EQ(vars.UTDayOfYear, c.dayOfYear);
    EXPECT_EQ(vars.ZTDayOfYear, c.dayOfYear);
    EXPECT_EQ(vars.UTLeap, c.leap);
    EXPECT_EQ(vars.MonthLengths.substr(2, 2), c.leap ? "29" : "28");
    EXPECT_EQ(vars.UTMonthName, vars.MonthNames.substr(static_cast<std::size_t>(3 * (c.month - 1)), 3));
    vars.DeltaT = 0;
    sr::JulianForPolaris(vars, c.month);
    EXPECT_DOUBLE_EQ(vars.JD, c.jd);
    EXPECT_DOUBLE_EQ(vars.T, (c.jd - 2451545) / 36525);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolarisDates, ::testing::ValuesIn(kDates));

TEST(PolarisMeans, DependOnTheYearOnlyNotOnTheLastReduction)
{
    sr::Form1Controls c = PolarisControls();
    c.txtYear = "2024";
    sr::Form1Variables first;
    sr::PolarisVariables a;
    sr::PolarisMeans(c, first, a);

    sr::Form1Variables second;
    second.UTh = 23;
    second.UTm = 59;
    second.UTYear = 1990;
    sr::PolarisVariables b;
    sr::PolarisMeans(c, second, b);
    EXPECT_EQ(a.PolarisMeanSHA, b.PolarisMeanSHA);
    EXPECT_EQ(a.PolarisMeanDec, b.PolarisMeanDec);
    // Polaris in 2024: SHA about 314 deg, Dec about 89 deg 22' N.
    EXPECT_NEAR(a.PolarisMeanSHA, 314.4, 1.0);
    EXPECT_NEAR(a.PolarisMeanDec, 89 + 22.0 / 60, 2.0 / 60);
    EXPECT_EQ(a.PolarisMonth, 12);
}

// ---- Refusals ---------------------------------------------------------------------

TEST(LatByPolaris, RefusesWhatWouldPutTheLatitudePastAPole)
{
    ASSERT_FALSE(Sights().empty());
    struct Case {
        const char* label;
        void (*change)(sr::Form1Controls&);
        std::string_view message;
    };
    const Case cases[] = {
        {"DR latitude 90", [](sr::Form1Controls& c) { c.txtLDeg = "90"; c.txtLMin = "0"; }, sr::kLatitude90},
        {"altitude 90 without a DR latitude",
         [](sr::Form1Controls& c) {
             c.txtLDeg.clear();
             c.txtLMin.clear();
             c.txtHsDeg = "89";
             c.txtHsMin = "59";
             c.txtHsSec = "59";
         },
         sr::kPolarisBeyondPole},
    };
    for (const Case& k : cases) {
        sr::Form1Controls c = Sights()[0].controls;
        k.change(c);
        sr::Form1Variables vars;
        vars.Ho = 123.4;
        sr::PolarisVariables polaris;
        polaris.PolarisLat = 12.5;
        const sr::PolarisOutcome out = sr::LatByPolaris(c, vars, polaris);
        EXPECT_FALSE(out.found) << k.label;
        ASSERT_EQ(out.messages.size(), 1u) << k.label;
        EXPECT_EQ(out.messages[0], k.message) << k.label;
        EXPECT_EQ(vars.Ho, 123.4) << k.label;
        EXPECT_EQ(polaris.PolarisLat, 12.5) << k.label;
    }
}

// ---- The block ----------------------------------------------------------------------

/// The block as printed after the written form set the fixed-pitch font.
std::vector<std::string> Block(const sr::Form1Controls& c, const sr::Form1Variables& vars,
                               const sr::PolarisVariables& polaris)
{
    Canvas canvas(11000, 9000);
    canvas.SetFontName("Courier New");
    sr::DisplayPolaris(c, vars, polaris, canvas);
    std::vector<std::string> lines;
    double y = sr::kPolarisBlockTopTwips;
    for (const TextLine& line : canvas.TextLines()) {
        // One printed line per row: blank rows show as "".
        while (line.yTwips > y + 1) {
            lines.emplace_back();
            y += canvas.Cell().lineHeightTwips;
        }
        lines.push_back(line.text);
        y += canvas.Cell().lineHeightTwips;
    }
    return lines;
}

TEST(DisplayPolaris, TheReferenceSightsBlock)
{
    ASSERT_FALSE(Sights().empty());
    sr::Form1Controls c = Sights()[0].controls;
    sr::Form1Variables vars;
    sr::PolarisVariables polaris;
    ASSERT_TRUE(sr::LatByPolaris(c, vars, polaris).found);
    // Reviewed: headings at 32, 38 and 73; the degree signs of a0, Total and
    // "(-) 1" in column 50, their minutes from 51; those of Ho, Lat, DR Lat
    // and l diff in column 86; the left column's in column 10.
    const std::vector<std::string> expected = {
        "                               LATITUDE by ALTITUDE of POLARIS",
        "LHA Aries      123°25.1'             Polaris Correction                 Latitude Computation",
        "                                         a0     0°50.9'                     Ho     41°37.6'",
        "                                         a1       00.5'                   Corr (-)    07.7'",
        "                                         a2       00.9'                    Lat     41°29.9'N",
        "                                      Total     0°52.3'                 DR Lat     41°20.0'N",
        "                                            (-) 1°00.0'                 l diff      0°09.9'",
        "                                       Corr (-)   07.7'                     Zn      359.0°",
        "EP L   41°29.9'N",
        "EP Lo  70°40.0'W",
    };
    EXPECT_EQ(Block(c, vars, polaris), expected);
}

TEST(DisplayPolaris, VariantsOfTheBlock)
{
    sr::Form1Controls c = PolarisControls();
    c.txtLoDeg = "5";
    c.txtLoMin = "07.5";
    c.cboLo = "E";
    sr::Form1Variables vars;
    vars.LoMinNormalized = "07.5";
    vars.Ho = -0.4;
    vars.HoDeg = 0;
    vars.HoMin = -0.4;
    vars.ZN = 359;
    sr::PolarisVariables p;
    p.PolarisLHAAriesDeg = 360;   // 359 deg 59.97' carried
    p.PolarisLHAAriesMin = 0;
    p.a0 = 60.0;                  // 59.96' rounded: shown as 1 deg 00.0'
    p.A0Deg = 1;
    p.A0Min = 0;
    p.a1 = 0.2;
    p.a2 = 1.2;
    p.PolarisTotal = 61.4;
    p.PolarisTotalDeg = 1;
    p.PolarisTotalMin = 1.4;
    p.PolarisCorr = 0;            // both "Corr" lines without a sign
    p.PolarisLat = -0.4 / 60;
    p.PolarisLatDeg = 0;
    p.PolarisLatMin = -0.4;
    p.PolarisLatName = "S";
    // No DR latitude: no "DR Lat", no "l diff".
    const std::vector<std::string> expected = {
        "                               LATITUDE by ALTITUDE of POLARIS",
        "LHA Aries      360°00.0'             Polaris Correction                 Latitude Computation",
        "                                         a0     1°00.0'                     Ho     -0°00.4'",
        "                                         a1       00.2'                   Corr ( )    00.0'",
        "                                         a2       01.2'                    Lat      0°00.4'S",
        "                                      Total     1°01.4'",
        "                                            (-) 1°00.0'",
        "                                       Corr ( )   00.0'                     Zn      359.0°",
        "EP L    0°00.4'S",
        "EP Lo   5°07.5'E",
    };
    EXPECT_EQ(Block(c, vars, p), expected);
}

} // namespace
