#include "core/tools/sight_reduction/sr_form.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/time_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::sight_reduction {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::PrintItem;
using core::frame::Spc;
using core::frame::Tab;

namespace {

constexpr std::string_view kDeg = core::frame::kDegreeSign;

// The entries of cboMonth, by month number.
constexpr std::array<std::string_view, 12> kMonthTexts = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
static_assert(std::size(kMonthTexts) == 12);

constexpr std::string_view kLocLine4 = "(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->";
constexpr std::string_view kLocLine5 = "(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->";
// Both formulas are as long, so the Hc and Z values after them line up.
static_assert(kLocLine4.size() == 66 && kLocLine5.size() == 66);

/// The plain width of a number (its text with a leading blank or minus).
int W(double x) { return core::frame::PlainWidth(x); }

std::string F(double x, std::string_view pattern) { return core::frame::FormatNumber(x, pattern); }

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// The sign in parentheses: "+", "-" or a blank for zero.
std::string_view SignOf(double x) { return x > 0 ? "+" : (x < 0 ? "-" : " "); }

/// A declination's (or latitude's) name by its sign; a blank for zero.
std::string_view NorthSouth(double x) { return x > 0 ? "N" : (x < 0 ? "S" : " "); }

std::string_view MonthText(int month)
{
    return month >= 1 && month <= 12 ? kMonthTexts[static_cast<std::size_t>(month - 1)] : std::string_view();
}

/// Characters start .. start + count - 1 (counted from 1) of a text, as far
/// as the text reaches.
std::string Mid(std::string_view text, std::size_t start, std::size_t count)
{
    if (start - 1 >= text.size())
        return {};
    return std::string(text.substr(start - 1, count));
}

/// A box's text as a two-digit number ("5" gives "05"); an empty box stays empty.
std::string TwoDigits(std::string_view text) { return text.empty() ? std::string() : F(FieldValue(text), "00"); }

bool IsMoon(int body) { return body == kMoonLowerLimb || body == kMoonUpperLimb; }

/// The items of one printed line, collected block by block and printed at once.
class Row {
public:
    Row& Add(std::initializer_list<PrintItem> items)
    {
        items_.insert(items_.end(), items);
        return *this;
    }
    /// Prints the items and ends the line.
    void End(Canvas& canvas)
    {
        canvas.Print(items_);
        items_.clear();
    }

private:
    std::vector<PrintItem> items_;
};

/// Whole degrees right-aligned so that the degree sign stands in column
/// endColumn - 1, then the minutes "00.0" and the minute sign.
void AddDegMin(Row& row, int endColumn, double deg, double min)
{
    row.Add({Tab(endColumn - W(deg)), F(deg, "0"), kDeg, F(min, "00.0"), "'"});
}

/// A signed altitude from its display parts: "-" before the degrees when the
/// altitude is below zero, the degree sign in column endColumn - 1.
void AddSignedAltitude(Row& row, int endColumn, double value, double deg, double min)
{
    if (value < 0)
        row.Add({Tab(endColumn - 1 - W(deg)), "-"});
    row.Add({Tab(endColumn - W(deg)), F(std::fabs(deg), "0"), kDeg, F(std::fabs(min), "00.0"), "'"});
}

/// The Tab column that right-aligns a correction "0.0" against endColumn by
/// its plain width, taken as at least minWidth so that a value below one
/// (plain text " .4", printed "0.4") keeps its point in the same column.
int CorrectionTab(int endColumn, int width, int minWidth) { return endColumn - std::max(width, minWidth); }

} // namespace

bool PolarisLatitudeRoad(const Form1Controls& controls, const Form1Variables& vars)
{
    return vars.Body == kPolaris && controls.cboPolaris == kPolarisLatitude;
}

