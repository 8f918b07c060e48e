#!/usr/bin/python3
"""Makes the independent reference data of the almanac tests.

Stars: apparent geocentric places (true equator and equinox of date) of
Polaris and the 57 navigational stars from the independent catalogue of
tools/hipparcos_stars.py (PyEphem's Hipparcos star list through ERFA), not
from our own catalogue. The instant is taken as TT; the difference between
UT and TT moves a star by less than 0.001".

Moon: apparent geocentric place of date and distance from PyEphem (Debian
package python3-ephem), at instants given in TT; each is converted to the UT
that PyEphem expects with PyEphem's own Delta T, so that the test can set T
directly and compare the lunar theory alone.

Run from the repository root:
    /usr/bin/python3 tools/almanac_reference.py
It rewrites tests/data/almanac_stars_erfa.csv and
tests/data/almanac_moon_ephem.csv; running it again gives no diff with the
same package versions (erfa 2.0.0.1, ephem 4.1.4).
"""

import math

import ephem

import hipparcos_stars

# Instants (JD) for the stars: spread over 1901-2099, all seasons.
STAR_INSTANTS = [
    2415386.5,    # 1901-01-02 0h
    2426173.75,   # 1930-07-15 6h
    2439935.0,    # 1968-03-20 12h
    2451545.0,    # 2000-01-01 12h
    2460555.25,   # 2024-09-01 18h
    2474078.625,  # 2061-11-30 3h
    2488068.4,    # 2099-12-30 21h36m
]

# Instants (JD, TT) for the Moon, including the epoch of a textbook example.
MOON_INSTANTS = [
    2415385.75, 2419134.6, 2422777.1, 2426530.35, 2430512.9, 2434100.2,
    2437867.55, 2441500.0, 2446822.5, 2448724.5, 2451545.0, 2453371.8,
    2457023.3, 2460310.65, 2463960.05, 2467620.4, 2471283.75, 2475120.15,
    2479003.9, 2482700.35, 2486300.6, 2488069.2,
]


def star_rows():
    out = []
    for jd in STAR_INSTANTS:
        for code in range(58):
            ra, dec = hipparcos_stars.apparent_place(code, jd)
            out.append(f"{jd:.6f},{code},{ra:.9f},{dec:.9f}")
    return out


def moon_rows():
    out = []
    for jd_tt in MOON_INSTANTS:
        djd = jd_tt - 2415020.0  # ephem's day count starts at 1899 Dec 31 12h
        ut = djd
        for _ in range(3):
            ut = djd - ephem.delta_t(ephem.Date(ut)) / 86400.0
        moon = ephem.Moon()
        moon.compute(ephem.Date(ut), epoch=ephem.Date(ut))
        ra = math.degrees(float(moon.g_ra))
        dec = math.degrees(float(moon.g_dec))
        dist_km = moon.earth_distance * 149597870.7
        out.append(f"{jd_tt:.6f},{ra:.9f},{dec:.9f},{dist_km:.3f}")
    return out


def main():
    with open("tests/data/almanac_stars_erfa.csv", "w", encoding="ascii", newline="\n") as f:
        f.write("# almanac stars: python3-ephem star list (Hipparcos) through python3-erfa atci13 - eo; columns JD,BodyCode,RA (deg),Dec (deg); "
                "apparent place, true equator and equinox of date\n")
        f.write("\n".join(star_rows()) + "\n")
    with open("tests/data/almanac_moon_ephem.csv", "w", encoding="ascii", newline="\n") as f:
        f.write("# almanac moon: python3-ephem Moon g_ra/g_dec/earth_distance; columns JD (TT),RA (deg),Dec (deg),"
                "Distance (km); apparent geocentric place of date\n")
        f.write("\n".join(moon_rows()) + "\n")


if __name__ == "__main__":
    main()
