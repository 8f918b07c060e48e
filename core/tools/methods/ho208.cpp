/*
 * Works a sight by H.O. 208. HO208 takes the values DecimalDegrees left, forms an assumed position
 * and builds Hc, azimuth and intercept by formula, keeping each tabulated quantity in HO208Values;
 * Display208 prints those values as the work form. HO208Step's Reduce runs HO208 and stores the
 * values, and WriteForm draws from that stored copy, so Reduce must come first; a refusal leaves
 * the stored copy as it was.
 */
#include "core/tools/methods/ho208.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <algorithm>
#include <cmath>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::Spc;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

/// X in degrees rounded to 0.1': whole degrees of X and the minutes, a
/// 60.0 carried.
void RoundToTenthMinute(double x, std::int16_t& deg, double& min)
{
    double d = Int(x);
    // Minutes are rounded by tenths: x of 12.99995 gives 599.97 tenths, which round to 600, that
    // is 60.0', carried to 13 degrees 0.0'.
    double m = Int((x - d) * 600 + 0.5) / 10;
    if (m >= 60) {
        m = 0;
        d += 1;
    }
    deg = Whole<std::int16_t>(d);
    min = m;
}

std::string OtherName(const std::string& name) { return name == kNorth ? kSouth : kNorth; }

} // namespace

