// Latitude by Polaris against sights computed independently:
// tests/data/polaris_reference.txt, made by tools/polaris_reference.py from
// python3-erfa (Polaris's apparent place, sidereal time), the navigational
// triangle for the true altitude and Bennett's refraction for hs; for the
// 1903 sights also a0 and the total from the tables' defining formulas.

#include "core/tools/sight_reduction/polaris.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "reference_sights.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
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
// a0 rounded to 0.1' against the unrounded formula on the reference places.
constexpr double kA0Arcmin = 0.06;
// The total: three values each rounded to 0.1'.
constexpr double kTotalArcmin = 0.16;

struct PolarisSight {
    std::string name;
    sr::Form1Controls controls;
    double latitudeDeg = 0;
    double hoArcmin = 0;
    std::optional<double> a0Arcmin;     // the table values, where the file has them
    std::optional<double> totalArcmin;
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
        PolarisSight sight{r.name, PolarisControls(), 0, 0, std::nullopt, std::nullopt};
        for (const auto& [key, value] : r.entries)
            SetEntry(sight.controls, key, value);
        sight.latitudeDeg = r.expect.count("latitude") ? r.expect.at("latitude") : 0;
        sight.hoArcmin = r.expect.count("Ho") ? r.expect.at("Ho") : 0;
        if (r.expect.count("a0"))
            sight.a0Arcmin = r.expect.at("a0");
        if (r.expect.count("total"))
            sight.totalArcmin = r.expect.at("total");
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
    EXPECT_EQ(Sights().size(), 7u);
}

