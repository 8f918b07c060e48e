#!/usr/bin/python3
"""Makes the independent reference data of the Sight Planner's tests.

Sun: the zone times of the start of morning astronomical, nautical and civil
twilight, sunrise, sunset and the end of evening civil, nautical and
astronomical twilight on the entered zone date, and the Sun's azimuths at
sunrise and sunset, from PyEphem (Debian package python3-ephem): apparent
topocentric place of the Sun's centre without refraction (pressure 0);
sunrise and sunset where the centre is at -0.833 degrees (refraction and
semi-diameter), the twilights at -6, -12 and -18 degrees.

Moon: the zone times and azimuths of every moonrise and moonset on the
entered zone date, from PyEphem's apparent topocentric Moon with its standard
refraction (1010 mbar, 15 C): the upper limb on the horizon (altitude of the
centre + semi-diameter = 0); "up" or "down" when the Moon does not cross the
horizon that day. The illuminated fraction is PyEphem's moon_phase at 0h UT
of the entered date, and "waxing" when it is larger an hour later.

Events are found by sampling the altitude every 10 minutes over the zone day
(00:00 to 24:00 of the zone clock, UT = ZT + ZD) and bisecting each change of
sign to a second; ZD is the zone description of the case's controls (hours
and minutes of a manual zone, less one hour with daylight saving).

Midnight: the Sun's rows of days on which a phenomenon falls within a couple
of minutes of 0 h of the zone clock, or on which it falls just before the
zone day and again just after it (so that the day has none), in the same
columns as the Sun's rows.

Run from the repository root:
    /usr/bin/python3 tools/planner_reference.py
It rewrites tests/data/planner_sun_ephem.csv, tests/data/planner_midnight_ephem.csv
and tests/data/planner_moon_ephem.csv;
running it again gives no diff with the same package version (ephem 4.1.4).
"""

import math

import ephem

# Controls of each case: label, year, month, day, txtLDeg, txtLMin, cboL,
# txtLoDeg, txtLoMin, cboLo, txtZDh, cboZDm (manual zone only, else "00"),
# manual (0/1), chkDST (0/1).
SUN_CASES = [
    ("home port in May with daylight saving", 2024, 5, 17, "41", "05.3", "N", "71", "30.0", "W", "+5", "00", 0, 1),
    ("home port in May with a Sun-Moon fix", 2024, 5, 13, "41", "05.3", "N", "71", "30.0", "W", "+5", "00", 0, 1),
    ("78 N in the midnight sun", 2024, 6, 14, "78", "00.0", "N", "15", "00.0", "E", "-1", "00", 0, 0),
    ("60 N with civil twilight ending at midnight", 2024, 6, 21, "60", "00.0", "N", "11", "18.0", "W", "+0", "00", 1, 0),
    ("60 N at midsummer", 2024, 6, 21, "60", "00.0", "N", "5", "00.0", "E", "-0", "00", 0, 0),
    ("64 50 N at midsummer", 2024, 6, 21, "64", "50.0", "N", "147", "43.0", "W", "+10", "00", 0, 0),
    ("33 52 S east zone in January with daylight saving", 2025, 1, 5, "33", "52.0", "S", "151", "13.0", "E", "-10", "00", 0, 1),
    ("1 17 N manual zone -8", 2026, 3, 10, "1", "17.0", "N", "103", "51.0", "E", "-8", "00", 1, 0),
    ("Greenwich with manual zone 0 in February", 2030, 2, 1, "51", "28.6", "N", "0", "00.0", "W", "+0", "00", 1, 0),
    ("21 18 N west zone 11 in September", 2027, 9, 15, "21", "18.0", "N", "157", "52.0", "W", "+11", "00", 0, 0),
    ("45 S in June with zone -11", 2024, 6, 20, "45", "00.0", "S", "170", "30.0", "E", "-11", "00", 0, 0),
    ("manual zone +3 30 in November", 2023, 11, 3, "47", "34.0", "N", "52", "42.0", "W", "+3", "30", 1, 0),
    ("1950 with zone -6", 1950, 8, 30, "22", "34.0", "N", "88", "22.0", "E", "-6", "00", 0, 0),
    ("sunset just after 0 h UT in zone +6 with daylight saving", 2066, 2, 24, "25", "40.5", "N", "90", "13.1", "W", "+6", "00", 0, 1),
    ("sunrise just before 0 h UT in zone -6", 2031, 3, 20, "10", "00.0", "N", "91", "20.0", "E", "-6", "00", 0, 0),
    ("80 30 N in the midnight sun with the lower transit near a half minute", 2031, 6, 25, "80", "30.0", "N", "100", "00.0", "E", "-7", "00", 0, 0),
    ("86 N in the polar night with the upper transit near a half minute", 2031, 12, 21, "86", "00.0", "N", "7", "51.5", "E", "-1", "00", 0, 0),
]

