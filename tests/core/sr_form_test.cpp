// The written sight-reduction form and the law-of-cosines block below it, as
// the window shows them: the whole canvas text compared line by line with a
// reviewed text, and the rows whose variants the three whole sights do not
// reach.
//
// How the golden texts were reviewed:
//  - The sights are three of tests/data/sight_reduction_reference.txt
//    (Arcturus, the Sun's lower limb, the Moon's upper limb), reduced by
//    ReduceSight. Every almanac and reduction number on the form (UT and the
//    Greenwich date, GHA at the hour, increment, v, v corr, Tot GHA, LHA, SHA,
//    Dec at the hour, d, d corr, Dec, hs, IC, dip, ha, the SR Form main,
//    additional and total corrections, Ho, Hc, Z, Zn, the intercept and the
//    EP) was compared by eye with the hand working printed under each sight
//    in that file, which comes from an independent almanac (ephem, erfa).
//  - The Sun is printed here in "Parameters", which the file does not work:
//    R 0.477' and PA 0.063' are the file's R and PA rounded to 0.001'; SD
//    15.744' is the almanac's; the total -0.477 + 0.063 + 15.744 = 15.330
//    gives +15.3', Ho = 64°23.7' + 15.3' = 64°39.0', a = Hc 64°36.2' - Ho =
//    -2.8' (toward), and the EP was worked by hand from the DR moved 2.8 nm
//    along Zn 128°: 41°10.6'N 70°02.7'W.
//  - Watch time, watch error, zone time, zone description, DR position and
//    height of eye are the entries, worked by hand (ZT = WT + 12 s slow or
//    - 5 s fast; ZD from the longitude, or +5 less the daylight hour).
//  - Columns were checked with the ruler heading each text: TIME degree signs
//    in column 19; SIGHT DATA degree signs in 51 and name letters in 57;
//    ALTITUDE signs in parentheses in 78-80, degree signs of hs, ha and Ho in
//    91, of IC and the first Corr in 83, decimal points of every single
//    correction and of the total in 86, height of eye and HP from 75; in the
//    block below, degree signs in 52 and decimal points in 80, the Hc value
//    and the azimuth's letter from 73, Hc and Ho degree signs in 7, the
//    intercept's last digit in 11 and "Zn" from 70.

#include "core/tools/sight_reduction/sr_form.h"

#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "core/tools/sight_reduction/time_diagram.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace sight_test;
using core::frame::Canvas;

// Form1's client area, twips; the time diagram draws only on a canvas that has one.
constexpr double kForm1WidthTwips = 10110;
constexpr double kForm1HeightTwips = 8520;
constexpr int kFormRows = 19;
constexpr int kBlockLines = 10;

// ---- Sights ------------------------------------------------------------------

// Arcturus, evening, the date rolls over in UT ("SR Form").
sr::Form1Controls Arcturus()
{
    sr::Form1Controls c;
    c.cboDay = "10";
    c.cboMonth = 5;
    c.txtYear = "2024";
    c.txtTime = "200533";
    c.cboWE = std::string(sr::kWeSlow);
    c.txtWEMin = "0";
    c.txtWESec = "12";
    c.txtSightNo = "1";
    c.cboBody = "Arcturus";
    c.Body = 37;
    c.txtLDeg = "36";
    c.txtLMin = "15.0";
    c.txtLoDeg = "122";
    c.txtLoMin = "30.0";
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtHsDeg = "46";
    c.txtHsMin = "27.3";
    c.txtIEdeg = "0";
    c.txtIEmin = "1.2";
    c.txtHE = "15";
    return c;
}

// The Sun's lower limb, manual zone +5 with daylight saving, IE off the arc
// ("Parameters").
sr::Form1Controls SunLowerLimb()
{
    sr::Form1Controls c;
    c.cboDay = "21";
    c.cboMonth = 6;
    c.txtYear = "2024";
    c.txtTime = "111530";
    c.txtSightNo = "2";
    c.optZDManual = true;
    c.txtZDh = "+5";
    c.chkDST = true;
    c.txtLDeg = "41";
    c.txtLMin = "12.3";
    c.txtLoDeg = "70";
    c.txtLoMin = "05.6";
    c.txtHsDeg = "64";
    c.txtHsMin = "24.6";
    c.txtIEdeg = "0";
    c.txtIEmin = "2.0";
    c.cboIE = std::string(sr::kIeOffTheArcValue);
    c.txtHE = "9";
    c.optHoSRForm = false;
    return c;
}

