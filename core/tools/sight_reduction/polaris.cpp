#include "core/tools/sight_reduction/polaris.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/altitude.h"
#include "core/tools/sight_reduction/increments.h"
#include "core/tools/sight_reduction/law_of_cosines.h"
#include "core/tools/sight_reduction/position_time.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <array>
#include <cmath>
#include <utility>

namespace core::tools::sight_reduction {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::kDegreeSign;
using core::frame::RightAlignColumn;
using core::frame::Tab;
using core::frame::Text;

namespace {

// The Polaris tables' constants: a0 and a1 are tabulated for latitude 50 deg,
// and 58.8' (a0) and 0.6' (a1, a2) keep the tabulated values positive.
constexpr double kTableLatitudeDeg = 50;
constexpr double kA0ConstantArcmin = 58.8;
constexpr double kA1A2ConstantArcmin = 0.6;
constexpr int kMeansDay = 15;

constexpr std::string_view kMonthLengths = "312831303130313130313031";
constexpr std::string_view kLeapMonthLengths = "312931303130313130313031";
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool GregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

/// Rounded to 0.1' as the tables print: Int(x 10 + 0.5) / 10.
double Tenth(double arcmin) { return Int(arcmin * 10 + 0.5) / 10; }

/// Minutes of the fractional part of a signed angle, to 0.1'; a value that
/// rounds to 60.0' becomes 0 and moves the degrees one away from zero.
void SignedMinutes(double angle, double& deg, double& min)
{
    deg = std::trunc(angle);
    min = Tenth((angle - deg) * 60);
    if (std::fabs(min) == 60) {
        deg += min > 0 ? 1 : -1;
        min = 0;
    }
}

std::string Deg() { return std::string(kDegreeSign); }

/// a0 or the total from its display parts: "-" in column 48 when negative,
/// the degrees in column 49, the degree sign in 50.
void PrintDegreesAndMinutes(std::vector<core::frame::PrintItem>& items, std::int16_t deg, double minArcmin)
{
    if (deg < 0 || minArcmin < 0) {
        items.push_back(Tab(48));
        items.push_back(Text("-"));
    }
    items.push_back(Tab(49));
    items.push_back(Text(FormatNumber(std::abs(deg), "0") + Deg() + FormatNumber(std::fabs(minArcmin), "00.0") + "'"));
}

/// "Corr (" is followed by the sign and the magnitude, with `gap` blanks between.
std::string CorrText(double corrArcmin, std::string_view gap)
{
    if (corrArcmin == 0)
        return " )" + std::string(gap) + "00.0'";
    return std::string(corrArcmin > 0 ? "+)" : "-)") + std::string(gap) + FormatNumber(std::fabs(corrArcmin), "00.0")
           + "'";
}

bool DrLatitudeEntered(const Form1Controls& c) { return !c.txtLDeg.empty() || !c.txtLMin.empty(); }

PolarisOutcome Refuse(PolarisOutcome out, std::string_view message)
{
    out.found = false;
    out.messages.emplace_back(message);
    return out;
}

} // namespace

void PolarisDegreesAndMinutes(double arcmin, std::int16_t& deg, double& minArcmin)
{
    const double tenths = std::round(arcmin * 10);
    const double restTenths = std::fmod(tenths, 600);  // exact, signed like tenths
    deg = Whole<std::int16_t>((tenths - restTenths) / 600);
    minArcmin = restTenths / 10;
}

void GreenwichForPolaris(Form1Variables& s, int year, int month)
{
    const bool leap = GregorianLeap(year);
    s.ZTYear = year;
    s.UTYear = year;
    s.ZTLeap = leap;
    s.UTLeap = leap;
    s.MonthLengths = std::string(leap ? kLeapMonthLengths : kMonthLengths);
    int before = 0;
    for (int m = 1; m < month; ++m)
        before += kDaysInMonth[static_cast<std::size_t>(m - 1)] + (m == 2 && leap ? 1 : 0);
    s.ZTDayOfYear = before + kMeansDay;
    s.UTDayOfYear = before + kMeansDay;
    s.UTMonth = month;
    s.UTDay = kMeansDay;
    s.UTMonthName = s.MonthNames.size() >= static_cast<std::size_t>(3 * month)
                        ? s.MonthNames.substr(static_cast<std::size_t>(3 * (month - 1)), 3)
                        : std::string();
    // Any fixed time of day serves for the means; 0 h keeps them independent
    // of whatever the last reduction left.
    s.UTh = 0;
    s.UTm = 0;
    s.UTs = 0;
}

void JulianForPolaris(Form1Variables& s, int month)
{
    s.JDDay = s.UTDay + s.UTh / 24.0 + s.UTm / 1440.0 + s.UTs / 86400.0;
    s.JDYear = s.UTYear;
    s.UTMonth = month;
    if (month <= 2) {
        s.JDYear -= 1;
        s.UTMonth += 12;
    }
    s.JD = Int(365.25 * (s.JDYear + 4716)) + Int(30.6001 * (s.UTMonth + 1)) + s.JDDay - 1537.5;
    s.T = (s.JD - 2451545 + s.DeltaT / 86400) / 36525;
}

void PolarisMeans(const Form1Controls& controls, Form1Variables& s, PolarisVariables& p)
{
    const double yearValue = std::nearbyint(FieldValue(controls.txtYear));
    // The year box holds four digits; the clamp only keeps an absurd text from
    // overflowing the conversion.
    const int year = static_cast<int>(std::fmax(-1.0e6, std::fmin(1.0e6, yearValue)));
    p.PolarisMeanSHA = 0;
    p.PolarisMeanDec = 0;
    s.Body = kPolaris;
    for (int month = 1; month <= 12; ++month) {
        p.PolarisMonth = static_cast<std::int16_t>(month);
        GreenwichForPolaris(s, year, month);
        s.Delta_T();
        JulianForPolaris(s, month);
        s.Stars();
        s.HourAngles();
        p.PolarisMeanSHA += s.SHA;
        p.PolarisMeanDec += s.Dec;
    }
    p.PolarisMeanSHA /= 12;
    p.PolarisMeanDec /= 12;
}

PolarisOutcome LatByPolaris(Form1Controls& controls, Form1Variables& vars, PolarisVariables& polaris)
{
    PolarisOutcome out;
    // Work on copies; a refusal on the way leaves the window's values as they were.
    Form1Controls c = controls;
    Form1Variables s = vars;
    PolarisVariables p = polaris;
    const double toRad = s.Pi / 180;

    // 1: the year's mean place.
    PolarisMeans(c, s, p);

    // 2: the DR and the instant.
    s.Body = kPolaris;
    LatLong(c, s);
    if (std::fabs(s.Lat) > 90)
        return Refuse(std::move(out), kOutOfRange);
    if (std::fabs(s.Lat) == 90)
        return Refuse(std::move(out), kLatitude90);
    ZoneTime(c, s);
    CopyDateControls(c, s);
    s.Greenwich();
    s.Delta_T();
    s.Julian();

    // 3: Polaris at the instant; its Dec and SHA enter a2.
    s.Stars();
    s.DecHour = s.Dec;
    s.HourAngles();
    const double decInstant = s.Dec;
    const double shaInstant = s.SHA;

    // 4: LHA of Aries.
    p.PolarisLHAAries = s.GAST - s.Lo;
    if (p.PolarisLHAAries < 0)
        p.PolarisLHAAries += 360;
    if (p.PolarisLHAAries >= 360)
        p.PolarisLHAAries -= 360;
    double lhaDeg = Int(p.PolarisLHAAries);
    p.PolarisLHAAriesMin = Tenth((p.PolarisLHAAries - lhaDeg) * 60);
    if (p.PolarisLHAAriesMin == 60) {
        p.PolarisLHAAriesMin = 0;
        lhaDeg += 1;
    }
    p.PolarisLHAAriesDeg = Whole<std::int16_t>(lhaDeg);

    // 5: the GHA of Aries at the whole hour.
    s.T = s.THour;
    s.JDHourAngle = s.JDHour;
    s.Nutation();
    s.Obliquity();
    s.HourAnglesHour();
    s.GHAHour = s.GHA;

    // 6-8: increments, Ho (a star has no parallax), Hc and Zn.
    IandC(s);
    s.PA = 0;
    std::vector<std::string> passMessages;
    AltitudeCorrection(c, s, passMessages);
    if (!RefractionDefined(s.Ha, s.UTYear))
        return Refuse(std::move(out), kHaBelowRefraction);
    LawOfCosines(c, s);

    // 9: the table values.
    const double pDeg = 90 - p.PolarisMeanDec;
    const double th = p.PolarisMeanSHA + p.PolarisLHAAries;
    const double sinTh = std::sin(th * toRad);
    const double q = 0.5 * pDeg * std::sin(pDeg * toRad) * sinTh * sinTh;
    const double tan50 = std::tan(kTableLatitudeDeg * toRad);
    p.a0 = Tenth(60 * (q * tan50 - pDeg * std::cos(th * toRad)) + kA0ConstantArcmin);
    // 58.8' keeps a0 within 0' to 120' only while the polar distance is under
    // 58.8' (from about 1950); earlier years go past both ends, so the degrees
    // shown are not just 0 or 1.
    PolarisDegreesAndMinutes(p.a0, p.A0Deg, p.A0Min);
    p.ApproxLat = DrLatitudeEntered(c) ? s.Lat : s.Ho / 60;
    p.a1 = Tenth(60 * q * (std::tan(p.ApproxLat * toRad) - tan50) + kA1A2ConstantArcmin);
    const double thInstant = shaInstant + p.PolarisLHAAries;
    p.a2 = Tenth(60 * (pDeg * std::cos(th * toRad) - (90 - decInstant) * std::cos(thInstant * toRad))
                 + kA1A2ConstantArcmin);

    // 10: the total and the correction from Ho.
    p.PolarisTotal = p.a0 + p.a1 + p.a2;
    PolarisDegreesAndMinutes(p.PolarisTotal, p.PolarisTotalDeg, p.PolarisTotalMin);
    p.PolarisCorr = p.PolarisTotal - 60;

    // 11-12: the latitude and its difference from the DR.
    p.PolarisLat = (s.Ho + p.PolarisCorr) / 60;
    if (!std::isfinite(p.PolarisLat) || std::fabs(p.PolarisLat) > 90)
        return Refuse(std::move(out), kPolarisBeyondPole);
    SignedMinutes(p.PolarisLat, p.PolarisLatDeg, p.PolarisLatMin);
    p.PolarisLatName = p.PolarisLat > 0 ? "N" : (p.PolarisLat < 0 ? "S" : " ");
    p.LatDiff = std::fabs(p.PolarisLat - s.Lat);
    double diffDeg = Int(p.LatDiff);
    p.LatDiffMin = Tenth((p.LatDiff - diffDeg) * 60);
    if (p.LatDiffMin == 60) {
        p.LatDiffMin = 0;
        diffDeg += 1;
    }
    p.LatDiffDeg = Whole<std::int16_t>(diffDeg);  // at most 180

    out.found = true;
    out.messages = std::move(passMessages);
    out.secondsBoxesEmptied = c.txtHsSec != controls.txtHsSec || c.txtIESec != controls.txtIESec;
    out.horizonFellBack = c.horizon != controls.horizon;
    controls = std::move(c);
    vars = std::move(s);
    polaris = std::move(p);
    return out;
}

void DisplayPolaris(const Form1Controls& c, const Form1Variables& s, const PolarisVariables& p, Canvas& canvas)
{
    const std::string deg = Deg();
    const bool drLatitude = DrLatitudeEntered(c);
    const double latDeg = std::fabs(p.PolarisLatDeg);
    const std::string latText =
        FormatNumber(latDeg, "#0") + deg + FormatNumber(std::fabs(p.PolarisLatMin), "00.0") + "'" + p.PolarisLatName;
    const double hoDeg = std::fabs(s.HoDeg);

    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kPolarisBlockTopTwips);

