/*
 * Computes where the planner's bodies stand into the shared Form2Variables: each step reads and
 * writes its fields (Body, RA, Dec, GAST, Lat, Lo, BodyHc, BodyZn, the rows and the lists), so the
 * order of calls matters. ComputeBodies sets the instant and runs the almanac's time chain, then
 * SolarSystem, which empties the first list, then Stars1, which empties the other two and files
 * stars by magnitude through First, Second and Third, then the sorting and Helpers. AltAz is the
 * common step that turns the current RA and Dec into a rounded altitude and azimuth, and the
 * BodyHc it leaves decides whether a body is listed.
 */
#include "core/tools/planner/body_positions.h"

#include "core/almanac/tables.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/planner/planner_rules.h"
#include "core/tools/planner/visible_lists.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace core::tools::planner {

using core::frame::Int;

namespace {

/// The constant that keeps the altitude and azimuth quotients finite at the
/// zenith and at a pole.
constexpr double kTiny = 9.999999e-21;

/// Rounding to 0.1 of the row values.
double Tenth(double x) { return Int(10 * x + 0.5) / 10; }

/// Whole degrees and minutes rounded to 0.1', the 60.0' carried and 360
/// degrees shown as 0.
void DegreesAndMinutes(double angle, double& deg, double& min)
{
    // Example: 12.99999 gives 12 and Tenth(59.9994) = 60.0, carried to 13 and 0.0; 359.99999
    // carries to 360 and shows 0.
    deg = Int(angle);
    min = Tenth(60 * (angle - deg));
    if (min == 60) {
        min = 0;
        deg = deg + 1;
    }
    if (deg == 360)
        deg = 0;
}

/// sqrt(1 - s^2), held at 0 where rounding carries |s| a hair above 1.
double CoRoot(double s) { return std::sqrt(std::max(0.0, 1 - s * s)); }

} // namespace

void StarMagnitudes(Form2Variables& vars)
{
    const bool later = vars.UTYear > 2005;
    for (std::size_t c = 0; c < StarMagnitudeTable.size(); ++c)
        vars.MagnitudeText[c] = std::string(later ? StarMagnitudeTable[c].After2005 : StarMagnitudeTable[c].UpTo2005);
}

void AltAz(Form2Variables& v)
{
    const double toRad = v.Pi / 180;
    const double lat = v.Lat * toRad;
    const double dec = v.Dec * toRad;
    // GAST less RA is the Greenwich hour angle in degrees; subtracting Lo means a positive Lo
    // lowers the local hour angle.
    const double lha = (v.GAST - v.Lo - v.RA) * toRad;

    // s is the sine of the altitude; the atan of s over its cosine gives the altitude in -90..90
    // degrees, with kTiny keeping the quotient finite at the zenith, where the cosine is 0.
    const double s = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha);
    const double hc = std::atan(s / (CoRoot(s) + kTiny));
    if (hc < 0 && !v.RiseSetMode) {
        v.BodyHc = -1;
        return;
    }
    // The clamp keeps the division finite when the body is at the zenith or the observer at a
    // pole.
    double c = std::cos(lat) * std::cos(hc);
    if (c < kTiny)
        c = kTiny;
    const double x = (std::sin(dec) - std::sin(lat) * s) / c;
    // x is the cosine of the azimuth angle from north; pi/2 minus asin x, written as this atan, is
    // acos x in 0..pi.
    double z = std::atan(-x / (CoRoot(x) + kTiny)) + v.Pi / 2;
    // A positive sin LHA puts the body west of the meridian, where the true azimuth is 360 minus
    // the angle from north.
    if (std::sin(lha) > 0)
        z = 2 * v.Pi - z;
    // Rounded to whole degrees, so an altitude under half a degree becomes 0, which the callers'
    // BodyHc > 0 tests treat as not visible.
    v.BodyZn = Int(z / toRad + 0.5);
    v.BodyHc = Int(hc / toRad + 0.5);
}

void GHADec(Form2Variables& v)
{
    if (v.BodyRow < 1 || v.BodyRow > 6)
        return;
    BodyRowValues& row = v.Rows[static_cast<std::size_t>(v.BodyRow)];
    // Not folded, so an RA of 0 gives an SHA of 360.0.
    const double sha = 360 - v.RA;
    double gha = v.GAST - v.RA;
    // Folds by whole turns; for example 370 becomes 370 - 360 x 1 = 10.
    if (gha < 0 || gha >= 360)
        gha = gha - 360 * Int(gha / 360);

    row.SHA = Tenth(sha);
    DegreesAndMinutes(v.RA, row.RADeg, row.RAMin);
    row.RA = Tenth(v.RA);
    row.DecName = v.Dec > 0 ? "N" : (v.Dec < 0 ? "S" : " ");
    row.Dec = Tenth(std::fabs(v.Dec));
    DegreesAndMinutes(gha, row.GHADeg, row.GHAMin);
}