# Days with a phenomenon at the edge of the zone day, eastern and western
# zones, Auto and Manual, with and without daylight saving; the comment of
# each row names the phenomenon and its zone time.
MIDNIGHT_CASES = [
    # end of PM astronomical twilight 00:00:11
    ("end of astronomical twilight after 0 h in Auto 0 with DST", 2031, 5, 20, "50", "00.0", "N", "5", "30.0", "W", "+0", "00", 0, 1),
    # sunset 00:00:23
    ("sunset after 0 h in Manual +0", 2031, 1, 5, "30", "00.0", "N", "101", "42.0", "W", "+0", "00", 1, 0),
    # end of PM civil twilight 00:00:13
    ("end of civil twilight after 0 h in Manual -11 with DST", 2011, 3, 27, "39", "57.7", "N", "101", "04.6", "E", "-11", "00", 1, 1),
    # end of PM astronomical twilight 00:00:16, the next one 8 Nov 00:00:53
    ("end of astronomical twilight after 0 h in Manual -1 45 with DST", 2066, 11, 7, "17", "08.3", "S", "27", "39.1", "W", "-1", "45", 1, 1),
    # sunrise 00:00:13, the next one 2 Aug 00:01:08
    ("sunrise after 0 h in Manual -3 with DST", 1903, 8, 1, "39", "56.0", "N", "134", "06.9", "E", "-3", "00", 1, 1),
    # end of PM astronomical twilight 13 May 23:56:54 and 15 May 00:00:43
    ("no end of astronomical twilight in Manual -9", 2061, 5, 14, "50", "27.7", "N", "111", "48.8", "E", "-9", "00", 1, 0),
    # end of PM civil twilight 23 Mar 23:58:48 and 25 Mar 00:00:19
    ("no end of civil twilight in Manual -5 30", 1936, 3, 24, "48", "24.1", "N", "4", "51.2", "E", "-5", "30", 1, 0),
    # end of PM astronomical twilight 00:00:42
    ("end of astronomical twilight after 0 h in Auto -11 with DST", 1989, 12, 3, "48", "08.5", "S", "159", "02.0", "E", "-11", "00", 0, 1),
    # end of PM nautical twilight 00:00:14
    ("end of nautical twilight after 0 h in Auto +1 with DST", 1938, 6, 19, "53", "13.1", "N", "16", "35.4", "W", "+1", "00", 0, 1),
    # end of PM civil twilight 00:00:14
    ("end of civil twilight after 0 h in Manual -8", 1910, 2, 13, "61", "36.0", "N", "20", "18.1", "E", "-8", "00", 1, 0),
    # start of AM astronomical twilight 00:00:39
    ("start of astronomical twilight after 0 h in Manual -8", 2011, 8, 15, "16", "21.8", "S", "163", "54.1", "W", "-8", "00", 1, 0),
    # end of PM civil twilight 00:00:13
    ("end of civil twilight after 0 h in Auto -6", 2064, 6, 14, "60", "31.6", "N", "82", "54.9", "E", "-6", "00", 0, 0),
    # end of PM civil twilight 00:00:45
    ("end of civil twilight after 0 h in Auto +11", 1913, 6, 12, "60", "39.8", "N", "172", "28.1", "W", "+11", "00", 0, 0),
    # start of AM astronomical twilight 23:58:50
    ("start of astronomical twilight before 24 h in Auto -2", 1953, 6, 28, "48", "35.5", "N", "36", "08.1", "E", "-2", "00", 0, 0),
    # end of PM nautical twilight 23:58:48
    ("end of nautical twilight before 24 h in Auto -9 with DST", 2013, 6, 27, "52", "55.5", "N", "132", "01.8", "E", "-9", "00", 0, 1),
    # end of PM astronomical twilight 23:59:20
    ("end of astronomical twilight before 24 h in Auto +4 with DST", 2035, 4, 23, "57", "29.2", "N", "64", "19.6", "W", "+4", "00", 0, 1),
    # sunset 23:59:17
    ("sunset before 24 h in Manual +11", 2042, 10, 8, "19", "02.3", "S", "105", "05.5", "E", "+11", "00", 1, 0),
    # end of PM astronomical twilight 23:59:19
    ("end of astronomical twilight before 24 h in Manual +5", 2056, 11, 7, "24", "59.2", "N", "156", "26.9", "W", "+5", "00", 1, 0),
    # end of PM civil twilight 23:59:12
    ("end of civil twilight before 24 h in Manual +12 with DST", 2052, 3, 7, "34", "25.0", "N", "112", "01.4", "E", "+12", "00", 1, 1),
    # start of AM civil twilight 23:59:45, printed 2400
    ("start of civil twilight before 24 h in Manual -13 30 with DST", 2084, 1, 12, "27", "54.9", "N", "45", "39.9", "W", "-13", "30", 1, 1),
    # start of AM civil twilight 18 Mar 23:59:11 and 20 Mar 00:00:47
    ("no start of civil twilight in Manual -9 30", 2040, 3, 19, "49", "29.8", "S", "135", "15.4", "W", "-9", "30", 1, 0),
    # end of PM astronomical twilight 10 Nov 23:54:39 and 12 Nov 00:00:52
    ("no end of astronomical twilight in Auto -11 with DST", 2021, 11, 11, "53", "02.1", "S", "159", "22.9", "E", "-11", "00", 0, 1),
]