    // 1-2: title and headings.
    canvas.Print({Tab(32), Text("LATITUDE by ALTITUDE of POLARIS")});
    canvas.Print({Text("LHA Aries      " + FormatNumber(p.PolarisLHAAriesDeg, "##0") + deg
                       + FormatNumber(p.PolarisLHAAriesMin, "00.0") + "'"),
                  Tab(38), Text("Polaris Correction"), Tab(73), Text("Latitude Computation")});

    // 3: a0, Ho (a minus sign in the column before its degrees).
    {
        std::vector<core::frame::PrintItem> items = {Tab(42), Text("a0")};
        PrintDegreesAndMinutes(items, p.A0Deg, p.A0Min);
        items.push_back(Tab(77));
        items.push_back(Text("Ho     "));
        if (s.Ho < 0) {
            items.push_back(Tab(RightAlignColumn(86, hoDeg)));
            items.push_back(Text("-"));
        }
        items.push_back(Tab(RightAlignColumn(87, hoDeg)));
        items.push_back(Text(FormatNumber(hoDeg, "##0") + deg + FormatNumber(std::fabs(s.HoMin), "00.0") + "'"));
        canvas.Print(items);
    }

    // 4-5: a1 and the correction; a2 and the latitude.
    canvas.Print({Tab(42), Text("a1       " + FormatNumber(p.a1, "00.0") + "'"), Tab(75),
                  Text("Corr (" + CorrText(p.PolarisCorr, "    "))});
    canvas.Print({Tab(42), Text("a2       " + FormatNumber(p.a2, "00.0") + "'"), Tab(76), Text("Lat     "),
                  Tab(RightAlignColumn(87, latDeg)), Text(latText)});

