#!/usr/bin/python3
"""Makes the independent Polaris sights of the latitude-by-Polaris tests.

For each observer below (true latitude and longitude, UT of the sight) it
computes, independently of the program's almanac:
  - the apparent place of Polaris (true equator and equinox of date) from ERFA
    (Debian package python3-erfa): atci13 less the equation of the origins,
    from the independent catalogue of tools/hipparcos_stars.py (PyEphem's
    Hipparcos star list), TT = UT + 69 s (a star moves by far less than
    0.001" over the error of that Delta T);
  - Greenwich apparent sidereal time from ERFA gst06a (UT1 taken as UT);
  - the true altitude from the navigational triangle,
    sin Ho = sin L sin Dec + cos L cos Dec cos LHA;
  - the sextant altitude hs that a student would read with the eye at the
    water line (no dip), no index error and the standard atmosphere (10 C,
    1010 mbar): the apparent altitude ha for which ha - R(ha) = Ho, with
    Bennett's mean refraction R = cot(ha + 7.31 / (ha + 4.4)) arcmin, to the
    nearest second of arc.
The zone time and date the window is given are UT less the zone description
of the DR longitude (whole hours, west positive).

For the sights marked with table values (the 1903 ones, whose polar distance
of about 72.5' takes a0 past 0' and 120') it also computes the Polaris tables'
a0 and the total a0 + a1 + a2, in arcmin and unrounded, from the tables'
defining formulas on the same ERFA places:
    a0 = 60 (q tan 50 - p cos th) + 58.8
    a1 = 60 q (tan L - tan 50) + 0.6
    a2 = 60 (p cos th - p' cos th') + 0.6
with p = 90 - mean Dec, th = mean SHA + LHA of Aries, q = p sin p sin^2 th / 2
(degrees), where the year's mean place is the plain mean of the apparent SHA
and Dec on the 15th of each month at 0 h UT, L is the DR latitude (Ho without
one), and p', th' are the apparent polar distance and SHA + LHA of Aries of
the instant.

Run from the repository root:
    /usr/bin/python3 tools/polaris_reference.py
It rewrites tests/data/polaris_reference.txt; running it again gives no diff
with the same package version (erfa 2.0.0.1).
"""

import datetime
import math

import erfa

import hipparcos_stars

DELTA_T_SECONDS = 69.0

# name, UT (y, m, d, h, min, s), true latitude (deg, north +), true longitude
# (deg, west +), DR latitude text (deg, min, N/S) or None, DR longitude text,
# and optionally True to write the table values a0 and the total.
SIGHTS = [
    ("evening twilight, zone date before the UT date", (2024, 3, 15, 1, 23, 45), 41.5, 70 + 40 / 60,
     ("41", "20.0", "N"), ("70", "40.0", "W")),
    ("no DR latitude, a1 from Ho", (2019, 9, 10, 10, 5, 0), 30.25, 155.5,
     None, ("155", "30.0", "W")),
    ("east longitude, high latitude", (2031, 12, 28, 17, 47, 12), 55.75, -12.6,
     ("56", "00.0", "N"), ("12", "36.0", "E")),
    ("low latitude, morning", (2009, 6, 20, 4, 10, 30), 10.5, 61.2,
     ("10", "40.0", "N"), ("61", "12.0", "W")),
    ("1903, a0 above 120'", (1903, 2, 10, 4, 0, 0), 31.2, 0.0,
     ("31", "00.0", "N"), ("0", "00.0", "W"), True),
    ("1903, a0 between 60' and 120'", (1903, 2, 10, 8, 0, 0), 30.9, 0.0,
     ("31", "00.0", "N"), ("0", "00.0", "W"), True),
    ("1903, a0 below 0'", (1903, 2, 10, 16, 0, 0), 31.1, 0.0,
     ("31", "00.0", "N"), ("0", "00.0", "W"), True),
]


def refraction_arcmin(ha_deg):
    return 1 / math.tan(math.radians(ha_deg + 7.31 / (ha_deg + 4.4)))


def apparent_sha_dec(y, mo, d, ut_hours):
    """Polaris's apparent SHA and Dec (deg) at UT ut_hours of the date."""
    uta, utb = erfa.cal2jd(y, mo, d)
    utb += ut_hours / 24
    ra_deg, dec_deg = hipparcos_stars.apparent_place(0, uta, utb + DELTA_T_SECONDS / 86400.0)
    return 360 - ra_deg, dec_deg