# The Moon's search is a low-precision one: where the Moon only grazes the
# horizon (high latitudes, a rise and a set within the hour) its times may be
# several minutes off or a brief rising missed, so such days are not among
# these cases.
MOON_CASES = SUN_CASES + [
    ("70 N with Moon down all day", 2024, 1, 8, "70", "00.0", "N", "20", "00.0", "E", "-1", "00", 0, 0),
    ("70 N with Moon up all day", 2024, 1, 21, "70", "00.0", "N", "20", "00.0", "E", "-1", "00", 0, 0),
    ("home port with moonrise only", 2024, 1, 17, "41", "05.3", "N", "71", "30.0", "W", "+5", "00", 0, 0),
    ("home port with moonset only", 2024, 1, 3, "41", "05.3", "N", "71", "30.0", "W", "+5", "00", 0, 0),
    ("64 N with moonrise twice", 2024, 6, 5, "64", "00.0", "N", "20", "00.0", "E", "-1", "00", 0, 0),
    ("67 N with moonrise twice", 2024, 6, 4, "67", "00.0", "N", "20", "00.0", "E", "-1", "00", 0, 0),
]

SUN_ALTITUDES = [-18.0, -12.0, -6.0, -0.833]


def zone_description(case):
    _, _, _, _, _, _, _, _, _, _, zdh, zdm, manual, dst = case
    zd = abs(float(zdh)) + (float(zdm) / 60 if manual else 0.0)
    if zdh.startswith("-"):
        zd = -zd
    return zd - (1 if dst else 0)


def observer(case, pressure):
    _, _, _, _, ldeg, lmin, ns, lodeg, lomin, we, *_ = case
    lat = float(ldeg) + float(lmin) / 60
    lon = float(lodeg) + float(lomin) / 60
    o = ephem.Observer()
    o.lat = str(-lat if ns == "S" else lat)
    o.lon = str(lon if we == "E" else -lon)  # ephem: east positive
    o.elevation = 0
    o.pressure = pressure
    o.temp = 15
    return o


def zone_midnight(case):
    """ephem Date of 0h of the zone clock on the entered date."""
    _, y, m, d, *_ = case
    return ephem.Date(ephem.Date((y, m, d, 0, 0, 0)) + zone_description(case) / 24.0)


def crossings(f, start):
    """Times (ephem days) within the zone day where f changes sign, with the
    direction (+1 rising, -1 setting)."""
    step = 10.0 / 1440
    out = []
    t0, f0 = start, f(start)
    for i in range(1, 145):
        t1 = start + i * step
        f1 = f(t1)
        if (f0 < 0) != (f1 < 0):
            a, fa, b = t0, f0, t1
            while b - a > 0.5 / 86400:
                mid = (a + b) / 2
                fm = f(mid)
                if (fa < 0) == (fm < 0):
                    a, fa = mid, fm
                else:
                    b = mid
            out.append(((a + b) / 2, 1 if f1 >= 0 else -1))
        t0, f0 = t1, f1
    return out, f0


