/*
 * Works a sight with the H.O. 214 tables as a student would. HO214 takes the assumed position, the
 * declination column and the tabulated altitude, then builds the Δd, Δt and ΔL corrections as the
 * multiplication table gives them. It writes Hc, Htot, Z, ZN and a into the variables and leaves
 * the rest in HO214Values. Display214 prints the work form from those values alone.
 * HO214Step::Reduce stores the values, so WriteForm must come after it.
 */
#include "core/tools/methods/ho214.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/table_entry.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::RoundHalfUp;
using core::frame::Spc;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

// Cuts a whole-valued double to the 16-bit degrees the values keep.
std::int16_t I16(double x) { return Whole<std::int16_t>(x); }

/// The table's columns of declination beyond 29.5 degrees: |Dec| from `from`
/// (the first row above it) and below `below` is tabulated at `column`.
struct DeclinationColumn {
    // |Dec| maps to `column` when it is at least `from` and below `below`. The first row's `from`
    // is exclusive instead.
    double from, below, column;
};
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// Rows are scanned in order and the last row that holds wins, so where two ranges overlap the
// later row decides.
constexpr DeclinationColumn kColumns[] = {
    {29.5, 31, 30.0},    {31, 33, 32.0},      {33, 34.25, 34.0},   {34.25, 35, 34.5},   {35, 35.75, 35.5},
    {35.5, 36.5, 36.0},  {36, 37.75, 37.0},   {37.75, 39.25, 38.5}, {39.25, 41, 40.0},  {41, 42.25, 42.0},
    {42.25, 44, 43.0},   {44, 45.5, 45.0},    {45.5, 46.5, 46.0},  {46.5, 47.75, 47.0}, {47.75, 49, 48.5},
    {49, 50, 49.5},      {50, 51, 50.5},      {51, 52, 51.5},      {52, 53.25, 52.5},   {53.25, 54.25, 54.0},
    {54.25, 54.75, 54.5}, {54.75, 55.5, 55.0}, {55.5, 56.25, 56.0}, {56.25, 56.75, 56.5}, {56.75, 57.25, 57.0},
    {57.25, 58.25, 57.5}, {58.25, 59.25, 59.0}, {59.25, 59.75, 59.5}, {59.75, 60.25, 60.0}, {60.25, 61.25, 60.5},
    {61.25, 62.25, 62.0}, {62.25, 62.75, 62.5}, {62.75, 66, 63.0},  {66, 69.25, 69.0},   {69.25, 72, 69.5},
    {72, kNoLimit, 74.5},
};
// Keeps the row count fixed at 36 when the table is edited.
static_assert(std::size(kColumns) == 36);

/// The multiplication table's correction for `minutes` at `rate`: its whole
/// minutes and its tenths each times the rate to 0.1, then the sum to 0.1.
double WholeAndTenthsCorrection(double minutes, double rate)
{
    // Example: 12.3' at rate 0.57 gives 6.8 (12 × 0.57) plus 0.2 (0.3 × 0.57), so the correction
    // is 7.0.
    const double whole = Int(minutes);
    const double p2 = Int(whole * rate * 10 + 0.5) / 10;
    const double p3 = Int((minutes - whole) * rate * 10 + 0.5) / 10;
    return Int((p2 + p3) * 10 + 0.5) / 10;
}

/// The correction's first column: 73 from 10' up, else 74 (ends in 76).
int CorrectionColumn(double x) { return std::fabs(x) >= 10 ? 73 : 74; }

/// The azimuth's first column: ends in 93 below 1000.
int AzimuthColumn(double z) { return z >= 100 ? 89 : (z >= 10 ? 90 : 91); }

/// Tab to the column that puts the last character of `text` in column n.
core::frame::PrintItem EndingIn(int n, const std::string& text) { return Tab(RightAlignedColumn(n, text)); }

constexpr std::string_view kDelta = "\u0394";

} // namespace

// Picks the declination column the tables are entered with.
double HO214TabulatedDeclination(double decAbsDeg)
{
    // At or below 29.5 the nearest half degree, half up, is used: 12.3 → Int(25.1)/2 = 12.5. The
    // rows below replace it for larger values, for example 40.2 → 40.0.
    double tab = Int(2 * decAbsDeg + 0.5) / 2;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        const DeclinationColumn& c = kColumns[i];
        const bool fromHeld = i == 0 ? decAbsDeg > c.from : decAbsDeg >= c.from;
        if (fromHeld && decAbsDeg < c.below)
            tab = c.column;
    }
    return tab;
}