TEST(PolarisReference, EarlySightsTakeA0PastBothEnds)
{
    // Before about 1950 the polar distance exceeds the tables' 58.8', and a0
    // leaves 0' ... 120'. The independent a0 of the 1903 sights lies above,
    // within and below that range; FindsTheTrueLatitude holds ours to it.
    int above = 0, within = 0, below = 0;
    for (const PolarisSight& sight : Sights()) {
        if (!sight.a0Arcmin)
            continue;
        EXPECT_TRUE(sight.totalArcmin.has_value()) << sight.name;
        const double a0 = *sight.a0Arcmin;
        if (a0 > 120 + kA0Arcmin)
            ++above;
        else if (a0 > 60 + kA0Arcmin && a0 < 120 - kA0Arcmin)
            ++within;
        else if (a0 < -kA0Arcmin)
            ++below;
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(within, 1);
    EXPECT_EQ(below, 1);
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
    if (sight.a0Arcmin) {
        EXPECT_NEAR(polaris.a0, *sight.a0Arcmin, kA0Arcmin) << sight.name;
        ASSERT_TRUE(sight.totalArcmin.has_value()) << sight.name;
        EXPECT_NEAR(polaris.PolarisTotal, *sight.totalArcmin, kTotalArcmin) << sight.name;
    }
    // The printed parts agree with the value.
    EXPECT_NEAR(polaris.PolarisLatDeg + polaris.PolarisLatMin / 60, polaris.PolarisLat, 0.05 / 60);
    EXPECT_NEAR(polaris.LatDiffDeg + polaris.LatDiffMin / 60, std::fabs(polaris.PolarisLat - vars.Lat), 0.05 / 60);
}

INSTANTIATE_TEST_SUITE_P(Reference, PolarisLatitude, ::testing::Range<std::size_t>(0, 7),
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

// ---- a0 and the total in degrees and minutes -----------------------------------------

TEST(PolarisDegreesAndMinutes, SplitsTheValueRoundedToATenth)
{
    struct Case {
        double arcmin;
        std::int16_t deg;
        double minArcmin;
        const char* why;
    };
    const Case cases[] = {
        {50.9, 0, 50.9, "under a degree"},
        {60.0, 1, 0.0, "a whole degree"},
        {71.3, 1, 11.3, "between 60' and 120'"},
        {131.3, 2, 11.3, "past 120' (polar distance over 58.8')"},
        {119.95, 2, 0.0, "rounds up to 120.0'"},
        {56.3 + 1.8 + 1.9, 1, 0.0, "a sum just under 60' (59.99999...)"},
        {59.94999, 0, 59.9, "rounds down to 59.9'"},
        {-13.7, 0, -13.7, "negative under a degree"},
        {-75.3, -1, -15.3, "negative past a degree"},
        {-60.0, -1, 0.0, "minus a whole degree"},
        {-0.9 + 0.3 + 0.6, 0, 0.0, "a sum a hair below zero"},
    };
    for (const Case& k : cases) {
        std::int16_t deg = 99;
        double minArcmin = 99;
        sr::PolarisDegreesAndMinutes(k.arcmin, deg, minArcmin);
        EXPECT_EQ(deg, k.deg) << k.why << ": " << k.arcmin;
        EXPECT_NEAR(minArcmin, k.minArcmin, kTiny) << k.why << ": " << k.arcmin;
    }
}

/// "a0" and "Total" lines as the block must print them: the label, "-" in
/// column 48 when negative, the degrees in 49, the degree sign in 50.
std::string A0Line(const std::string& signDegMin) { return std::string(41, ' ') + "a0    " + signDegMin; }
std::string TotalLine(const std::string& signDegMin) { return std::string(38, ' ') + "Total    " + signDegMin; }

TEST(DisplayPolaris, A0AndTheTotalInDegreesAndMinutesWhateverTheirSize)
{
    // Hand-set values; the display parts are formed as LatByPolaris forms them.
    struct Case {
        double a0;
        double total;
        std::string a0Text;     // from column 48
        std::string totalText;
    };
    const Case cases[] = {
        {50.9, 52.3, " 0°50.9'", " 0°52.3'"},
        {71.3, 72.3, " 1°11.3'", " 1°12.3'"},
        {131.3, 132.3, " 2°11.3'", " 2°12.3'"},
        {119.9, 121.4, " 1°59.9'", " 2°01.4'"},
        {56.3, 56.3 + 1.8 + 1.9, " 0°56.3'", " 1°00.0'"},
        {-13.7, -12.3, "-0°13.7'", "-0°12.3'"},
        {-0.9, -0.9 + 0.3 + 0.6, "-0°00.9'", " 0°00.0'"},
    };
    sr::Form1Controls c = PolarisControls();
    c.txtLoDeg = "0";
    c.txtLoMin = "00.0";
    c.cboLo = "W";
    sr::Form1Variables vars;
    vars.LoMinNormalized = "00.0";
    vars.Ho = 1800;
    vars.HoDeg = 30;
    vars.HoMin = 0;
    for (const Case& k : cases) {
        sr::PolarisVariables p;
        p.a0 = k.a0;
        sr::PolarisDegreesAndMinutes(k.a0, p.A0Deg, p.A0Min);
        p.PolarisTotal = k.total;
        sr::PolarisDegreesAndMinutes(k.total, p.PolarisTotalDeg, p.PolarisTotalMin);
        p.PolarisCorr = k.total - 60;
        const std::vector<std::string> lines = Block(c, vars, p);
        ASSERT_EQ(lines.size(), 10u) << k.a0;
        EXPECT_EQ(lines[2], A0Line(k.a0Text) + "                     Ho     30°00.0'") << k.a0;
        EXPECT_EQ(lines[5], TotalLine(k.totalText)) << k.total;
    }
}

TEST(DisplayPolaris, TheEarlySightsPrintA0AndTheTotalAsTheyAre)
{
    // Reviewed: the columns as in TheReferenceSightsBlock, "-" in column 48.
    const std::string deg(core::frame::kDegreeSign);
    const std::regex a0Line("^ {41}a0 {4}([ -])([0-9])" + deg + "([0-5][0-9]\\.[0-9])'( |$)");
    const std::regex totalLine("^ {38}Total {4}([ -])([0-9])" + deg + "([0-5][0-9]\\.[0-9])'( |$)");
    const auto printed = [](const std::smatch& m) {
        return (m[1] == "-" ? -1 : 1) * (std::stoi(m[2]) * 60 + std::stod(m[3]));
    };
    int early = 0;
    for (const PolarisSight& sight : Sights()) {
        if (!sight.a0Arcmin)
            continue;
        ++early;
        sr::Form1Controls c = sight.controls;
        sr::Form1Variables vars;
        sr::PolarisVariables polaris;
        ASSERT_TRUE(sr::LatByPolaris(c, vars, polaris).found) << sight.name;
        const std::vector<std::string> lines = Block(c, vars, polaris);
        ASSERT_EQ(lines.size(), 10u) << sight.name;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(lines[2], m, a0Line)) << sight.name << ":\n" << lines[2];
        EXPECT_NEAR(printed(m), polaris.a0, kTiny) << sight.name << ": " << lines[2];
        ASSERT_TRUE(std::regex_search(lines[5], m, totalLine)) << sight.name << ":\n" << lines[5];
        EXPECT_NEAR(printed(m), polaris.PolarisTotal, kHalfTenthArcmin + kTiny) << sight.name << ": " << lines[5];
    }
    EXPECT_EQ(early, 3);
}

} // namespace