def table_values(year, lha_aries_deg, sha_deg, dec_deg, approx_lat_deg):
    """a0 and a0 + a1 + a2 in arcmin, unrounded, from the defining formulas."""
    means = [apparent_sha_dec(year, month, 15, 0.0) for month in range(1, 13)]
    mean_sha = sum(m[0] for m in means) / 12
    mean_dec = sum(m[1] for m in means) / 12
    p = 90 - mean_dec
    th = math.radians(mean_sha + lha_aries_deg)
    q = 0.5 * p * math.sin(math.radians(p)) * math.sin(th) ** 2
    tan50 = math.tan(math.radians(50))
    a0 = 60 * (q * tan50 - p * math.cos(th)) + 58.8
    a1 = 60 * q * (math.tan(math.radians(approx_lat_deg)) - tan50) + 0.6
    th_instant = math.radians(sha_deg + lha_aries_deg)
    a2 = 60 * (p * math.cos(th) - (90 - dec_deg) * math.cos(th_instant)) + 0.6
    return a0, a0 + a1 + a2


def sight_lines(name, ut, lat, lon_west, dr_lat, dr_lon, with_table_values=False):
    y, mo, d, h, mi, s = ut
    uta, utb = erfa.cal2jd(y, mo, d)
    utb += (h + mi / 60 + s / 3600) / 24
    tta, ttb = uta, utb + DELTA_T_SECONDS / 86400.0
    ra_deg, dec_deg = hipparcos_stars.apparent_place(0, tta, ttb)
    ra, di = math.radians(ra_deg), math.radians(dec_deg)
    gast = erfa.gst06a(uta, utb, tta, ttb)
    lha = erfa.anp(gast - ra - math.radians(lon_west))
    phi = math.radians(lat)
    ho = math.degrees(math.asin(math.sin(phi) * math.sin(di) + math.cos(phi) * math.cos(di) * math.cos(lha)))
    ha = ho
    for _ in range(20):
        ha = ho + refraction_arcmin(ha) / 60
    total_seconds = round(ha * 3600)
    hs_deg, rest = divmod(total_seconds, 3600)
    hs_min, hs_sec = divmod(rest, 60)

    zd = math.floor(abs(lon_west) / 15 + 0.5) * (1 if lon_west >= 0 else -1)
    zt = datetime.datetime(y, mo, d, h, mi, s) - datetime.timedelta(hours=zd)

    lines = [f"sight {name}",
             "entry Body=0",
             "entry cboBody=Polaris",
             f"entry cboDay={zt.day}",
             f"entry cboMonth={zt.month}",
             f"entry txtYear={zt.year}",
             f"entry txtTime={zt.hour:02d}{zt.minute:02d}{zt.second:02d}",
             f"entry txtZDh={'+' if zd >= 0 else '-'}{abs(zd)}",
             f"entry txtLDeg={dr_lat[0] if dr_lat else ''}",
             f"entry txtLMin={dr_lat[1] if dr_lat else ''}",
             f"entry cboL={dr_lat[2] if dr_lat else 'N'}",
             f"entry txtLoDeg={dr_lon[0]}",
             f"entry txtLoMin={dr_lon[1]}",
             f"entry cboLo={dr_lon[2]}",
             "entry optHsDMS=1",
             f"entry txtHsDeg={hs_deg}",
             f"entry txtHsMin={hs_min}",
             f"entry txtHsSec={hs_sec}",
             f"# apparent Dec {math.degrees(di):.6f} deg, GAST {math.degrees(gast):.6f} deg, "
             f"LHA Polaris {math.degrees(lha):.6f} deg, ha {ha:.6f} deg",
             f"expect latitude={lat:.6f}",
             f"expect Ho={ho * 60:.3f}"]
    if with_table_values:
        lha_aries = math.degrees(erfa.anp(gast - math.radians(lon_west)))
        approx_lat = float(dr_lat[0]) + float(dr_lat[1]) / 60 if dr_lat else ho
        if dr_lat and dr_lat[2] == "S":
            approx_lat = -approx_lat
        a0, total = table_values(y, lha_aries, 360 - ra_deg, dec_deg, approx_lat)
        lines += [f"expect a0={a0:.3f}",
                  f"expect total={total:.3f}"]
    lines.append("end")
    return lines


def main():
    out = ["# polaris reference: python3-erfa 2.0.0.1 (Polaris atci13 - eo, GAST gst06a); "
           "true latitude in degrees, Ho (true altitude) in arcmin; hs from Bennett's refraction, no dip, "
           "no index error, standard atmosphere; a0 and total (a0 + a1 + a2, the Polaris tables' defining "
           "formulas, unrounded) in arcmin",
           "# Made by tools/polaris_reference.py."]
    for sight in SIGHTS:
        out.append("")
        out.extend(sight_lines(*sight))
    with open("tests/data/polaris_reference.txt", "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