HO208Outcome HO208(const MethodsControls& c, MethodsVariables& v)
{
    HO208Outcome out;
    HO208Values& h = out.values;
    const double toRad = v.Pi / 180;

    // The loop runs only while LHA is above 360, so an exact 360 stays; it rounds to an AsmLHA of
    // 360, which is refused below along with 0 and 180.
    double lha = v.GHA - v.Lo;
    if (lha > 4 * 360)
        lha = std::fmod(lha, 360);
    while (lha > 360)
        lha -= 360;
    if (lha < 0)
        lha += 360;
    v.LHA = lha;
    v.AsmLHA = Int(lha + 0.5);
    // An assumed LHA of 0 or 180 makes tan t zero in Z', so these are refused before anything
    // besides LHA and AsmLHA is written.
    if (v.AsmLHA == 0 || v.AsmLHA == 180 || v.AsmLHA == 360) {
        out.refused = true;
        return out;
    }
    h.MerAngle = lha <= 180 ? v.AsmLHA : 360 - v.AsmLHA;

    // The assumed longitude from the GHA as typed.
    double asmLo = v.Lo >= 0 ? v.GHA - v.AsmLHA : v.AsmLHA - v.GHA;
    // West DR: GHA 100.5 and AsmLHA 30 give 70.5; east DR: AsmLHA 30 and GHA 10.5 give 19.5, each
    // in the DR's own name.
    if (asmLo >= 360)
        asmLo -= 360;
    if (std::fabs(asmLo) >= 180)
        asmLo = 360 - std::fabs(asmLo);
    v.AsmLo = asmLo;
    RoundToTenthMinute(std::fabs(asmLo), h.AsmLoDeg, h.AsmLoMin);

    v.AsmL = Int(v.L + 0.5);
    if (v.AsmL == 0)
        v.AsmL = 1e-10;  // keeps its tangent and sine away from 0
    // The declination's magnitude is taken from the typed degrees and DecMin, and stays unsigned
    // until the names are compared below.
    h.DecMag = std::fabs(FieldValue(c.txtDecDeg) + v.DecMin / 60);

    // b, the foot of the perpendicular.
    const double b = std::atan(std::cos(h.MerAngle * toRad) / std::tan(v.AsmL * toRad)) / toRad;
    RoundToTenthMinute(std::fabs(b), h.bDeg, h.bMin);
    h.bArc = std::fabs(h.bDeg + h.bMin / 60);
    h.latName = c.cboL;
    // For t above 90, cos t is negative and so is b, which then takes the name contrary to the
    // latitude.
    h.bName = h.MerAngle <= 90 ? h.latName : OtherName(h.latName);
    if (std::fabs(v.AsmL) <= 0.5) {
        // On the equator the latitude takes the declination's name.
        h.bName = c.cboDec;
        h.latName = c.cboDec;
    }

    // The perpendicular and its logarithms.
    const double x = std::sin(h.MerAngle * toRad) * std::cos(v.AsmL * toRad);
    // atan(x/sqrt(1-x^2)) is the arcsine of x; an x of 1 or more is taken as pi/2, so the square
    // root never sees a negative.
    h.Perp = x >= 1 ? v.Pi / 2 : std::atan(x / std::sqrt(1 - x * x));
    if (h.Perp == 0)
        h.Perp = 1e-10;
    // A is 100000 log sec and C is 1000 log csc of the perpendicular, each rounded to whole table
    // units; a perpendicular of 1e-10 keeps C finite.
    h.LogA = static_cast<float>(Int(100000 * std::log10(1 / std::cos(h.Perp)) + 0.5));
    h.LogC = static_cast<float>(Int(1000 * std::log10(1 / std::sin(h.Perp)) + 0.5));
    h.ZPrime = Int(std::fabs(std::atan(1 / (std::tan(h.MerAngle * toRad) * std::sin(v.AsmL * toRad)))) / toRad * 10 +
                   0.5) /
               10;

    // d+b.
    h.Db = static_cast<float>(h.bName == c.cboDec ? std::fabs(h.bArc + h.DecMag) : std::fabs(h.DecMag - h.bArc));
    h.DbName = h.bArc <= h.DecMag ? c.cboDec : h.bName;
    {
        // Db is replaced by its 0.1' parts, so B, D and Hc all use d+b as it is printed.
        double dbMin = Int((h.Db - Int(h.Db)) * 600 + 0.5) / 10;
        double dbDeg = Int(h.Db);
        if (dbMin >= 60) {
            dbMin = 0;
            dbDeg += 1;
        }
        h.DbDeg = Whole<std::int16_t>(dbDeg);
        h.DbMin = dbMin;
        h.Db = static_cast<float>(dbDeg + dbMin / 60);
    }
    const double db = h.Db;
    // With d+b of 0, LogB stays 0, so LogAB is just LogA.
    h.dbZero = db == 0;
    if (!h.dbZero)
        h.LogB = static_cast<float>(Int(100000 * std::log10(1 / std::sin(db * toRad)) + 0.5));
    if (c.cboDec != h.latName)
        h.DecMag = -h.DecMag;
    h.LogAB = h.LogA + h.LogB;

    // Hc.
    const double sinHc = std::sin(db * toRad) * std::cos(h.Perp);
    double hc = sinHc == 1 ? 90 : std::atan(sinHc / std::sqrt(1 - sinHc * sinHc)) / toRad;
    RoundToTenthMinute(hc, h.HcDeg, h.HcMin);
    // From here on Hc is its rounded value, so Hc, Htot and the intercept match the printed 0.1'.
    hc = h.HcDeg + h.HcMin / 60;
    // The exact altitude of the assumed position, for the side of the horizon
    // where the tables' names do not tell it (an assumed latitude of 0).
    const double decSigned = (c.cboDec == h.latName ? 1 : -1) * std::fabs(h.DecMag);
    const double asmLat = std::fabs(v.AsmL) * toRad;
    const double sinExact = std::sin(asmLat) * std::sin(decSigned * toRad) +
                            std::cos(asmLat) * std::cos(decSigned * toRad) * std::cos(h.MerAngle * toRad);
    const bool belowHorizon = sinExact < 0;
    // Hc is negative when d+b is named contrary to the latitude; at latitude 0, whose names came
    // from the declination, the exact sine decides instead.
    if (h.DbName != h.latName || (std::fabs(v.AsmL) <= 0.5 && belowHorizon))
        hc = -hc;
    v.Hc = hc;
    v.Htot = hc;

    // D and the second azimuth part.
    if (!h.dbZero) {
        // D is 1000 log |cot d+b|, set to 0 at 90. A negative log (|cot| under 1) gets 10000
        // added, and C+D is brought back under 10000 the same way.
        h.LogD = db == 90.0 ? 0 : static_cast<float>(Int(1000 * std::log10(std::fabs(1 / std::tan(db * toRad))) + 0.5));
        if (h.LogD < 0)
            h.LogD += 10000;
        h.LogCD = h.LogC + h.LogD;
        if (h.LogCD > 10000)
            h.LogCD -= 10000;
    }
    // With d+b of 0 the cotangent is taken as infinite, so Z'' comes out 90.
    const double cotDb = h.dbZero ? HUGE_VAL : 1 / std::tan(db * toRad);
    h.ZSecond = Int(std::fabs(std::atan(cotDb / std::sin(h.Perp))) / toRad * 10 + 0.5) / 10;
    // A negative bArc + DecMag (DecMag now negative for a contrary declination) turns Z'' into its
    // supplement.
    if (h.bArc + h.DecMag < 0)
        h.ZSecond = 180 - h.ZSecond;
    h.ZSecondName = db > 90 ? OtherName(h.DbName) : h.DbName;

    // Same names add Z' and Z''; otherwise their difference is taken: Z' 40 N with Z'' 30 S gives
    // 10.
    double z = h.bName == h.ZSecondName ? std::fabs(h.ZSecond + h.ZPrime) : std::fabs(h.ZPrime - h.ZSecond);
    if (belowHorizon) {
        // Below the horizon the tables' names do not give the azimuth: it is
        // taken from the spherical triangle of the assumed position.
        const double cosHc = std::sqrt(std::max(0.0, 1 - sinExact * sinExact));
        // den is 0 when the latitude or the exact altitude is 90; the Z from the named parts then
        // stands.
        const double den = std::cos(asmLat) * cosHc;
        if (den > 0) {
            const double cosZ = std::clamp((std::sin(decSigned * toRad) - std::sin(asmLat) * sinExact) / den, -1.0, 1.0);
            z = Int(std::acos(cosZ) / toRad * 10 + 0.5) / 10;
        }
    }
    v.Z = z;
    // LHA above 180 puts the body east. North: Z 40 gives Zn 40 east or 320 west. South: Z 40
    // gives 140 east or 220 west.
    const bool east = lha > 180;
    if (h.latName == kSouth)
        v.ZN = east ? 180 - z : 180 + z;
    else
        v.ZN = east ? z : 360 - z;

    // Intercept in minutes, positive when Hc is greater: Hc 30 10.0', Ho 30 04.5' gives 5.5. A
    // negative Ho counts as -HoMin alone, matching its minutes-only entry.
    const double hcMinutes = (hc > 0 ? 1 : (hc < 0 ? -1 : 0)) * (h.HcDeg * 60 + h.HcMin);
    const double hoMinutes = v.HoMinutes >= 0 ? v.HoDeg * 60 + v.HoMin : -v.HoMin;
    v.a = hcMinutes - hoMinutes;
    return out;
}