def minutes_of_zone_day(t, start):
    return (t - start) * 1440.0


def sun_row(case):
    o = observer(case, 0.0)
    sun = ephem.Sun()
    start = zone_midnight(case)

    def altitude(t):
        o.date = t
        sun.compute(o)
        return math.degrees(sun.alt)

    def azimuth(t):
        o.date = t
        sun.compute(o)
        return math.degrees(sun.az)

    morning, evening = {}, {}
    for h0 in SUN_ALTITUDES:
        events, _ = crossings(lambda t: altitude(t) - h0, start)
        rises = [t for t, s in events if s > 0]
        sets = [t for t, s in events if s < 0]
        assert len(rises) <= 1 and len(sets) <= 1, (case[0], h0, events)
        morning[h0] = rises[0] if rises else None
        evening[h0] = sets[0] if sets else None

    def text(t):
        return "none" if t is None else f"{minutes_of_zone_day(t, start):.2f}"

    times = [morning[h] for h in SUN_ALTITUDES] + [evening[h] for h in reversed(SUN_ALTITUDES)]
    rise_az = "none" if morning[-0.833] is None else f"{azimuth(morning[-0.833]):.2f}"
    set_az = "none" if evening[-0.833] is None else f"{azimuth(evening[-0.833]):.2f}"
    return [text(t) for t in times] + [rise_az, set_az]


def moon_row(case):
    o = observer(case, 1010.0)
    moon = ephem.Moon()
    start = zone_midnight(case)

    def upper_limb(t):
        o.date = t
        moon.compute(o)
        return moon.alt + moon.radius

    events, last = crossings(upper_limb, start)
    if events:
        parts = []
        for t, s in events:
            o.date = t
            moon.compute(o)
            parts.append(f"{'R' if s > 0 else 'S'}@{minutes_of_zone_day(t, start):.2f}@{math.degrees(moon.az):.2f}")
        eventtext = ";".join(parts)
    else:
        eventtext = "up" if last > 0 else "down"

    _, y, m, d, *_ = case
    ut0 = ephem.Date((y, m, d, 0, 0, 0))
    f1 = ephem.Moon(ut0).moon_phase
    f2 = ephem.Moon(ephem.Date(ut0 + 1.0 / 24)).moon_phase
    return [eventtext, f"{f1:.5f}", "waxing" if f2 >= f1 else "waning"]


def controls(case):
    assert "," not in case[0], case[0]
    return [str(x) for x in case[1:]]


def main():
    with open("tests/data/planner_sun_ephem.csv", "w", encoding="utf-8") as f:
        f.write("# planner sun: python3-ephem " + ephem.__version__ + " apparent topocentric Sun centre, no refraction; "
                "columns label,year,month,day,txtLDeg,txtLMin,cboL,txtLoDeg,txtLoMin,cboLo,txtZDh,cboZDm,manual,dst,"
                "then the zone times (minutes of the zone day, or none) of the start of AM astronomical, nautical, "
                "civil twilight, sunrise, sunset, the end of PM civil, nautical, astronomical twilight, and the "
                "sunrise and sunset azimuths (degrees, or none)\n")
        for case in SUN_CASES:
            f.write(",".join([case[0]] + controls(case) + sun_row(case)) + "\n")
    with open("tests/data/planner_midnight_ephem.csv", "w", encoding="utf-8") as f:
        f.write("# planner midnight: python3-ephem " + ephem.__version__ + " apparent topocentric Sun centre, no "
                "refraction; phenomena at the edge of the zone day; columns as in planner_sun_ephem.csv\n")
        for case in MIDNIGHT_CASES:
            f.write(",".join([case[0]] + controls(case) + sun_row(case)) + "\n")
    with open("tests/data/planner_moon_ephem.csv", "w", encoding="utf-8") as f:
        f.write("# planner moon: python3-ephem " + ephem.__version__ + " apparent topocentric Moon, upper limb, "
                "refraction at 1010 mbar 15 C; columns label,year,month,day,txtLDeg,txtLMin,cboL,txtLoDeg,txtLoMin,"
                "cboLo,txtZDh,cboZDm,manual,dst,events (R or S @ minutes of the zone day @ azimuth degrees, "
                "';'-separated; or up / down),illuminated fraction at 0h UT of the date,waxing or waning\n")
        for case in MOON_CASES:
            f.write(",".join([case[0]] + controls(case) + moon_row(case)) + "\n")


if __name__ == "__main__":
    main()
