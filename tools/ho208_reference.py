#!/usr/bin/python3
"""Makes the independent reference reductions of the H.O. 208 edge tests: an
intercept across zero altitude (Hc just above the horizon, Ho just below it)
and intercepts of zero.

Each sight is worked as a student works H.O. 208, with the table's entries
computed here from the two right spherical triangles that the perpendicular
from the zenith to the body's hour circle makes, rather than read from a
printed page, and the student's rules coded apart from the program:

  - the assumed position as in tools/pub_tables_reference.py (the nearest
    whole-degree LHA and latitude, the assumed longitude that makes the LHA
    whole);
  - b, the foot of the perpendicular from the elevated pole:
    tan b = cos t / tan L, to 0.1' as the table prints it, counted toward the
    latitude's pole (negative beyond the equinoctial for t above 90);
  - the perpendicular: sin p = sin t cos L, never rounded (the table is
    entered with t and L);
  - d+b the sum of b and the declination, both signed toward the latitude's
    pole (0.1'); sin Hc = sin(d+b) cos p, Hc to 0.1';
  - Z' (tan Z' = 1 / (tan t sin L)) and Z'' (tan Z'' = cot(d+b) / sin p) to
    0.1 degree as printed; the azimuth angle is whichever of Z' + Z'' and
    |Z' - Z''| the sphere's own azimuth (atan2 of the body's east and north
    components) shows, so no naming rule is taken from the program;
  - a = Hc - Ho in minutes, positive Away; the AP/EP, the DR-LOP distance and
    the EP of the worksheet as in tools/pub_tables_reference.py, from Zn
    with its tenths.

Hc is also checked against the sphere's altitude at the assumed position
(within 0.15'), and every rounding is refused within a hair of a half.

A sight whose Ho is None takes the worked Hc as its Ho: the zero intercept.

Run from the repository root:
    /usr/bin/python3 tools/ho208_reference.py
It writes tests/data/ho208_reference.txt; running it again gives no diff.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pub_tables_reference import (DATA, Sight, altitude, azimuth_angle, positions_from_ap,  # noqa: E402
                                  rad, tenth, zn_from_z)

# name, GHA deg, GHA min, Dec deg, Dec min, Dec name, Ho deg, Ho min (None: Ho = Hc),
# L deg, L min, L name, Lo deg, Lo min, Lo name
SIGHTS = [
    ("Ho of minus 20 minutes against Hc of 0 degrees 10 minutes", 170, 20.0, 11, 56.7, "N", 0, -20.0, 40, 10.0,
     "N", 70, 35.0, "W"),
    ("Zero intercept, the DR on the assumed position", 30, 0.0, 20, 0.0, "N", None, None, 40, 0.0, "N", 0, 0.0,
     "W"),
    ("Zero intercept, the DR away from the assumed position", 100, 20.4, 15, 24.0, "N", None, None, 41, 45.0, "N",
     75, 10.0, "W"),
]


def deg(x):
    return math.degrees(x)


def work208(row):
    name, gd, gm, dd, dm, dn, hd, hm, ld, lm, ln, lod, lom, lon = row
    # The Ho of a zero intercept comes from the working below.
    s = Sight((name, gd, gm, dd, dm, dn, 0 if hd is None else hd, 0.0 if hm is None else hm, ld, lm, ln, lod, lom,
               lon, ""))
    t = s.asm_lha if s.asm_lha <= 180 else 360 - s.asm_lha
    lat = abs(s.asm_l)
    dec = -s.dec_abs if s.contrary else s.dec_abs  # toward the latitude's pole

    b = deg(math.atan(math.cos(rad(t)) / math.tan(rad(lat))))
    b = math.copysign(tenth(abs(b) * 60, "b") / 60, b)
    p = math.asin(math.sin(rad(t)) * math.cos(rad(lat)))
    db = b + dec
    hc_deg = deg(math.asin(math.sin(rad(db)) * math.cos(p)))
    hc = math.copysign(tenth(abs(hc_deg) * 60, "Hc"), hc_deg)  # minutes
    exact = altitude(lat, dec, s.asm_lha) * 60
    assert abs(hc - exact) < 0.15, (name, hc, exact)

    z1 = tenth(abs(deg(math.atan(1 / (math.tan(rad(t)) * math.sin(rad(lat)))))), "Z'")
    z2 = tenth(abs(deg(math.atan(1 / math.tan(rad(db)) / math.sin(p)))), "Z''")
    sphere_z = azimuth_angle(lat, dec, s.asm_lha)
    z = round(min((z1 + z2, abs(z1 - z2)), key=lambda c: abs(c - sphere_z)), 1)
    assert abs(z - sphere_z) < 0.15, (name, z, sphere_z)
    zn = round(zn_from_z(z, s.ln, s.lha), 1)

    if hd is None:
        s.hd, s.hm = int(hc // 60), round(hc % 60, 1)
        s.ho = hc
    a_nm = round(hc - s.ho, 1)
    out = s.assumed()
    out.update(Hc=hc, Z1=z1, Z2=z2, Z=z, ZN=zn, a=a_nm)
    out.update(positions_from_ap(s, hc, a_nm, zn, s.asm_lo_w))
    return s, out


def main():
    lines = ["# ho208 reference: H.O. 208 sight reductions worked by tools/ho208_reference.py, table entries from "
             "the right spherical triangles; angles in degrees (AsmL, AsmLHA, AsmLoWest west positive, Z1 for Z', "
             "Z2 for Z'', Z, ZN), minutes of arc (Hc, APEPL, APEPLo west positive, EPL, EPLo), nm (a, "
             "DRLOPDistance)"]
    for row in SIGHTS:
        s, out = work208(row)
        lines += ["", "sight " + s.name]
        entries = s.entries()
        del entries["Option"]
        entries["Option"] = ""
        lines += ["entry %s=%s" % (k, v) for k, v in entries.items()]
        lines += ["expect %s=%s" % (k, v) for k, v in out.items()]
        lines.append("end")
    with open(os.path.join(DATA, "ho208_reference.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
