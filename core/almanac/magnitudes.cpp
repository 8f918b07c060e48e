// Visual magnitudes of Venus, Mars, Jupiter and Saturn for the planner's lists:
// the phase angle from the geocentric vector, then the older formulas before
// 1984 and those of the Astronomical Almanac from 1984 on (J. Meeus,
// Astronomical Algorithms, 2nd ed., ch. 41), rounded to 0.1.

#include "core/almanac/almanac_state.h"
#include "core/almanac/sun_planets.h"

#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cmath>
#include <string>

namespace core::almanac {

using core::frame::Int;

std::string MagnitudeEntry(double magnitude)
{
    const double mr = Int(10 * magnitude + 0.5) / 10;
    if (mr == 0)
        return " 0.0";
    // Characters 3 to 5 of " 1x.y": the added 0.01 keeps the point and the tenths
    // digit in the text of a whole magnitude (2 gives "12.01", read as "2.0").
    const std::string digits = core::frame::PlainNumberText(10.01 + std::fabs(mr), ".").substr(2, 3);
    return (mr > 0 ? " " : "-") + digits;
}

void AlmanacState::PlanetMagnitude()
{
    if (Tool() != AlmanacTool::Planner || Body < 60 || Body > 63)
        return;

    double c = (GeoX * std::cos(Beta) * std::cos(PlanetL) + GeoY * std::cos(Beta) * std::sin(PlanetL)
                + GeoZ * std::sin(Beta)) / Distance;
    double s2 = 1 - c * c;
    if (s2 <= 0)
        s2 = 9.999999e-21;  // c rounded to or beyond +-1: a phase angle of 0 or 180
    PhaseAngle = (std::atan(-c / std::sqrt(s2)) + Pi / 2) * 180 / Pi;

    const double i = PhaseAngle;
    const double distanceTerm = 5 * std::log(PlanetR * Distance) / std::log(10.0);
    const double sin17 = std::sin(17 * Pi / 180);  // the rings' tilt, held at 17 degrees
    const bool recent = UTYear >= 1984;
    double m = 0;
    switch (Body) {
    case 60:
        m = recent ? distanceTerm - 4.4 + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i
                   : distanceTerm - 4 + 0.01322 * i + 0.0000004247 * i * i * i;
        break;
    case 61:
        m = recent ? distanceTerm - 1.52 + 0.016 * i : distanceTerm - 1.3 + 0.01486 * i;
        break;
    case 62:
        m = recent ? distanceTerm - 9.4 + 0.005 * i : distanceTerm - 8.93;
        break;
    case 63:
        m = (recent ? distanceTerm - 8.88 : distanceTerm - 8.68) + 0.044 * i - 2.6 * sin17 + 1.25 * sin17 * sin17;
        break;
    }
    MagnitudeText[static_cast<std::size_t>(Body)] = MagnitudeEntry(m);
}

} // namespace core::almanac
