#!/usr/bin/python3
"""Makes the independent equation-of-time data of the time-diagram tests.

The equation of time is the apparent sun's Greenwich hour angle less the mean
sun's (15 degrees an hour of UT, less 180), in seconds of time. The apparent
sun comes from ERFA (Debian package python3-erfa): the Earth's heliocentric
and barycentric place from epv00, the Sun's geocentric direction corrected
for annual aberration (ab), turned to the true equator and equinox of date
with pnm06a; Greenwich apparent sidereal time from gst06a. UT is taken as
UT1, and TT = UT + 69.2 s at every date: a minute's error there moves the
equation of time by less than 0.03 s.

Each row is a sight's zone date and time with its zone description; the UT
that the reduction forms from them may fall on the next or the previous day.

Run from the repository root:
    /usr/bin/python3 tools/equation_of_time_reference.py
It rewrites tests/data/equation_of_time_erfa.csv; running it again gives no
diff with the same package version (erfa 2.0.0.1).
"""

import math

import erfa

DELTA_T = 69.2
OUT = "tests/data/equation_of_time_erfa.csv"

# Zone year, month, day, zone time (seconds of the day) and zone description
# (hours, west positive): the seasons' extremes and zeros of the equation of
# time, dates across 1901-2099, and zone times near midnight with large zone
# descriptions (UT on another day).
SIGHTS = [
    (2024, 2, 11, 12 * 3600, 0),
    (2024, 4, 15, 9 * 3600 + 30 * 60, 5),
    (2024, 5, 14, 16 * 3600, -3),
    (2024, 7, 26, 6 * 3600 + 15 * 60 + 30, 0),
    (2024, 11, 3, 18 * 3600, 8),
    (2024, 12, 25, 12 * 3600, 0),
    (1905, 9, 1, 8 * 3600, 4),
    (1958, 6, 13, 20 * 3600 + 45 * 60, -10),
    (1987, 1, 30, 3 * 3600, 7),
    (2061, 10, 20, 14 * 3600 + 5 * 60, 2),
    (2098, 3, 5, 7 * 3600, -6),
    (2024, 11, 3, 23 * 3600 + 30 * 60, 12),
    (2024, 11, 4, 30 * 60, -12),
]


def ut_of(year, month, day, zt_seconds, zd_hours):
    """Julian day (UT) of the sight."""
    jd1, jd2 = erfa.cal2jd(year, month, day)
    return jd1, jd2 + (zt_seconds + 3600 * zd_hours) / 86400.0


def equation_of_time(ut1, ut2):
    tt1, tt2 = ut1, ut2 + DELTA_T / 86400.0
    pvh, pvb = erfa.epv00(tt1, tt2)
    sun = [-pvh[0][i] for i in range(3)]
    dist = math.sqrt(sum(c * c for c in sun))
    direction = [c / dist for c in sun]
    v = [pvb[1][i] / erfa.DC for i in range(3)]
    bm1 = math.sqrt(1 - sum(c * c for c in v))
    apparent = erfa.ab(direction, v, dist, bm1)
    rbpn = erfa.pnm06a(tt1, tt2)
    p = [sum(rbpn[i][j] * apparent[j] for j in range(3)) for i in range(3)]
    ra = math.atan2(p[1], p[0])
    gast = erfa.gst06a(ut1, ut2, tt1, tt2)
    gha_apparent = math.degrees(gast - ra)
    # UT hours since the UT day's 0h (the Julian day starts at noon).
    ut_hours = ((ut1 - 0.5) % 1.0 + ut2 % 1.0) % 1.0 * 24
    gha_mean = 15 * ut_hours - 180
    d = (gha_apparent - gha_mean) % 360.0
    if d > 180:
        d -= 360
    return d * 240


def main():
    with open(OUT, "w", encoding="ascii", newline="\n") as out:
        out.write("# equation of time: python3-erfa epv00+ab+pnm06a+gst06a, TT = UT + 69.2 s; "
                  "columns zone year,month,day,zone time (s),zone description (h, west +),"
                  "equation of time (s, apparent - mean)\n")
        for year, month, day, zt, zd in SIGHTS:
            ut1, ut2 = ut_of(year, month, day, zt, zd)
            out.write("%d,%d,%d,%d,%d,%.3f\n" % (year, month, day, zt, zd, equation_of_time(ut1, ut2)))


if __name__ == "__main__":
    main()