// The Moon's upper limb at 23 h UT, south latitude, height of eye in metres ("SR Form").
sr::Form1Controls MoonUpperLimb()
{
    sr::Form1Controls c;
    c.cboDay = "12";
    c.cboMonth = 9;
    c.txtYear = "2024";
    c.txtTime = "213012";
    c.txtWEMin = "0";
    c.txtWESec = "5";
    c.txtSightNo = "3";
    c.cboBody = "Moon U.L.";
    c.Body = sr::kMoonUpperLimb;
    c.txtLDeg = "10";
    c.txtLMin = "05.0";
    c.cboL = std::string(sr::kSouth);
    c.txtLoDeg = "32";
    c.txtLoMin = "10.0";
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtHsDeg = "56";
    c.txtHsMin = "34.5";
    c.txtIEdeg = "0";
    c.txtIEmin = "0.8";
    c.txtHE = "10";
    c.cboHE = std::string(sr::kHeMetres);
    return c;
}

sr::Form1Variables Reduced(const sr::Form1Controls& controls)
{
    sr::Form1Variables vars;
    const sr::ReductionOutcome out = sr::ReduceSight(controls, vars);
    EXPECT_EQ(out.status, sr::ReductionStatus::Reduced);
    return vars;
}

// ---- Reading the canvas back -------------------------------------------------

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Characters first .. last (columns from 1; the degree sign is one column)
/// of a printed line, trailing blanks removed.
std::string Columns(const std::string& line, int first, int last = 1000)
{
    std::string out;
    int column = 1;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t len = 1;
        while (i + len < line.size() && (static_cast<unsigned char>(line[i + len]) & 0xC0) == 0x80)
            ++len;
        if (column >= first && column <= last)
            out += line.substr(i, len);
        ++column;
        i += len;
    }
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

/// The canvas split into the lines printed at the form's rows and the
/// block's lines (kFormRows then kBlockLines texts, empty where nothing
/// stands) and every other text (the time diagram's labels).
struct Printed {
    std::vector<std::string> lines;
    std::vector<core::frame::TextLine> others;
};

Printed Read(const Canvas& canvas)
{
    const double lineTwips = canvas.Metrics().Cell({"Courier New", 8.25}).lineHeightTwips;
    Printed p;
    p.lines.assign(kFormRows + kBlockLines, "");
    for (const core::frame::TextLine& line : canvas.TextLines()) {
        const double formRow = (line.yTwips - sr::kSRFormTopTwips) / lineTwips;
        const double blockLine = (line.yTwips - sr::kBelowSRFormTopTwips) / lineTwips;
        if (formRow >= 0 && formRow < kFormRows && formRow == std::floor(formRow))
            p.lines[static_cast<std::size_t>(formRow)] = line.text;
        else if (blockLine >= 0 && blockLine < kBlockLines && blockLine == std::floor(blockLine))
            p.lines[static_cast<std::size_t>(kFormRows + blockLine)] = line.text;
        else
            p.others.push_back(line);
    }
    return p;
}

// A column ruler that may head an expected text, for the reader; not compared.
constexpr std::string_view kRulerTens =
    "         1         2         3         4         5         6         7         8         9";
constexpr std::string_view kRulerOnes =
    "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123";

/// The expected text (a raw string: its first newline and a leading ruler are
/// skipped), line by line; a failure names the line and the first column that
/// differs.
void ExpectText(const std::vector<std::string>& got, const std::string& expectedText)
{
    std::vector<std::string> expected = SplitLines(expectedText.substr(1));
    if (expected.size() >= 2 && expected[0] == kRulerTens && expected[1] == kRulerOnes)
        expected.erase(expected.begin(), expected.begin() + 2);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (got[i] == expected[i])
            continue;
        int column = 1;
        while (Columns(got[i], column, column) == Columns(expected[i], column, column) && column < 200)
            ++column;
        ADD_FAILURE() << "line " << i << ", first difference in column " << column << "\n  expected: \""
                      << expected[i] << "\"\n       got: \"" << got[i] << "\"";
    }
}

/// The whole written form of a sight as the window prints it after a
/// reduction: on a canvas that still holds the last sight's text and the
/// time diagram's scale.
struct Written {
    sr::Form1Variables vars;
    sr::SRFormEffects effects;
    Canvas canvas{kForm1WidthTwips, kForm1HeightTwips};
};

void Write(const sr::Form1Controls& controls, Written& w)
{
    w.canvas.SetCurrentY(100);
    w.canvas.Print({core::frame::Text("the sight before")});
    w.canvas.SetScaleCorners(sr::kTimeDiagramLeft, sr::kTimeDiagramTop, sr::kTimeDiagramRight,
                             sr::kTimeDiagramBottom);
    w.effects = sr::DisplaySR(controls, w.vars, w.canvas);
    sr::DisplayLOC(controls, w.vars, w.canvas);
}