SRFormEffects DisplaySR(const Form1Controls& controls, Form1Variables& vars, Canvas& canvas)
{
    const Form1Variables& s = vars;
    const int body = s.Body;
    const bool star = body <= kLastStar;                                // Polaris included
    const bool vLines = body >= kVenus && body <= kMoonUpperLimb;       // v and v corr printed
    const bool dLines = body >= kVenus;                                 // Dec hr, d and d corr printed
    const bool polarisRoad = PolarisLatitudeRoad(controls, vars);
    const bool artificial = controls.horizon == Horizon::Artificial;
    const bool parameters = !controls.optHoSRForm;

    // 1-4: font name only (the size stays the window's), a clean canvas in
    // twips, the EqT button, the start height.
    canvas.ResetScale();
    canvas.SetFontName("Courier New");
    canvas.Clear();
    SRFormEffects effects;
    effects.cmdEqTVisible = !polarisRoad;
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kSRFormTopTwips);

    Row row;

    // R0: the block headings.
    row.Add({Tab(14), "TIME", Tab(41), "SIGHT DATA", Tab(73), "ALTITUDE"}).End(canvas);

    // R1: date, sight number, height of eye.
    row.Add({"Date", Tab(15), controls.cboDay, Spc(1), MonthText(controls.cboMonth), Spc(1), controls.txtYear});
    row.Add({Tab(35), "Sight No. " + controls.txtSightNo});
    row.Add({Tab(60), "Ht of eye"});
    if (!artificial) {
        std::string_view unit;
        if (controls.cboHE == kHeFeet || controls.cboHE == kHeInches)
            unit = "ft";
        else if (controls.cboHE == kHeMetres || controls.cboHE == kHeCentimetres)
            unit = "m";
        row.Add({Tab(75), F(s.HE, "0.0"), Tab(85), unit});
    }
    row.End(canvas);

    // R2: watch time as typed, body, hs.
    row.Add({"WT", Tab(15), Mid(controls.txtTime, 1, 2), Tab(17), "-", Mid(controls.txtTime, 3, 2), Tab(20), "-",
             Mid(controls.txtTime, 5, 2)});
    row.Add({Tab(35), "Body", Tab(43), controls.cboBody});
    row.Add({Tab(60), "hs"});
    AddDegMin(row, 92, FieldValue(controls.txtHsDeg), s.HsMin);
    row.End(canvas);

    // R3: watch error, DR latitude, index correction.
    std::string_view weSign = " ";
    if (s.WESeconds != 0)
        weSign = controls.cboWE == kWeFast ? "-" : (controls.cboWE == kWeSlow ? "+" : "");
    row.Add({"WE", Tab(12), "(", weSign, ")", Tab(19), controls.txtWEMin, Tab(20), "-", TwoDigits(controls.txtWESec)});
    if (!(polarisRoad && controls.txtLDeg.empty() && controls.txtLMin.empty())) {
        row.Add({Tab(35), "DR L"});
        AddDegMin(row, 52, FieldValue(controls.txtLDeg), FieldValue(s.LMinNormalized));
        row.Add({controls.cboL});
    }
    std::string_view icSign = " ";
    if (s.IC != 0) {
        if (controls.cboIE == kIeOnTheArc)
            icSign = "-";
        else if (controls.cboIE == kIeOffTheArcValue || controls.cboIE == kIeOffTheArcReading)
            icSign = "+";
        else
            icSign = "";
    }
    // A reading off the arc shows its correction, 60 d - m, in degrees and
    // minutes (2°22.3' read shows 1°37.7', 2°00.0' shows 2°00.0').
    double ieDeg = FieldValue(controls.txtIEdeg);
    double ieMin = s.IEMin;
    if (controls.cboIE == kIeOffTheArcReading) {
        const core::frame::DegMin ic = core::frame::DegreesToDegMin(s.IC / 60);
        ieDeg = ic.deg;
        ieMin = ic.arcmin;
    }
    row.Add({Tab(64), "IC", Tab(78), "(", icSign, ")", Tab(82), F(ieDeg, "0"), Tab(83), kDeg, F(ieMin, "00.0"),
             "'"});
    row.End(canvas);

    // R4: zone time, DR longitude, dip.
    row.Add({"ZT", Tab(15), F(s.ZTh, "00"), "-", F(s.ZTm, "00"), "-", F(s.ZTs, "00")});
    row.Add({Tab(35), "DR Lo"});
    AddDegMin(row, 52, FieldValue(controls.txtLoDeg), FieldValue(s.LoMinNormalized));
    row.Add({controls.cboLo});
    row.Add({Tab(64), "Dip", Tab(78)});
    if (!artificial)
        row.Add({"(-)", Tab(87 - W(Int(s.dipArcmin))), F(s.dipArcmin, "##0.0"), Tab(88), "'"});
    row.End(canvas);

    // R5: zone description (its minutes when typed), IC and dip together.
    const double zdHours = Int(std::fabs(s.ZD));
    row.Add({"ZD", Tab(12), "(", SignOf(s.ZD), ")", Spc(3 - W(zdHours)), F(zdHours, "#0")});
    if (controls.optZDManual && controls.cboZDm != "00")
        row.Add({"-" + controls.cboZDm});
    row.Add({Tab(67), "Corr", Tab(78), "(", SignOf(s.ICDip), ")", Tab(82), F(s.ICDipDeg, "0"), Tab(83), kDeg,
             F(s.ICDipMin, "00.0"), "'"});
    row.End(canvas);

    // R6: UT, ha.
    row.Add({"UT (GMT)", Tab(15), F(s.UTh, "00"), "-", F(s.UTm, "00"), "-", F(s.UTs, "00")});
    row.Add({Tab(60), "ha"});
    AddSignedAltitude(row, 92, s.Ha, s.HaDeg, s.HaMin);
    row.End(canvas);

    // R7: Greenwich date, the Moon's horizontal parallax.
    row.Add({"G Day/Mo/Yr", Tab(14), core::frame::PlainNumberText(s.UTDay), Spc(1), s.UTMonthName,
             core::frame::PlainNumberText(s.UTYear)});
    row.Add({Tab(67), "HP Moon"});
    if (IsMoon(body))
        row.Add({Tab(75), F(Int(s.HP * 10 + 0.5) / 10, "00.0"), "'"});
    row.End(canvas);

    // R8: heading of the hour angles; refraction or the main correction.
    row.Add({Tab(10), "ALMANAC - LHA"});
    if (parameters) {
        row.Add({Tab(64), "Refraction", Tab(78), "(-)", Tab(87 - W(Int(s.R))), F(Int(s.R * 1000 + 0.5) / 1000, "0.000"),
                 "'"});
    } else {
        row.Add({Tab(64), "Main", Tab(78), "(", SignOf(s.MainCorr), ")", Tab(84),
                 F(Int(std::fabs(s.MainCorr) * 10 + 0.5) / 10, "00.0"), "'"});
    }
    row.End(canvas);

    // R9: a star's SHA; parallax or the additional correction.
    row.Add({"SHA *"});
    if (star && !polarisRoad) {
        AddDegMin(row, 20, s.SHADeg, s.SHAMin);
        row.Add({Tab(64)});
    } else if (polarisRoad) {
        row.Add({Tab(64)});
    }
    if (parameters) {
        row.Add({Tab(64), "Parallax", Tab(78), "(+)", Tab(87 - W(Int(s.PA))), F(s.PA, "0.000"), "'"});
    } else {
        row.Add({Tab(64), "Add'l (, Pl", Tab(78)});
        if (body == kVenus || body == kMars || IsMoon(body))
            row.Add({"(+)", Tab(84), F(s.AddlCorr, "00.0"), "'"});
    }
    row.End(canvas);

    // R10: which GHA; semi-diameter or the upper limb's 30.0'.
    std::string ghaName = "Aries";
    if (body >= kVenus && body <= kSaturn)
        ghaName = controls.cboBody;
    else if (IsMoon(body))
        ghaName = "Moon";
    else if (body == kSunLowerLimb || body == kSunUpperLimb)
        ghaName = "Sun";
    row.Add({"GHA " + ghaName});
    if (parameters) {
        std::string_view limb = " )";
        if (body == kMoonLowerLimb || body == kSunLowerLimb)
            limb = "+)";
        else if (body == kMoonUpperLimb || body == kSunUpperLimb)
            limb = "-)";
        row.Add({Tab(64), "Semi-diameter", Tab(78), "(", limb, Tab(84), F(s.SD, "00.000"), "'"});
    } else {
        row.Add({Tab(64), "UL ( -30.0'", Tab(78)});
        if (body == kMoonUpperLimb)
            row.Add({Tab(78), "(-)", Tab(84), "30.0'"});
    }
    row.End(canvas);

    // R11: GHA at the whole hour (a star's: of Aries); augmentation,
    // irradiation or the additional refraction.
    row.Add({F(s.UTh, "00"), Tab(4), "hr"});
    AddDegMin(row, 20, s.GHAHourDeg, s.GHAHourMin);
    if (parameters) {
        if (IsMoon(body)) {
            row.Add({Tab(64), "Augmentation", Tab(78), "(", body == kMoonLowerLimb ? "+)" : "-)", Tab(85),
                     F(s.Augmentation, "0.000"), "'"});
        } else if (body == kSunUpperLimb && s.UTYear >= 1954 && s.UTYear <= 1969) {
            row.Add({Tab(64), "Irradiation   (-)    1.2'"});
        }
    } else {
        row.Add({Tab(64), "Add'l Ref", Tab(78)});
        // Additional refraction is subtracted: a positive one shows "(-)".
        if (!controls.optStdTPYes && s.AddlRef != 0)
            row.Add({s.AddlRef > 0 ? "(-)" : "(+)", Tab(85), F(std::fabs(s.AddlRef), "0.0"), "'"});
    }
    row.End(canvas);

    // R12: UT minutes and seconds with the increment; the total correction,
    // its point in column 86 (a whole number is two columns wider than its
    // plain text "5" once printed as "5.0").
    row.Add({F(s.UTm, "00"), Tab(4), "m", Tab(6), F(s.UTs, "00"), Tab(9), "s"});
    AddDegMin(row, 20, s.GHAIncrementDeg, s.GHAIncrementMin);
    const double totalCorr = std::fabs(s.TotalCorr);
    const int totalWidth = W(totalCorr) + (totalCorr == std::floor(totalCorr) ? 2 : 0);
    row.Add({Tab(67), "Corr", Tab(78), "(", SignOf(s.TotalCorr), ")", Tab(CorrectionTab(89, totalWidth, 4)),
             F(totalCorr, "0.0"), "'"});
    row.End(canvas);

    // R13: v; Ho.
    std::string_view vSignText = " ) ";
    if (vLines && s.vSign != 0)
        vSignText = s.vSign > 0 ? "+) " : "-) ";
    row.Add({"v (", vSignText});
    if (vLines)
        row.Add({F(std::fabs(s.v), "0.0"), "'"});
    row.Add({Tab(60), "Ho"});
    AddSignedAltitude(row, 92, s.Ho, s.HoDeg, s.HoMin);
    row.End(canvas);

    // R14: v correction; heading of the declination.
    row.Add({Tab(7), "v corr (", vSignText});
    if (vLines)
        row.Add({Tab(CorrectionTab(25, W(std::fabs(s.vCorr)), 4)), F(std::fabs(s.vCorr), "0.0"), "'"});
    row.Add({Tab(40), "ALMANAC - Dec"});
    row.End(canvas);

    // R15: Tot GHA (the Polaris road: GHA of Aries of the instant); Dec at the hour.
    row.Add({"Tot GHA"});
    if (polarisRoad)
        AddDegMin(row, 20, s.GHAAriesDeg, s.GHAAriesMin);
    else
        AddDegMin(row, 20, s.TotGHADeg, s.TotGHAMin);
    if (dLines) {
        row.Add({Tab(35), "Dec " + F(s.UTh, "00"), Tab(42), "hr"});
        AddDegMin(row, 52, s.DecHourDeg, s.DecHourMin);
        row.Add({NorthSouth(s.DecHour)});
    } else {
        row.Add({Tab(35), "Dec ", Tab(42), "hr"});
    }
    row.End(canvas);

    // R16: DR longitude with the sign it takes in LHA = GHA - Lo (west
    // subtracted); d.
    const double loDeg = FieldValue(controls.txtLoDeg);
    std::string_view loSign = " ";
    if (s.Lo != 0)
        loSign = controls.cboLo == kWest ? "-" : (controls.cboLo == kEast ? "+" : "");
    row.Add({"DR Lo (", loSign, ")"});
    AddDegMin(row, 20, loDeg, FieldValue(s.LoMinNormalized));
    if (s.Lo != 0)
        row.Add({controls.cboLo});
    std::string_view dSignText = " ) ";
    if (dLines && s.dSign != 0)
        dSignText = s.dSign > 0 ? "+) " : "-) ";
    row.Add({Tab(35), "d (", dSignText});
    if (dLines)
        row.Add({F(s.d, "0.0"), "'"});
    row.End(canvas);

    // R17: LHA (the Polaris road: LHA of Aries); d correction.
    row.Add({"LHA"});
    if (polarisRoad)
        AddDegMin(row, 20, s.LHAAriesDeg, s.LHAAriesMin);
    else
        AddDegMin(row, 20, s.LHADeg, s.LHAMin);
    row.Add({Tab(38), "d corr (", dSignText});
    if (dLines)
        row.Add({Tab(CorrectionTab(57, W(s.dCorr), 4)), F(s.dCorr, "0.0"), "'"});
    row.End(canvas);

    // R18: Dec at the instant; a note on how ha was formed.
    row.Add({Tab(35), "Dec"});
    AddDegMin(row, 52, s.TotDEDeg, s.TotDEMin);
    row.Add({NorthSouth(s.TotDE)});
    if (artificial)
        row.Add({Tab(60), "ha adjusted for artificial horizon"});
    else if (s.BackSight == -1)
        row.Add({Tab(60), "ha adjusted for back sight"});
    row.End(canvas);

    // 6: the declination from now on is the one printed.
    vars.TotDE = Sgn(vars.TotDE) * (vars.TotDEDeg + vars.TotDEMin / 60);
    return effects;
}