void Display208(const MethodsControls& c, const MethodsVariables& v, const HO208Values& h, Canvas& canvas)
{
    FormLine line;
    // A number with its last character in column n.
    const auto at = [](int n, const std::string& text) { return Tab(RightAlignedColumn(n, text)); };
    // put right-aligns text so its last character sits in column n; each End(canvas) closes the
    // gathered line.
    const auto put = [&](int n, const std::string& text) {
        line.Add({at(n, text), text});
    };

    line.Add({Tab(45), "H.O. 208"}).End(canvas);

    line.Add({"GHA"});
    put(14, F(FieldValue(c.txtGHADeg), "##0"));
    line.Add({kDeg, F(FieldValue(c.txtGHAMin), "00.0"), "'"}).End(canvas);

    const double asmLo = AsmLoSigned(v);
    // A positive AsmLoSigned prints '-', a negative one '+', and zero a blank.
    line.Add({"Asm Lo (", asmLo > 0 ? "-" : (asmLo < 0 ? "+" : " "), ")"});
    put(14, F(h.AsmLoDeg, "0"));
    line.Add({kDeg, F(h.AsmLoMin, "00.0"), "'", WestEast(asmLo)}).End(canvas);

    line.Add({"Asm LHA"});
    put(14, F(v.AsmLHA, "0"));
    line.Add({kDeg}).End(canvas);

    line.Add({"t"});
    put(14, F(Int(h.MerAngle), "0"));
    line.Add({kDeg, v.LHA <= 180 ? "W" : "E", Tab(25), "d"});
    put(29, F(FieldValue(c.txtDecDeg), "0"));
    line.Add({kDeg, F(v.DecMin, "00.0"), "'", c.cboDec}).End(canvas);

    line.Add({"Asm L "});
    put(14, F(Int(std::fabs(v.AsmL)), "#0"));
    line.Add({kDeg, h.latName, Tab(25), "b"});
    put(29, F(h.bDeg, "0"));
    line.Add({kDeg, F(h.bMin, "00.0"), "'", h.bName, "   ->", Tab(45), "A"});
    put(53, F(h.LogA, "0"));
    line.Add({Tab(65), "C"});
    put(73, F(h.LogC, "0"));
    line.Add({Tab(85), "Z'"});
    put(93, F(h.ZPrime, "0.0"));
    line.Add({kDeg, " ", h.bName}).End(canvas);

    // d+b of 0 has no B or D: those cells stay empty.
    line.Add({Tab(23), "d+b"});
    put(29, F(h.DbDeg, "0"));
    line.Add({kDeg, F(h.DbMin, "00.0"), "'", h.DbName, "   ->", Tab(45), "B"});
    if (!h.dbZero)
        put(53, F(h.LogB, "0"));
    line.Add({Tab(65), "D"});
    if (!h.dbZero)
        put(73, F(h.LogD, "0"));
    line.End(canvas);

    const std::string hcDeg = F(h.HcDeg, "0");
    line.Add({"Hc"});
    // HcDeg is printed unsigned, so a negative Hc puts its minus one column left of the
    // right-aligned degrees.
    if (v.Htot < 0)
        line.Add({Tab(RightAlignedColumn(11, hcDeg) - 1), "-"});
    put(11, hcDeg);
    line.Add({kDeg, F(h.HcMin, "00.0"), "'", Tab(30), "<-", Tab(43), "A+B"});
    if (!h.dbZero)
        put(53, F(h.LogAB, "0"));
    line.Add({Tab(63), "C+D"});
    if (!h.dbZero)
        put(73, F(h.LogCD, "0"));
    line.Add({Tab(78), "->", Tab(85), "Z\""});
    put(93, F(h.ZSecond, "0.0"));
    line.Add({kDeg, " ", h.ZSecondName}).End(canvas);

    const std::string hoDeg = F(std::abs(v.HoDeg), "0");
    line.Add({"Ho"});
    if (v.HoMinutes < 0)
        line.Add({Tab(RightAlignedColumn(11, hoDeg) - 1), "-"});
    put(11, hoDeg);
    line.Add({kDeg, F(v.HoMin, "00.0"), "'", Tab(85), "Z ", h.latName});
    put(93, F(v.Z, "0.0"));
    line.Add({kDeg, v.LHA <= 180 ? " W" : " E"}).End(canvas);

    const double magnitude = Int(std::fabs(v.a) * 10 + 0.5) / 10;
    const std::string aText = F(magnitude, "0.0");
    line.Add({"a", Tab(15 - static_cast<int>(aText.size()) + 2), aText, " nm "});
    // No word for an intercept that prints as 0.0: Ho is kept to 0.00001
    // degree, so Hc and Ho can differ by a hair when their minutes agree.
    if (!PrintsAsZero(v.a, "0.0")) {
        if (v.Htot < v.Ho)
            line.Add({"T     Observed greater - Toward"});
        else if (v.Htot > v.Ho)
            line.Add({"A     Computed greater - Away"});
    }
    line.Add({Tab(85), "Zn", Tab(91), F(v.ZN, "000"), kDeg}).End(canvas);

    line.Add({""}).End(canvas);

    line.Add({Spc(34), "AP/EP L ", PositionText(v.APEPLDeg, v.APEPLMin, NorthSouth(v.APEPL)), "   AP/EP Lo ",
              PositionText(v.APEPLoDeg, v.APEPLoMin, WestEast(v.APEPLo), v.APEPLoUndefined)})
        .End(canvas);
    const double distance = v.DRLOPDistance;
    // A distance that prints as 0.0 gets a blank instead of an away or toward word.
    line.Add({Spc(34), "DR-LOP Distance ", F(std::fabs(distance), "0.0"), " nm ",
              PrintsAsZero(distance, "0.0") ? std::string_view(" ") : AwayToward(distance)})
        .End(canvas);
    line.Add({Spc(34), "   EP L ", PositionText(v.EPLDeg, v.EPLMin, NorthSouth(v.EPL)), "      EP Lo ",
              PositionText(v.EPLoDeg, v.EPLoMin, WestEast(v.EPLo), v.EPLoUndefined)})
        .End(canvas);
}