/// The time diagram's labels stand in the SIGHT DATA block between its rules
/// (y 3550 to 5470, x 3480 to 6120), where the form prints nothing.
void ExpectOnlyDiagramLabelsBesides(const Printed& p)
{
    EXPECT_FALSE(p.others.empty()) << "the time diagram was not drawn";
    for (const core::frame::TextLine& label : p.others) {
        EXPECT_GT(label.yTwips, 3550) << label.text;
        EXPECT_LT(label.yTwips, 5470) << label.text;
        EXPECT_EQ(Columns(label.text, 1, 33), "") << label.text;
        EXPECT_EQ(Columns(label.text, 59), "") << label.text;
    }
}

// ---- The whole form ------------------------------------------------------------

TEST(SRFormWhole, StarInSRForm)
{
    Written w;
    w.vars = Reduced(Arcturus());
    Write(Arcturus(), w);
    const Printed p = Read(w.canvas);
    ExpectText(p.lines, R"(
         1         2         3         4         5         6         7         8         9
123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123
             TIME                       SIGHT DATA                      ALTITUDE
Date          10 May 2024         Sight No. 1              Ht of eye      15.0      ft
WT            20-05-33            Body    Arcturus         hs                           46°27.3'
WE         (+)    0-12            DR L          36°15.0'N      IC            (-) 0°01.2'
ZT            20-05-45            DR Lo        122°30.0'W      Dip           (-)    3.8'
ZD         (+) 8                                                  Corr       (-) 0°05.0'
UT (GMT)      04-05-45                                     ha                           46°22.3'
G Day/Mo/Yr   11 May 2024                                         HP Moon
         ALMANAC - LHA                                         Main          (-)   00.9'
SHA *          145°48.1'                                       Add'l (, Pl
GHA Aries                                                      UL ( -30.0'
04 hr          289°26.1'                                       Add'l Ref
05 m 45 s        1°26.5'                                          Corr       (-)    0.9'
v ( )                                                      Ho                           46°21.4'
      v corr ( )                       ALMANAC - Dec
Tot GHA         76°40.7'          Dec    hr
DR Lo (-)      122°30.0'W         d ( )
LHA            314°10.7'             d corr ( )
                                  Dec           19°03.3'N
                      INTERCEPT and AZIMUTH by the LAW of COSINES METHOD
                                            LHA 314°10.7'  -------> LHA     314.17833°
                                            Lat  36°15.0'N -------> Lat (+)  36.25000°
                                            Dec  19°03.3'N -------> Dec (+)  19.05500°
(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->   Hc 46.40730°
(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->   Z  N 100.5° E
Hc  46°24.4'
Ho  46°21.4'
 a      3.0 nm A  Hc > Ho....Away                                    Zn 101°
EP L 36°15.6'N   EP Lo 122°33.7'W
)");
    ExpectOnlyDiagramLabelsBesides(p);
    // A star's Dec, unrounded until now, is the printed 19°03.3'.
    EXPECT_DOUBLE_EQ(w.vars.TotDE, 19 + 3.3 / 60);
    EXPECT_TRUE(w.effects.cmdEqTVisible);
}

TEST(SRFormWhole, SunInParameters)
{
    Written w;
    w.vars = Reduced(SunLowerLimb());
    Write(SunLowerLimb(), w);
    const Printed p = Read(w.canvas);
    ExpectText(p.lines, R"(
         1         2         3         4         5         6         7         8         9
123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123
             TIME                       SIGHT DATA                      ALTITUDE
Date          21 Jun 2024         Sight No. 2              Ht of eye      9.0       ft
WT            11-15-30            Body    Sun L.L.         hs                           64°24.6'
WE         ( )     -              DR L          41°12.3'N      IC            (+) 0°02.0'
ZT            11-15-30            DR Lo         70°05.6'W      Dip           (-)    2.9'
ZD         (+) 4                                                  Corr       (-) 0°00.9'
UT (GMT)      15-15-30                                     ha                           64°23.7'
G Day/Mo/Yr   21 Jun 2024                                         HP Moon
         ALMANAC - LHA                                         Refraction    (-)    0.477'
SHA *                                                          Parallax      (+)    0.063'
GHA Sun                                                        Semi-diameter (+)   15.744'
15 hr           44°30.8'
15 m 30 s        3°52.5'                                          Corr       (+)   15.3'
v ( )                                                      Ho                           64°39.0'
      v corr ( )                       ALMANAC - Dec
Tot GHA         48°23.3'          Dec 15 hr     23°26.2'N
DR Lo (-)       70°05.6'W         d ( ) 0.0'
LHA            338°17.7'             d corr ( )     0.0'
                                  Dec           23°26.2'N
                      INTERCEPT and AZIMUTH by the LAW of COSINES METHOD
                                            LHA 338°17.7'  -------> LHA     338.29500°
                                            Lat  41°12.3'N -------> Lat (+)  41.20500°
                                            Dec  23°26.2'N -------> Dec (+)  23.43667°
(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->   Hc 64.60290°
(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->   Z  N 127.7° E
Hc  64°36.2'
Ho  64°39.0'
 a      2.8 nm T  Ho > Hc....Toward                                  Zn 128°
EP L 41°10.6'N   EP Lo 70°02.7'W
)");
    ExpectOnlyDiagramLabelsBesides(p);
    EXPECT_DOUBLE_EQ(w.vars.TotDE, 23 + 26.2 / 60);
    EXPECT_TRUE(w.effects.cmdEqTVisible);
}

TEST(SRFormWhole, MoonUpperLimbInSRForm)
{
    Written w;
    w.vars = Reduced(MoonUpperLimb());
    Write(MoonUpperLimb(), w);
    const Printed p = Read(w.canvas);
    ExpectText(p.lines, R"(
         1         2         3         4         5         6         7         8         9
123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123
             TIME                       SIGHT DATA                      ALTITUDE
Date          12 Sep 2024         Sight No. 3              Ht of eye      10.0      m
WT            21-30-12            Body    Moon U.L.        hs                           56°34.5'
WE         (-)    0-05            DR L          10°05.0'S      IC            (-) 0°00.8'
ZT            21-30-07            DR Lo         32°10.0'W      Dip           (-)    5.6'
ZD         (+) 2                                                  Corr       (-) 0°06.4'
UT (GMT)      23-30-07                                     ha                           56°28.1'
G Day/Mo/Yr   12 Sep 2024                                         HP Moon 57.6'
         ALMANAC - LHA                                         Main          (+)   41.9'
SHA *                                                          Add'l (, Pl   (+)   03.6'
GHA Moon                                                       UL ( -30.0'   (-)   30.0'
23 hr           54°44.7'                                       Add'l Ref
30 m 07 s        7°11.2'                                          Corr       (+)   15.5'
v (+) 5.8'                                                 Ho                           56°43.6'
      v corr (+)    2.9'               ALMANAC - Dec
Tot GHA         61°58.8'          Dec 23 hr     28°12.3'S
DR Lo (-)       32°10.0'W         d (-) 3.2'
LHA             29°48.8'             d corr (-)     1.6'
                                  Dec           28°10.7'S
                      INTERCEPT and AZIMUTH by the LAW of COSINES METHOD
                                            LHA  29°48.8'  -------> LHA      29.81333°
                                            Lat  10°05.0'S -------> Lat (+)  10.08333°
                                            Dec  28°10.7'S -------> Dec (+)  28.17833°
(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->   Hc 56.68676°
(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->   Z  S 52.9° W
Hc  56°41.2'
Ho  56°43.6'
 a      2.4 nm T  Ho > Hc....Toward                                  Zn 233°
EP L 10°06.4'S   EP Lo 32°11.9'W
)");
    ExpectOnlyDiagramLabelsBesides(p);
    EXPECT_DOUBLE_EQ(w.vars.TotDE, -(28 + 10.7 / 60));
}

// ---- Rows the three sights do not reach ---------------------------------------

// Row numbers of the form.
constexpr int R1 = 1, R3 = 3, R4 = 4, R5 = 5, R6 = 6, R9 = 9, R10 = 10, R11 = 11, R12 = 12, R13 = 13, R14 = 14,
              R15 = 15, R17 = 17, R18 = 18;

/// One row of the form, or its columns first .. last, for a sight reduced
/// from BaseControls (the Sun's lower limb on 2024-03-15 at 12:00:00, 40°N
/// 70°W, hs 45°, 10 ft) changed by `entries`.
struct RowCase {
    const char* label;
    std::function<void(sr::Form1Controls&)> entries;
    int row;
    int first;
    int last;
    const char* expected;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }
};

class SRFormRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(SRFormRow, PrintsTheVariant)
{
    const RowCase& c = GetParam();
    sr::Form1Controls controls = BaseControls();
    c.entries(controls);
    sr::Form1Variables vars = Reduced(controls);
    Canvas canvas;
    sr::DisplaySR(controls, vars, canvas);
    const std::string row = Read(canvas).lines[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(Columns(row, c.first, c.last), c.expected) << "row R" << c.row << ": \"" << row << "\"";
}

void Artificial(sr::Form1Controls& c) { c.horizon = sr::Horizon::Artificial; }
void ManualZone(sr::Form1Controls& c, const char* hours, const char* minutes)
{
    c.optZDManual = true;
    c.txtZDh = hours;
    c.cboZDm = minutes;
}
void NonStandardAir(sr::Form1Controls& c, const char* fahrenheit)
{
    c.optStdTPYes = false;
    c.txtTemperature = fahrenheit;
    c.txtHsDeg = "10";
}
void Year1960(sr::Form1Controls& c, int body, const char* name)
{
    c.txtYear = "1960";
    c.Body = body;
    c.cboBody = name;
    c.optHoSRForm = false;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, SRFormRow,
    ::testing::Values(
        RowCase{"artificial horizon: no height of eye", Artificial, R1, 60, 1000, "Ht of eye"},
        RowCase{"artificial horizon: no dip", Artificial, R4, 60, 1000, "    Dip"},
        RowCase{"artificial horizon: the note", Artificial, R18, 60, 1000, "ha adjusted for artificial horizon"},
        RowCase{"back sight: the note", [](sr::Form1Controls& c) { c.txtHsMin = "10.0", c.txtHsDeg = "90"; }, R18, 60,
                1000, "ha adjusted for back sight"},
        RowCase{"ordinary sight: no note", [](sr::Form1Controls&) {}, R18, 59, 1000, ""},
        RowCase{"zero watch error", [](sr::Form1Controls&) {}, R3, 1, 33, "WE         ( )     -"},
        RowCase{"watch fast 1 m 5 s", [](sr::Form1Controls& c) { c.txtWEMin = "1", c.txtWESec = "5"; }, R3, 1, 33,
                "WE         (-)    1-05"},
        RowCase{"zone +0", [](sr::Form1Controls& c) { ManualZone(c, "+0", "00"); }, R5, 1, 33, "ZD         ( ) 0"},
        RowCase{"zone -5 and 30 minutes", [](sr::Form1Controls& c) { ManualZone(c, "-5", "30"); }, R5, 1, 33,
                "ZD         (-) 5-30"},
        RowCase{"zone +12", [](sr::Form1Controls& c) { ManualZone(c, "+12", "00"); }, R5, 1, 33, "ZD         (+)12"},
        RowCase{"IE off the arc, reading 59°58.0': 1 degree less, 2.0'",
                [](sr::Form1Controls& c) {
                    c.cboIE = std::string(sr::kIeOffTheArcReading);
                    c.txtIEdeg = "1";
                    c.txtIEmin = "58.0";
                },
                R3, 60, 1000, "    IC            (+) 0°02.0'"},
        // hs 0°00.5', no IC, dip 3.1': ha -0°02.6', the minus in column 89.
        RowCase{"negative ha", [](sr::Form1Controls& c) { c.txtHsDeg = "0", c.txtHsMin = "00.5"; }, R6, 60, 1000,
                "ha                           -0°02.6'"},
        RowCase{"negative Ho", [](sr::Form1Controls& c) { c.txtHsDeg = "0", c.txtHsMin = "00.5"; }, R13, 89, 90, "-0"},
        // Worked by hand: ha 9°56.9' gives R0 = cot(10.461°) = 5.416'; at
        // 1010.2 mbar, -20 F (-28.9 C) R = 6.280' (+0.864, printed "(-) 0.9"),
        // at 100 F (37.8 C) R = 4.930' (-0.486, rounded half up to -0.5).
        RowCase{"additional refraction, cold air", [](sr::Form1Controls& c) { NonStandardAir(c, "-20"); }, R11, 60,
                1000, "    Add'l Ref     (-)    0.9'"},
        RowCase{"additional refraction, hot air", [](sr::Form1Controls& c) { NonStandardAir(c, "100"); }, R11, 60,
                1000, "    Add'l Ref     (+)    0.5'"},
        RowCase{"additional refraction rounds to 0.0", [](sr::Form1Controls& c) { NonStandardAir(c, "50"); }, R11, 60,
                1000, "    Add'l Ref"},
        RowCase{"additional refraction with standard air", [](sr::Form1Controls& c) { c.txtHsDeg = "10"; }, R11, 60,
                1000, "    Add'l Ref"},
        RowCase{"Parameters, Sun U.L. 1960: irradiation",
                [](sr::Form1Controls& c) { Year1960(c, sr::kSunUpperLimb, "Sun U.L."); }, R11, 60, 1000,
                "    Irradiation   (-)    1.2'"},
        RowCase{"Parameters, Sun L.L. 1960: none",
                [](sr::Form1Controls& c) { Year1960(c, sr::kSunLowerLimb, "Sun L.L."); }, R11, 25, 1000, ""},
        RowCase{"Parameters, Moon 1960: augmentation",
                [](sr::Form1Controls& c) { Year1960(c, sr::kMoonUpperLimb, "Moon U.L."); }, R11, 60, 80,
                "    Augmentation  (-)"},
        RowCase{"Parameters, Moon 1960: the next row starts at column 1",
                [](sr::Form1Controls& c) { Year1960(c, sr::kMoonUpperLimb, "Moon U.L."); }, R12, 1, 9, "00 m 00 s"},
        RowCase{"Parameters, Moon L.L.: its signs",
                [](sr::Form1Controls& c) { Year1960(c, sr::kMoonLowerLimb, "Moon L.L."); }, R11, 78, 80, "(+)"},
        RowCase{"planet: its name in the GHA line",
                [](sr::Form1Controls& c) {
                    c.Body = sr::kJupiter;
                    c.cboBody = "Jupiter";
                },
                R10, 1, 33, "GHA Jupiter"}));

// ---- Right alignment of the corrections -----------------------------------------

/// One printed value set by hand on a reduced sight, and where it must stand.
struct AlignCase {
    const char* label;
    std::function<void(sr::Form1Variables&)> set;
    int row;
    int first;
    int last;
    const char* expected;
    friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.label; }
};

class SRFormAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(SRFormAlignment, DecimalPointInItsColumn)
{
    const AlignCase& c = GetParam();
    const sr::Form1Controls controls = MoonUpperLimb();
    sr::Form1Variables vars = Reduced(controls);
    c.set(vars);
    Canvas canvas;
    sr::DisplaySR(controls, vars, canvas);
    const std::string row = Read(canvas).lines[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(Columns(row, c.first, c.last), c.expected) << "row R" << c.row << ": \"" << row << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Values, SRFormAlignment,
    ::testing::Values(
        // Total correction: the point in column 86, a whole number too.
        AlignCase{"Corr 12.3", [](sr::Form1Variables& v) { v.TotalCorr = 12.3; }, R12, 78, 1000, "(+)   12.3'"},
        AlignCase{"Corr 5.0", [](sr::Form1Variables& v) { v.TotalCorr = 5.0; }, R12, 78, 1000, "(+)    5.0'"},
        AlignCase{"Corr 15.0", [](sr::Form1Variables& v) { v.TotalCorr = 15.0; }, R12, 78, 1000, "(+)   15.0'"},
        AlignCase{"Corr 0.4", [](sr::Form1Variables& v) { v.TotalCorr = 0.4; }, R12, 78, 1000, "(+)    0.4'"},
        AlignCase{"Corr -0.4", [](sr::Form1Variables& v) { v.TotalCorr = -0.4; }, R12, 78, 1000, "(-)    0.4'"},
        AlignCase{"Corr 0.0", [](sr::Form1Variables& v) { v.TotalCorr = 0.0; }, R12, 78, 1000, "( )    0.0'"},
        // v correction: the point in column 22; a whole 10.0 is not widened.
        AlignCase{"v corr 2.9", [](sr::Form1Variables& v) { v.vCorr = 2.9; }, R14, 15, 25, "+)    2.9'"},
        AlignCase{"v corr 12.3", [](sr::Form1Variables& v) { v.vCorr = 12.3; }, R14, 15, 25, "+)   12.3'"},
        AlignCase{"v corr 10.0", [](sr::Form1Variables& v) { v.vCorr = 10.0; }, R14, 15, 25, "+)    10.0'"},
        AlignCase{"v corr 0.5", [](sr::Form1Variables& v) { v.vCorr = 0.5; }, R14, 15, 25, "+)    0.5'"},
        AlignCase{"v corr -0.3, v negative",
                  [](sr::Form1Variables& v) {
                      v.v = -0.6;
                      v.vSign = -1;
                      v.vCorr = -0.3;
                  },
                  R14, 7, 25, "v corr (-)    0.3'"},
        AlignCase{"v zero", [](sr::Form1Variables& v) { v.vSign = 0, v.v = 0; }, R13, 1, 12, "v ( ) 0.0'"},
        // d correction: the point in column 54.
        AlignCase{"d corr 12.3", [](sr::Form1Variables& v) { v.dCorr = 12.3; }, R17, 38, 1000, "d corr (-)    12.3'"},
        AlignCase{"d corr 0.0", [](sr::Form1Variables& v) { v.dCorr = 0; }, R17, 38, 1000, "d corr (-)     0.0'"},
        // Dip: the point in column 86, the minute sign in 88.
        AlignCase{"dip 12.3", [](sr::Form1Variables& v) { v.dipArcmin = 12.3; }, R4, 78, 1000, "(-)   12.3'"},
        // Degrees of any width keep the degree sign in column 19 / 51.
        AlignCase{"Tot GHA 5°", [](sr::Form1Variables& v) { v.TotGHADeg = 5, v.TotGHAMin = 0.4; }, R15, 1, 24,
                  "Tot GHA          5°00.4'"},
        AlignCase{"Dec 0°, no name", [](sr::Form1Variables& v) { v.TotDE = 0, v.TotDEDeg = 0, v.TotDEMin = 0; }, R18,
                  35, 1000, "Dec            0°00.0'"}));

// ---- Polaris and the declination handed on --------------------------------------

sr::Form1Controls PolarisFullReduction()
{
    sr::Form1Controls c = BaseControls();
    c.Body = sr::kPolaris;
    c.cboBody = "Polaris";
    c.cboPolaris = std::string(sr::kPolarisFullReduction);
    c.txtTime = "010000";
    return c;
}

TEST(SRFormPolaris, FullReductionIsAStarSight)
{
    const sr::Form1Controls controls = PolarisFullReduction();
    sr::Form1Variables vars = Reduced(controls);
    Canvas canvas;
    const sr::SRFormEffects effects = sr::DisplaySR(controls, vars, canvas);
    const Printed p = Read(canvas);
    EXPECT_TRUE(effects.cmdEqTVisible);
    EXPECT_EQ(Columns(p.lines[R9], 19, 19), "°") << "SHA printed";
    EXPECT_EQ(Columns(p.lines[R3], 35, 38), "DR L");
}

// The latitude road prints the form from the Polaris procedure's values; here
// they are set by hand on a full reduction's record.
TEST(SRFormPolaris, LatitudeRoadWithoutDRLatitude)
{
    sr::Form1Controls controls = PolarisFullReduction();
    sr::Form1Variables vars = Reduced(controls);
    controls.cboPolaris = std::string(sr::kPolarisLatitude);
    controls.txtLDeg.clear();
    controls.txtLMin.clear();
    vars.GHAAriesDeg = 123;
    vars.GHAAriesMin = 45.6;
    vars.LHAAriesDeg = 7;
    vars.LHAAriesMin = 8.94;
    Canvas canvas;
    const sr::SRFormEffects effects = sr::DisplaySR(controls, vars, canvas);
    const Printed p = Read(canvas);
    EXPECT_FALSE(effects.cmdEqTVisible);
    EXPECT_EQ(Columns(p.lines[R3], 34, 59), "") << "no DR L";
    EXPECT_EQ(Columns(p.lines[R9], 1, 59), "SHA *");
    EXPECT_EQ(Columns(p.lines[R15], 1, 33), "Tot GHA        123°45.6'");
    EXPECT_EQ(Columns(p.lines[R17], 1, 33), "LHA              7°08.9'");
    EXPECT_EQ(Columns(p.lines[R15], 35, 1000), "Dec    hr");
}

TEST(SRFormDeclination, RewrittenFromThePrintedParts)
{
    struct Row {
        double totDE;
        int deg;
        double min;
        double expected;
    };
    const Row rows[] = {
        {19.054870, 19, 3.3, 19 + 3.3 / 60},        // a star's unrounded Dec
        {-28.178333, 28, 10.7, -(28 + 10.7 / 60)},  // south stays south
        {0.0, 0, 0.0, 0.0},                         // zero stays zero
        {-0.0008, 0, 0.0, 0.0},                     // a south Dec that prints 0°00.0' becomes 0
    };
    const sr::Form1Controls controls = Arcturus();
    for (const Row& r : rows) {
        sr::Form1Variables vars = Reduced(controls);
        vars.TotDE = r.totDE;
        vars.TotDEDeg = static_cast<std::int16_t>(r.deg);
        vars.TotDEMin = r.min;
        const double hcBefore = vars.Hc;
        Canvas canvas;
        sr::DisplaySR(controls, vars, canvas);
        EXPECT_DOUBLE_EQ(vars.TotDE, r.expected) << "TotDE " << r.totDE;
        EXPECT_EQ(vars.Hc, hcBefore) << "nothing else changes";
    }
}

TEST(SRFormCanvas, SetsOnlyTheFontNameAndStartsAt2500)
{
    const sr::Form1Controls controls = Arcturus();
    sr::Form1Variables vars = Reduced(controls);
    Canvas canvas(kForm1WidthTwips, kForm1HeightTwips);
    canvas.SetFontSize(9.75);
    canvas.SetScale(-100, 100, 200, -200);
    sr::DisplaySR(controls, vars, canvas);
    EXPECT_EQ(canvas.Font().name, "Courier New");
    EXPECT_EQ(canvas.Font().sizePt, 9.75);
    EXPECT_FALSE(canvas.HasUserScale());
    ASSERT_FALSE(canvas.Texts().empty());
    EXPECT_EQ(canvas.Texts().front().yTwips, sr::kSRFormTopTwips);
    EXPECT_EQ(canvas.Texts().front().xTwips, 13 * 120) << "TIME in column 14 of 120-twip columns";
}

// ---- The law-of-cosines block ---------------------------------------------------

/// A line of the block for the Arcturus sight with values set by hand.
struct LocCase {
    const char* label;
    std::function<void(sr::Form1Controls&, sr::Form1Variables&)> set;
    int line;
    int first;
    int last;
    const char* expected;
    friend void PrintTo(const LocCase& c, std::ostream* os) { *os << c.label; }
};

class SRFormLawOfCosines : public ::testing::TestWithParam<LocCase> {};

TEST_P(SRFormLawOfCosines, PrintsTheLine)
{
    const LocCase& c = GetParam();
    sr::Form1Controls controls = Arcturus();
    sr::Form1Variables vars = Reduced(controls);
    c.set(controls, vars);
    Canvas canvas;
    sr::DisplaySR(controls, vars, canvas);
    sr::DisplayLOC(controls, vars, canvas);
    const std::string line = Read(canvas).lines[static_cast<std::size_t>(kFormRows + c.line)];
    EXPECT_EQ(Columns(line, c.first, c.last), c.expected) << "line L" << c.line << ": \"" << line << "\"";
}

void Intercept(sr::Form1Variables& v, double a) { v.a = a; }
void Dec(sr::Form1Controls& c, sr::Form1Variables& v, const char* latName, double totDE)
{
    c.cboL = latName;
    v.TotDE = totDE;
}
void Hc(sr::Form1Variables& v, double hcDeg)
{
    v.Hc = hcDeg;
    v.HcDeg = static_cast<std::int16_t>(std::trunc(hcDeg));
    v.HcMin = std::fabs(hcDeg - std::trunc(hcDeg)) * 60;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SRFormLawOfCosines,
    ::testing::Values(
        LocCase{"intercept 0.0: no direction", [](auto&, auto& v) { Intercept(v, 0.0); }, 8, 1, 1000,
                " a      0.0 nm                                                       Zn 101°"},
        LocCase{"intercept 0.4 away", [](auto&, auto& v) { Intercept(v, 0.4); }, 8, 1, 34,
                " a      0.4 nm A  Hc > Ho....Away"},
        LocCase{"intercept 5.2 toward", [](auto&, auto& v) { Intercept(v, -5.2); }, 8, 1, 36,
                " a      5.2 nm T  Ho > Hc....Toward"},
        LocCase{"intercept 12.3", [](auto&, auto& v) { Intercept(v, 12.3); }, 8, 1, 15, " a     12.3 nm"},
        LocCase{"intercept 123.4", [](auto&, auto& v) { Intercept(v, -123.4); }, 8, 1, 15, " a    123.4 nm"},
        LocCase{"Zn 5", [](auto&, auto& v) { v.ZN = 5; }, 8, 70, 1000, "Zn 005°"},
        LocCase{"LHA 180: west", [](auto&, auto& v) { v.LHA = 180; }, 5, 82, 82, "W"},
        LocCase{"LHA 180.1: east", [](auto&, auto& v) { v.LHA = 180.1; }, 5, 82, 82, "E"},
        LocCase{"N latitude, S Dec", [](auto& c, auto& v) { Dec(c, v, "N", -19.055); }, 3, 60, 76, "-------> Dec (-)"},
        LocCase{"N latitude, N Dec", [](auto& c, auto& v) { Dec(c, v, "N", 19.055); }, 3, 60, 76, "-------> Dec (+)"},
        LocCase{"S latitude, N Dec", [](auto& c, auto& v) { Dec(c, v, "S", 19.055); }, 3, 60, 76, "-------> Dec (-)"},
        LocCase{"S latitude, S Dec", [](auto& c, auto& v) { Dec(c, v, "S", -19.055); }, 3, 60, 76, "-------> Dec (+)"},
        LocCase{"zero Dec", [](auto& c, auto& v) { Dec(c, v, "N", 0.0); }, 3, 60, 76, "-------> Dec (-)"},
        LocCase{"Hc -0°30.0'", [](auto&, auto& v) { Hc(v, -0.5); }, 6, 1, 1000, "Hc  -0°30.0'"},
        LocCase{"Hc -12°30.0'", [](auto&, auto& v) { Hc(v, -12.5); }, 6, 1, 1000, "Hc -12°30.0'"},
        LocCase{"Ho -0°30.0'",
                [](auto&, auto& v) {
                    v.Ho = -30;
                    v.HoDeg = -0.0;
                    v.HoMin = -30;
                },
                7, 1, 1000, "Ho  -0°30.0'"},
        LocCase{"EP on the equator and the Greenwich meridian",
                [](auto&, auto& v) {
                    v.EPL = v.EPLDeg = v.EPLMin = 0;
                    v.EPLo = v.EPLoDeg = v.EPLoMin = 0;
                },
                9, 1, 1000, "EP L 0°00.0'    EP Lo 0°00.0'"},
        LocCase{"EP south and east",
                [](auto&, auto& v) {
                    v.EPL = -1.5;
                    v.EPLo = -0.25;
                },
                9, 1, 1000, "EP L 36°15.6'S   EP Lo 122°33.7'E"}));

} // namespace