void MoonIllumination(Form2Variables& v)
{
    const double d = v.MeanElongation;
    const double m = v.SunMeanAnomaly;
    const double mPrime = v.MoonMeanAnomaly;
    // The elongation enters in degrees through the conversion here, while the sine terms take the
    // elements in radians with coefficients in degrees.
    const double phaseDeg = 180 - d * 180 / v.Pi - 6.289 * std::sin(mPrime) + 2.1 * std::sin(m) -
                            1.274 * std::sin(2 * d - mPrime) - 0.658 * std::sin(2 * d) - 0.214 * std::sin(2 * mPrime) -
                            0.11 * std::sin(d);
    // Example: a phase angle of 90 gives (1 + 0) / 2 = 0.5 and 50 percent; 0 gives a full Moon,
    // 180 a new one.
    v.MoonIllumFraction = (1 + std::cos(phaseDeg * v.Pi / 180)) / 2;
    v.MoonIllumPercent = static_cast<std::int16_t>(Int(100 * v.MoonIllumFraction + 0.5));
}

int HelperClass(double magnitude)
{
    // Converting to float makes a magnitude of 1.55 compare equal to kFirstBound, so it passes
    // none of the tests and returns 0.
    const float m = static_cast<float>(magnitude);
    if (m < kFirstBound)
        return 1;
    if (m > kFirstBound && m < kSecondBound)
        return 2;
    if (m > kSecondBound && m < kThirdBound)
        return 3;
    if (m > kThirdBound)
        return 4;
    return 0;
}

void ComputeBodies(const Form2Controls& controls, Form2Variables& v)
{
    const std::string_view planningTime = controls.txtTime;
    // The right two characters are minutes, the left two hours: "1430" gives 30 x 60 + 14 x 3600 =
    // 52200.
    v.ZTSeconds = static_cast<std::int32_t>(
        std::nearbyint(Num(Right(planningTime, 2)) * 60 + Num(Left(planningTime, 2)) * 3600));
    CopyDateControls(controls, v);
    v.Greenwich();
    v.Delta_T();
    v.Julian();
    v.Nutation();
    v.Obliquity();
    v.Aries();

    SolarSystem(v);
    Stars1(v);
    Sorting(v);
    // Stars1 leaves Body at 58 after its loop; resetting it gives Helpers the Body below 58 it
    // expects.
    v.Body = 0;
    Helpers(v);
}

void SolarSystem(Form2Variables& v)
{
    v.FirstList.Entries.clear();
    for (v.Body = kSun; v.Body <= kSaturn; ++v.Body) {
        const auto code = static_cast<std::size_t>(v.Body);
        if (v.Body == kSun) {
            v.Sun();
            v.MagnitudeText[code] = std::string(kSunMagnitude);
        } else if (v.Body == kMoon) {
            v.Moon();
            MoonIllumination(v);
            // Example: 73 percent gives the text "73% ill.".
            v.MagnitudeText[code] = std::to_string(v.MoonIllumPercent) + "% ill.";
        } else {
            v.Planets();
            v.PlanetMagnitude();
        }
        v.BodyRow = static_cast<std::int16_t>(v.Body - 57);
        GHADec(v);
        AltAz(v);
        // The first list is emptied above and added to again in Stars1, so SolarSystem must run
        // before Stars1 or the solar bodies are lost.
        if (v.BodyHc > 0)
            First(v);
    }
}

void Stars1(Form2Variables& v)
{
    v.SecondList.Entries.clear();
    v.ThirdList.Entries.clear();
    for (v.Body = 0; v.Body <= 57; ++v.Body) {
        v.Stars2();
        AltAz(v);
        // A magnitude exactly on a bound passes none of the three tests and joins no list; the
        // third list has no upper limit.
        const auto m = static_cast<float>(Num(v.MagnitudeText[static_cast<std::size_t>(v.Body)]));
        if (v.BodyHc > 0 && m < kFirstBound)
            First(v);
        if (v.BodyHc > 0 && kFirstBound < m && m < kSecondBound)
            Second(v);
        if (v.BodyHc > 0 && m > kSecondBound)
            Third(v);
    }
}

void Helpers(Form2Variables& v)
{
    for (int i = 0; i < core::almanac::HelperCount; ++i) {
        const core::almanac::HelperStar& star = core::almanac::HelperStars[static_cast<std::size_t>(i)];
        // The helper table gives RA in hours; times 15 turns it into the degrees AltAz reads.
        v.RA = 15 * core::almanac::HelperRAHours(star);
        v.Dec = core::almanac::HelperDecDegrees(star);
        v.ApparentPlaceFromJ2000();
        // Zeroing all four classes first leaves zeros for a star below the horizon or on a bound,
        // so no value from an earlier run remains.
        for (std::size_t k = 0; k < 4; ++k) {
            v.HelperZn[k][static_cast<std::size_t>(i)] = 0;
            v.HelperHc[k][static_cast<std::size_t>(i)] = 0;
        }
        AltAz(v);
        const int helperClass = HelperClass(star.Magnitude);
        if (v.BodyHc > 0 && helperClass > 0) {
            v.HelperZn[static_cast<std::size_t>(helperClass - 1)][static_cast<std::size_t>(i)] = v.BodyZn;
            v.HelperHc[static_cast<std::size_t>(helperClass - 1)][static_cast<std::size_t>(i)] = v.BodyHc;
        }
    }
}

} // namespace core::tools::planner