HO214Values HO214(const MethodsControls& c, MethodsVariables& v)
{
    HO214Values h;
    h.solution = c.solution214;
    h.ap = ChooseAssumedPosition(v, FieldValue(c.txtGHADeg), FieldValue(c.txtGHAMin), 1);
    // The hour angle from the meridian: AsmLHA west of it, or 360 - AsmLHA for an LHA above 180.
    h.AsmHA = v.LHA <= 180 ? v.AsmLHA : 360 - v.AsmLHA;
    const double lat = std::fabs(v.AsmL);

    // The declination column and the increments.
    const double decAbs = std::fabs(v.Dec);
    h.TabDec = static_cast<float>(HO214TabulatedDeclination(decAbs));
    h.TabDecDeg = I16(Int(h.TabDec));
    h.TabDecMin = static_cast<float>((h.TabDec - h.TabDecDeg) * 60);
    // Signed minutes from the column to the true declination. It is negative when the column lies
    // above, for example 40.2 → 40.0 gives +12.0'.
    const float decDiff = static_cast<float>((decAbs - h.TabDec) * 60);
    h.DecInc = static_cast<float>(Int(static_cast<double>(decDiff) * 10 + 0.5) / 10);
    // LHA and latitude increments are magnitudes in minutes. Only the latitude increment is
    // rounded to 0.1.
    h.LHAInc = static_cast<float>(std::fabs(v.LHA - v.AsmLHA) * 60);
    h.LInc = static_cast<float>(RoundHalfUp(std::fabs(v.L - v.AsmL) * 60, 1));
    // For contrary names the column and DecCalc become negative, so TableAltitude sees declination
    // against latitude. DecCalc stays negated in vars.
    if (ContraryNames(c)) {
        h.TabDec = -h.TabDec;
        v.DecCalc = -v.DecCalc;
    }

    // Tenths of minutes are rounded half up. A value like 44.99999° rounds to 60.0', which carries
    // to 45°00.0'.
    v.Hc = TableAltitude(lat, h.TabDec, v.AsmLHA, v.Pi);
    double tabDeg = Int(v.Hc);
    double tabMin = Int((v.Hc - tabDeg) * 600 + 0.5) / 10;
    if (tabMin == 60) {
        tabMin = 0;
        tabDeg += 1;
    }
    h.TabAltDeg = I16(tabDeg);
    h.TabAltMin = tabMin;

    // Delta d: one minute of declination either side of the column.
    const double s = h.TabDec >= 0 ? 1 : -1;
    const double altDecPlus = TableAltitude(lat, h.TabDec + s / 60, v.AsmLHA, v.Pi);
    const double altDecMinus = TableAltitude(lat, h.TabDec - s / 60, v.AsmLHA, v.Pi);
    const double altTrueDec = TableAltitude(lat, v.DecCalc, v.AsmLHA, v.Pi);
    // The altitude change over two minutes of declination, in degrees per degree, is the same as
    // minutes of altitude per minute of declination.
    const float rate = static_cast<float>((altDecPlus - altDecMinus) / (2.0 / 60));
    h.DeltaDec = static_cast<float>(Int(std::fabs(static_cast<double>(rate)) * 100 + 0.5) / 100);

    // The d correction as the multiplication table gives it; its first two
    // parts a hair above half up.
    const float inc = std::fabs(h.DecInc);
    const double deltaDec = h.DeltaDec;
    // Increments above 30.9' are split into 30' plus the rest, as the multiplication table reads
    // them.
    const double tens = inc > 30.9F ? 30 : 0;
    // The 0.50001 bias lifts products that land a hair under a half. For 35.4' at Δd 0.57, 5 ×
    // 0.57 × 10 = 28.5 gives 2.9, not 2.8. The total is 17.1 + 2.9 + 0.2 = 20.2.
    const float p1 = static_cast<float>(Int(tens * deltaDec * 10 + 0.50001) / 10);
    const float p2 = static_cast<float>(Int(Int(inc - tens) * deltaDec * 10 + 0.50001) / 10);
    const float p3 = static_cast<float>(Int((inc - Int(inc)) * deltaDec * 10 + 0.5) / 10);
    float sum = p1;
    sum = static_cast<float>(static_cast<double>(sum) + p2);
    sum = static_cast<float>(static_cast<double>(sum) + p3);
    h.dCorr = static_cast<float>(Int(static_cast<double>(sum) * 10 + 0.5) / 10);
    // The correction subtracts when the tabulated altitude exceeds the altitude at the true
    // declination.
    if (v.Hc > altTrueDec) {
        h.dCorr = -h.dCorr;
        h.dCorrSign = "-";
    }

    const bool withT = h.solution != HO214Solution::d;
    const bool withL = h.solution == HO214Solution::dtL;
    if (withT) {
        // One degree farther from the meridian: AsmLHA + 1 on the west side, AsmLHA - 1 on the
        // east side.
        const double larger = v.LHA <= 180 ? 1 : -1;
        const double altHAPlus = TableAltitude(lat, h.TabDec, v.AsmLHA + larger, v.Pi);
        const double altTrueLHA = TableAltitude(lat, h.TabDec, v.LHA, v.Pi);
        // Δt is the altitude change for one degree of hour angle, so it is also minutes per
        // minute, rounded to 0.01.
        h.DeltaHA = Int(std::fabs(altHAPlus - v.Hc) * 100 + 0.5) / 100;
        h.tCorr = WholeAndTenthsCorrection(std::fabs(static_cast<double>(h.LHAInc)), h.DeltaHA);
        // The sign comes from the altitude at the true LHA, still taken at the tabulated
        // declination.
        if (v.Hc > altTrueLHA) {
            h.tCorr = -h.tCorr;
            h.tCorrSign = "-";
        }
    }

    // Z is worked from the column declination and the tabulated Hc. ZN comes from Z rounded to
    // 0.1.
    v.Z = TableAzimuthAngle(lat, h.TabDec, v.Hc, v.Pi);
    h.TabAz = static_cast<float>(Int(v.Z * 10 + 0.5) / 10);
    const double zn = ZnFromAzimuthAngle(h.TabAz, c.cboL, v.LHA);

    if (withL) {
        h.CosZn = std::fabs(std::cos(zn * v.Pi / 180));
        // The latitude increment times |cos Zn|. Example: 20.0' at Zn 60° gives 10.0'.
        h.LCorr = static_cast<float>(WholeAndTenthsCorrection(h.LInc, h.CosZn));
        const double asmL = std::fabs(v.AsmL);
        const double drL = std::fabs(v.L);
        // The correction subtracts when moving from the assumed to the DR latitude leads away from
        // the body. That is a lower assumed latitude with Z above 90, or a higher one with Z below
        // 90.
        if ((asmL < drL && h.TabAz > 90) || (asmL > drL && h.TabAz < 90)) {
            h.LCorr = -h.LCorr;
            h.LCorrSign = "-";
        }
    }
    v.ZN = Int(zn + 0.5);

    // Corrections left at zero for the solution in use add nothing.
    h.TotCorr = static_cast<float>(static_cast<double>(h.dCorr) + h.tCorr + h.LCorr);
    h.TotCorrSign = h.TotCorr < 0 ? "-" : "+";
    // Htot keeps the unrounded result. The intercept uses the minutes rounded to 0.1 with the 60
    // carried.
    h.HcFinal = (h.TabAltDeg * 60.0 + h.TabAltMin + h.TotCorr) / 60;
    v.Htot = h.HcFinal;
    double finalDeg = Int(h.HcFinal);
    double finalMin = Int((h.HcFinal - finalDeg) * 600 + 0.5) / 10;
    if (finalMin == 60) {
        finalMin = 0;
        finalDeg += 1;
    }
    h.HcFinalDeg = I16(finalDeg);
    h.HcFinalMin = finalMin;
    v.a = TableIntercept(h.HcFinalDeg * 60.0 + h.HcFinalMin, v);
    return h;
}

