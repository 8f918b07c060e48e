/*
 * Computes and prints the length of one degree of latitude and of longitude at a latitude.
 * LengthOfDegree reads and range-checks the two boxes, gets the sixteen values from LengthsAt, and
 * prints them through PrintRows. LengthsAt builds each of its four DegreeLength values with
 * FromMetres, which derives feet and statute miles from the stored single-precision metres, then
 * rounds the whole set with Rounded. Every intermediate is narrowed to float before the next step
 * uses it, so each unit follows the stored value of the one before it.
 */
#include "core/tools/calculators/length_of_degree.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cmath>

namespace core::tools::calculators {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::Tab;
using core::frame::Text;

constexpr double kPi = 3.14159265358979323846;  // 4 arctan(1)
constexpr double kFeetPerMetre = 3.2808399;
constexpr double kFeetPerStatuteMile = 5280;
constexpr double kMetresPerNm = 1852;
constexpr double kSphereDegreeMetres = 111120;  // 60 nm
constexpr double kLatitudeLimit = 90;
constexpr double kMinutesLimit = 59.9;

// Every stored value passes through this narrowing to float.
float Single(double x) { return static_cast<float>(x); }

// Rounds half up to whole units, e.g. the spheroid's 362776.5 ft at latitude 0 becomes 362777.
float WholeUnits(float x) { return Single(Int(static_cast<double>(x) + 0.5)); }
// Rounds half up to 0.001, e.g. 0.0690489 gives Int(69.5489) = 69, so 0.069.
float Thousandths(float x) { return Single(Int(1000 * static_cast<double>(x) + 0.5) / 1000); }

/// Feet and statute miles follow the stored metres.
DegreeLength FromMetres(float metres)
{
    DegreeLength d;
    d.metres = metres;
    // Statute miles come from the stored float feet, not from the metres, so any rounding of the
    // feet carries into the miles.
    d.feet = Single(d.metres * kFeetPerMetre);
    d.statuteMiles = Single(d.feet / kFeetPerStatuteMile);
    return d;
}

// Pass false for the sphere's latitude degree, whose 60 nautical miles are exact and stay as set.
DegreeLength Rounded(DegreeLength d, bool roundNauticalMiles = true)
{
    d.feet = WholeUnits(d.feet);
    d.metres = WholeUnits(d.metres);
    d.statuteMiles = Thousandths(d.statuteMiles);
    if (roundNauticalMiles)
        d.nauticalMiles = Thousandths(d.nauticalMiles);
    return d;
}

void PrintRows(core::frame::Canvas& canvas, const DegreeLength& sphere, const DegreeLength& spheroid)
{
    struct Row {
        std::string_view unit;
        // A member pointer lets one row table pick the same unit out of both the sphere and the
        // spheroid value.
        float DegreeLength::*value;
        std::string_view pattern;
    };
    static constexpr Row kRows[] = {
        {"Feet", &DegreeLength::feet, "#0"},
        {"Meters", &DegreeLength::metres, "#0"},
        {"Statute Miles", &DegreeLength::statuteMiles, "#0.000"},
        {"Nautical Miles", &DegreeLength::nauticalMiles, "#0.000"},
    };
    // Each row prints the unit at tab 5, the sphere's value at tab 35 and the spheroid's at tab
    // 54.
    for (const Row& row : kRows)
        canvas.Print({Tab(5), Text(row.unit), Tab(35), Text(FormatNumber(sphere.*row.value, row.pattern)), Tab(54),
                      Text(FormatNumber(spheroid.*row.value, row.pattern))});
}

} // namespace

DegreeLengths LengthsAt(double latDeg)
{
    // Latitude in radians for the cosines.
    const double L = latDeg * kPi / 180;
    DegreeLengths r;

    // Sphere, latitude: 60 nm whatever the latitude.
    r.sphereLatitude = FromMetres(Single(kSphereDegreeMetres));
    // FromMetres leaves nauticalMiles at 0, so it is set afterwards.
    r.sphereLatitude.nauticalMiles = 60;
    r.sphereLatitude = Rounded(r.sphereLatitude, false);

    // Sphere, longitude: the metres follow the stored nautical miles.
    const float sphereLongitudeNm = Single(60 * std::cos(L));
    r.sphereLongitude = FromMetres(Single(sphereLongitudeNm * kMetresPerNm));
    r.sphereLongitude.nauticalMiles = sphereLongitudeNm;
    r.sphereLongitude = Rounded(r.sphereLongitude);

    // Spheroid: the nautical miles follow the stored metres.
    r.spheroidLatitude =
        FromMetres(Single(111132.92 - 559.82 * std::cos(2 * L) + 1.175 * std::cos(4 * L) - 0.0023 * std::cos(6 * L)));
    // Nautical miles are taken from the stored, still unrounded float metres, because Rounded runs
    // only after this line.
    r.spheroidLatitude.nauticalMiles = Single(r.spheroidLatitude.metres / kMetresPerNm);
    r.spheroidLatitude = Rounded(r.spheroidLatitude);

    r.spheroidLongitude = FromMetres(Single(111412.84 * std::cos(L) - 93.5 * std::cos(3 * L) + 0.118 * std::cos(5 * L)));
    r.spheroidLongitude.nauticalMiles = Single(r.spheroidLongitude.metres / kMetresPerNm);
    r.spheroidLongitude = Rounded(r.spheroidLongitude);
    return r;
}

std::optional<DegreeLengths> LengthOfDegree(std::string_view txtLDeg, std::string_view txtLMin,
                                            core::frame::Canvas& canvas)
{
    // Clearing comes first, so a refused latitude leaves the surface empty.
    canvas.Clear();
    const double degrees = FieldValue(txtLDeg);
    const double minutes = FieldValue(txtLMin);
    // The boxes mark these red; a table for them would print negative lengths.
    if (degrees > kLatitudeLimit || (degrees == kLatitudeLimit && minutes != 0) || minutes > kMinutesLimit)
        return std::nullopt;

    // Degrees 45 and minutes 30 give 45.5.
    const DegreeLengths r = LengthsAt(degrees + minutes / 60);
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(720);
    canvas.Print({Tab(14), Text("Length of a Degree at Specified Latitude")});
    canvas.Print({Text("")});
    canvas.Print({Tab(35), Text("Sphere"), Tab(50), Text("WGS84 Spheroid")});
    canvas.Print({Text("Length of a degree of latitude")});
    PrintRows(canvas, r.sphereLatitude, r.spheroidLatitude);
    canvas.Print({Text("Length of a degree of longitude")});
    PrintRows(canvas, r.sphereLongitude, r.spheroidLongitude);
    return r;
}

} // namespace core::tools::calculators