std::vector<Shown> HO208Step::OptionControls() const
{
    std::vector<Shown> changes = HideAllOptions();
    changes.push_back({Control::Line12, false});
    changes.push_back({Control::Line13, false});
    changes.push_back({Control::frame211, true});
    return changes;
}

// The control list is returned whether or not the sight is refused, so frame211 and Line6 to
// Line11 are hidden either way. On success the position step starts from the assumed position
// rather than the DR.
MethodResult HO208Step::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas& canvas)
{
    MethodResult result;
    canvas.Clear();
    result.controls = {{Control::frame211, false}, {Control::Line6, false},  {Control::Line7, false},
                       {Control::Line8, false},    {Control::Line9, false},  {Control::Line10, false},
                       {Control::Line11, false}};
    const HO208Outcome out = HO208(controls, vars);
    if (out.refused) {
        result.refused = true;
        result.messages.emplace_back(kHO208LHAMessage);
        return result;
    }
    values_ = out.values;
    result.position = PositionStep::FromAssumedPosition;
    return result;
}

// Shows Line9 to Line13 after BeginWorkForm's own changes, and draws from values_, the copy Reduce
// stored.
std::vector<Shown> HO208Step::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                        Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, true);
    for (const Control shown : {Control::Line9, Control::Line10, Control::Line11, Control::Line12, Control::Line13})
        changes.push_back({shown, true});
    Display208(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