// Prints the form in rows. The Δt and ΔL parts appear only for the solutions that compute them,
// and the Lo and LHA lines follow the d solution's assumed longitude or the DR longitude.
void Display214(const MethodsControls& c, const MethodsVariables& v, const HO214Values& h, Canvas& canvas)
{
    const bool fromAP = h.solution == HO214Solution::d;
    const bool withT = h.solution != HO214Solution::d;
    const bool withL = h.solution == HO214Solution::dtL;
    FormLine line;

    line.Add({Tab(45), "H.O. 214"}).End(canvas);
    line.Add({fromAP ? "Calc. of Asm Lo and LHA" : "   Calc. of Asm LHA"}).End(canvas);

    // Degree fields end in column 16, so minutes line up under one another.
    const std::string ghaDeg = F(FieldValue(c.txtGHADeg), "##0");
    line.Add({"Tot GHA", EndingIn(16, ghaDeg), ghaDeg, kDeg, F(FieldValue(c.txtGHAMin), "00.0"), "'"}).End(canvas);

    if (fromAP) {
        const AsmLoSignName asmLo = AsmLoSignAndName(v);
        const std::string asmLoDeg = F(h.ap.AsmLoDeg, "0");
        line.Add({"Asm Lo (", asmLo.sign, ")", EndingIn(16, asmLoDeg), asmLoDeg, kDeg, F(h.ap.AsmLoMin, "00.0"), "'",
                  asmLo.name});
    } else {
        const std::string loDeg = F(FieldValue(c.txtLoDeg), "0");
        line.Add({"DR Lo  (", c.cboLo == kEast ? "+" : "-", ")", EndingIn(16, loDeg), loDeg, kDeg,
                  F(FieldValue(c.txtLoMin), "00.0"), "'", c.cboLo});
    }
    // Heads the declination and latitude row on the same line as Lo.
    line.Add({Tab(83), "DEC and LAT "}).End(canvas);

    const std::string asmHA = F(h.AsmHA, "0");
    if (fromAP) {
        // The d solution shows only the whole hour angle, named W for an LHA up to 180, else E.
        line.Add({"H.A.", EndingIn(16, asmHA), asmHA, kDeg, v.LHA <= 180 ? "W" : "E"});
    } else {
        const std::string lhaDeg = F(v.LHADeg, "#0");
        line.Add({"LHA", EndingIn(16, lhaDeg), lhaDeg, kDeg, F(v.LHAMin, "00.0"), "'->", "H.A. ", asmHA, kDeg});
    }
    const std::string tabDecDeg = F(h.TabDecDeg, "#0");
    const std::string asmL = F(std::fabs(v.AsmL), "#0");
    line.Add({Tab(38), "Dec", EndingIn(43, tabDecDeg), tabDecDeg, kDeg, F(h.TabDecMin, "00"), "'", c.cboDec, Tab(63),
              "Asm L ", EndingIn(70, asmL), asmL, kDeg, v.AsmL != 0 ? c.cboL : std::string(" ")});
    if (c.cboL == c.cboDec)
        line.Add({Tab(84), "SAME NAME"});
    else
        line.Add({Tab(82), "CONTRARY NAME"});
    line.End(canvas);

    // The altitudes are kept split with Int (-0°15.9' as -1 and 44.1); the
    // form prints the sign, then the degrees and minutes of the magnitude.
    const AltitudeText tabAlt = SplitAltitude(h.TabAltDeg * 60.0 + h.TabAltMin, "00.0");
    // Δd is printed in hundredths as two digits: 0.57 → "57".
    line.Add({"Tab Alt. ", EndingIn(16, tabAlt.degrees), tabAlt.degrees, kDeg, tabAlt.minutes, "'", Tab(34),
              "Dec diff ", F(std::fabs(h.DecInc), "00.0"), "'", Tab(51), kDelta, "d ",
              F(std::fabs(static_cast<double>(h.DeltaDec)) * 100, "00"), Tab(60), kDelta, "d corr.", Tab(69), "(",
              h.dCorrSign, ") ", Tab(CorrectionColumn(h.dCorr)), F(std::fabs(h.dCorr), "0.0"), "'", Tab(81),
              "Tab Az. ", Tab(AzimuthColumn(h.TabAz)), F(h.TabAz, "0.0"), kDeg});
    line.End(canvas);

    // The sum starts a column earlier from 10' up, so its units digit stays in column 21.
    line.Add({"Tot corr", Tab(13), " (", h.TotCorrSign, ") ", Tab(std::fabs(h.TotCorr) >= 10 ? 18 : 19),
              F(std::fabs(h.TotCorr), "0.0"), "'"});
    if (withT)
        line.Add({Tab(34), "LHA diff ", F(h.LHAInc, "00.0"), "'", Tab(51), kDelta, "t ",
                  F(std::fabs(h.DeltaHA) * 100, "00"), Tab(60), kDelta, "t corr.", Tab(69), "(", h.tCorrSign, ") ",
                  Tab(CorrectionColumn(h.tCorr)), F(std::fabs(h.tCorr), "0.0"), "'"});
    line.End(canvas);

    const AltitudeText hc = SplitAltitude(h.HcFinalDeg * 60.0 + h.HcFinalMin, "00.0");
    line.Add({"Hc ", EndingIn(16, hc.degrees), hc.degrees, kDeg, hc.minutes, "'"});
    if (withL)
        line.Add({Tab(34), "L diff   ", F(h.LInc, "00.0"), "'", Tab(60), kDelta, "L corr.", Tab(69), "(",
                  h.LCorrSign, ") ", Tab(CorrectionColumn(h.LCorr)), F(std::fabs(h.LCorr), "0.0"), "'"});
    line.Add({Tab(85), "Z ", c.cboL, Tab(AzimuthColumn(std::fabs(h.TabAz))), F(std::fabs(h.TabAz), "0.0"), kDeg,
              v.LHA <= 180 ? " W" : " E"})
        .End(canvas);

    const std::string hoDeg = F(std::abs(v.HoDeg), "0");
    line.Add({"Ho "});
    // The minus sign sits just before the degrees, which are printed as a magnitude.
    if (v.HoMinutes < 0)
        line.Add({Tab(15), "-"});
    line.Add({EndingIn(16, hoDeg), hoDeg, kDeg, F(v.HoMin, "00.0"), "'", Tab(60), "Tot corr", Tab(69), "(",
              h.TotCorrSign, ") ", Tab(CorrectionColumn(h.TotCorr)), F(std::fabs(h.TotCorr), "0.0"), "'"})
        .End(canvas);

    // The intercept from the column its whole miles would start in.
    const double interceptNm = std::fabs(v.a);
    // The start column moves left by the width of the whole miles, so the decimal point stays in
    // place.
    line.Add({Spc(13), "a ", Tab(21 - StrWidth(Int(interceptNm))), F(RoundHalfUp(interceptNm, 1), "0.0"), " miles "});
    // The Toward/Away words are left out when the intercept prints as 0.0.
    if (!PrintsAsZero(v.a, "0.0"))
        line.Add({v.a < 0 ? "T  Observed greater - Toward" : "A  Computed greater - Away"});
    line.Add({Tab(85), "Zn    ", F(v.ZN, "000"), kDeg}).End(canvas);

    // The plotting origin follows the solution, the same pairing Reduce uses for the position.
    line.Add({Tab(37), fromAP ? "Plot LOP from Asm L, Asm Lo"
                              : (withL ? "Plot LOP from DR L, DR Lo" : "Plot LOP from Asm L, DR Lo")})
        .End(canvas);
    // Ends an empty line, leaving a blank row before the position.
    line.End(canvas);

    PrintPositionLines(v, !withL, canvas);
}