    // 6-7: the total less 1 deg; the DR latitude and the difference.
    std::vector<core::frame::PrintItem> totalItems = {Tab(39), Text("Total")};
    PrintDegreesAndMinutes(totalItems, p.PolarisTotalDeg, p.PolarisTotalMin);
    if (drLatitude) {
        const double drDeg = FieldValue(c.txtLDeg);
        totalItems.insert(totalItems.end(),
                          {Tab(73), Text("DR Lat   "), Tab(RightAlignColumn(87, drDeg)),
                           Text(FormatNumber(drDeg, "0") + deg + FormatNumber(FieldValue(s.LMinNormalized), "00.0")
                                + "'" + c.cboL)});
        canvas.Print(totalItems);
        canvas.Print({Tab(41), Text("    (-) 1" + deg + "00.0'"), Tab(73), Text("l diff"),
                      Tab(RightAlignColumn(87, p.LatDiffDeg)),
                      Text(FormatNumber(p.LatDiffDeg, "0") + deg + FormatNumber(p.LatDiffMin, "00.0") + "'")});
    } else {
        canvas.Print(totalItems);
        canvas.Print({Tab(41), Text("    (-) 1" + deg + "00.0'")});
    }

    // 8: the correction again and Zn.
    canvas.Print({Tab(40), Text("Corr (" + CorrText(p.PolarisCorr, "   ")), Tab(77),
                  Text("Zn      " + FormatNumber(Int(s.ZN * 10 + 0.5) / 10, "##0.0") + deg)});

    // 9-10: the estimated position: the latitude found, the DR longitude.
    const double loDeg = FieldValue(c.txtLoDeg);
    canvas.Print({Text("EP L  "), Tab(RightAlignColumn(11, latDeg)), Text(latText)});
    canvas.Print({Text("EP Lo "), Tab(RightAlignColumn(11, loDeg)),
                  Text(FormatNumber(loDeg, "0") + deg + FormatNumber(FieldValue(s.LoMinNormalized), "00.0") + "'"
                       + c.cboLo)});
}

} // namespace core::tools::sight_reduction