void DisplayLOC(const Form1Controls& controls, const Form1Variables& s, Canvas& canvas)
{
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kBelowSRFormTopTwips);
    Row row;

    // L0.
    row.Add({Tab(23), "INTERCEPT and AZIMUTH by the LAW of COSINES METHOD"}).End(canvas);

    // L1-L3: the arguments in degrees and minutes (degree signs in column
    // 52) and as decimal degrees (points in column 80).
    row.Add({Tab(45), "LHA"});
    AddDegMin(row, 53, s.LHADeg, s.LHAMin);
    row.Add({Tab(60), "-------> LHA", Tab(81 - W(s.LHADeg)), F(s.LHA, "0.00000"), kDeg});
    row.End(canvas);

    const double latDeg = FieldValue(controls.txtLDeg);
    row.Add({Tab(45), "Lat"});
    AddDegMin(row, 53, latDeg, FieldValue(s.LMinNormalized));
    row.Add({controls.cboL, Tab(60), "-------> Lat (+)", Tab(81 - W(latDeg)), F(std::fabs(s.Lat), "0.00000"), kDeg});
    row.End(canvas);

    // The declination's sign in the formula with the latitude taken as
    // positive: "-" for a contrary name; a zero declination shows "-".
    const bool contrary =
        (controls.cboL == kSouth && s.TotDE >= 0) || (controls.cboL == kNorth && s.TotDE <= 0);
    row.Add({Tab(45), "Dec"});
    AddDegMin(row, 53, s.TotDEDeg, s.TotDEMin);
    row.Add({NorthSouth(s.TotDE), Tab(60), "-------> Dec (", contrary ? "-)" : "+)", Tab(81 - W(s.TotDEDeg)),
             F(std::fabs(s.TotDE), "0.00000"), kDeg});
    row.End(canvas);

    // L4-L5: the formulas with Hc and the named azimuth angle.
    row.Add({kLocLine4, "   Hc ", F(Int(s.Hc * 100000 + 0.5) / 100000, "0.00000"), kDeg}).End(canvas);
    row.Add({kLocLine5, "   Z  ", controls.cboL, Spc(1), F(Int(s.Z * 10 + 0.5) / 10, "0.0"), kDeg,
             s.LHA <= 180 ? " W" : " E"})
        .End(canvas);

    // L6-L7: Hc and Ho, degree signs in column 7.
    row.Add({"Hc "});
    AddSignedAltitude(row, 8, s.Hc, s.HcDeg, s.HcMin);
    row.End(canvas);
    row.Add({"Ho "});
    AddSignedAltitude(row, 8, s.Ho, s.HoDeg, s.HoMin);
    row.End(canvas);

    // L8: the intercept, its last digit in column 11 (a value below one mile
    // prints its leading zero, one column more than its plain width), the
    // direction, Zn.
    const double tenths = Int(std::fabs(s.a) * 10 + 0.5);
    const double interceptNm = tenths / 10;
    const int interceptWidth = W(tenths) + (interceptNm < 1 ? 1 : 0);
    row.Add({" a", Tab(12 - interceptWidth), F(interceptNm, "0.0"), " nm "});
    if (interceptNm != 0 && s.a < 0)
        row.Add({"T  Ho > Hc....Toward"});
    else if (interceptNm != 0 && s.a > 0)
        row.Add({"A  Hc > Ho....Away"});
    row.Add({Tab(70), "Zn ", F(s.ZN, "000"), kDeg});
    row.End(canvas);

    // L9: the estimated position.
    const std::string_view eplName = NorthSouth(s.EPL);
    const std::string_view eploName = s.EPLo > 0 ? "W" : (s.EPLo < 0 ? "E" : " ");
    row.Add({"EP L ", F(s.EPLDeg, "0"), kDeg, F(s.EPLMin, "00.0"), "'", eplName, "   EP Lo ", F(s.EPLoDeg, "0"), kDeg,
             F(s.EPLoMin, "00.0"), "'", eploName});
    row.End(canvas);

    // The time diagram comes last, in a scale of its own.
    DisplayTimeDiagram(TimeDiagramInputFrom(s), canvas);
}

} // namespace core::tools::sight_reduction