// Only the H.O. 214 frame and Label9 are shown; the other method options are hidden.
std::vector<Shown> HO214Step::OptionControls() const
{
    return {{Control::frame214, true},   {Control::Label9, true},    {Control::chkDSD, false},
            {Control::chkSadler, false}, {Control::frameNASRUsing, false}, {Control::frame211, false}};
}

// Keeps the values for WriteForm. The solution decides where the position comes from: the assumed
// position for d, assumed latitude with DR longitude for dt, and the DR for dtL.
MethodResult HO214Step::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas&)
{
    values_ = HO214(controls, vars);
    MethodResult result;
    switch (values_.solution) {
    case HO214Solution::d:
        result.position = PositionStep::FromAssumedPosition;
        break;
    case HO214Solution::dt:
        result.position = PositionStep::FromAssumedLatitudeAndDRLongitude;
        break;
    case HO214Solution::dtL:
        result.position = PositionStep::FromDR;
        break;
    }
    return result;
}

// Reads values_, so it prints the last Reduce. The H.O. 214 controls are shown and frameS is
// hidden.
std::vector<Shown> HO214Step::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                        Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, true);
    changes.push_back({Control::frame214, true});
    changes.push_back({Control::Label9, true});
    changes.push_back({Control::frameS, false});
    Display214(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
