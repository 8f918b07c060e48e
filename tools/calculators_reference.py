#!/usr/bin/python3
"""Reference rows for the piloting calculators, computed here independently of
the program.

Length of a degree (the American Practical Navigator's Table 7), two ways:

- "S" rows: the table's own series for the WGS84 spheroid, evaluated as the
  table window does it, in IEEE single precision (numpy.float32) with every
  value stored before the next one is formed and rounded half up afterwards:
    latitude  111132.92 - 559.82 cos 2L + 1.175 cos 4L - 0.0023 cos 6L  m
    longitude 111412.84 cos L - 93.5 cos 3L + 0.118 cos 5L               m
  feet = m * 3.2808399, statute miles = ft / 5280, nautical miles = m / 1852;
  the sphere: 60 nm (111120 m) of latitude, 60 cos L nm of longitude.
- "E" rows: the exact lengths on the WGS84 ellipsoid (a and f from
  geographiclib's Geodesic.WGS84): a degree of latitude M pi/180 with the
  meridian radius of curvature M = a (1 - e^2) / (1 - e^2 sin^2 L)^1.5, and a
  degree of longitude N cos L pi/180 with N = a / sqrt(1 - e^2 sin^2 L), in
  metres to 0.001. The series is a truncation of these (a few millimetres).

Distances (Tables 12, 13, 15, 16 and 17), from exact plane geometry in the
earth's great-circle plane, with terrestrial refraction taken as an enlarged
earth radius Re = R / beta (R = 3440.1 nm, 6076.1154 ft to the nm), solved by
bisection where the distance is not explicit. The tables' closed formulas
are the small-angle (parabolic) forms of these models:

- T12, distance of the horizon: Re acos(Re / (Re + h)), beta = 0.8279.
- T13, geographical range: the sum of the horizon distances of eye and object.
- T16, waterline at the object to its top (object nearer than the horizon):
  the right triangle, d = H / tan(A).
- T17, waterline at the object to the sea horizon beyond it, beta = 0.8279:
  the angle between the sea horizon (dip acos(Re / (Re + h))) and the
  waterline seen from height h, solved for the distance, in yards.
- T15, sea horizon to the top of an object beyond it, for an angle A already
  corrected for dip (the top's elevation above the eye's horizontal):
  Re = 1 / 0.0002419 nm (beta = 0.8321), solved for the distance.

Usage: /usr/bin/python3 tools/calculators_reference.py > tests/data/calculators_reference.txt
"""

import math

import numpy as np
from geographiclib.geodesic import Geodesic

HEADER = ("# calculators reference v1: Table 7 lengths of a degree (ft, m, statute mi, nm; S = the table's "
          "series in single precision, E = exact WGS84 from geographiclib's a and f, m) and Tables 12, 13, 15, "
          "16, 17 distances (exact plane geometry with refraction as an enlarged earth radius; heights ft, "
          "angles arcmin, distances nm or yards); made by tools/calculators_reference.py")

F32 = np.float32
FT_PER_M_TABLE = 3.2808399
FT_PER_NM = 6076.1154
YARDS_PER_NM = 2025.3718
R_NM = 3440.1


def half_up(x, places):
    """Int(x * 10^places + 0.5) / 10^places on a float32, as the table stores it."""
    scale = 10.0 ** places
    return F32(math.floor(float(x) * scale + 0.5) / scale)


def text(x, places):
    return "%.*f" % (places, float(x))


def series_row(lat):
    L = math.radians(lat)
    sphere_lat_m = F32(111120.0)
    sphere_lat_ft = F32(float(sphere_lat_m) * FT_PER_M_TABLE)
    sphere_lat_mi = F32(float(sphere_lat_ft) / 5280)
    sphere_lon_nm = F32(60 * math.cos(L))
    sphere_lon_m = F32(float(sphere_lon_nm) * 1852)
    sphere_lon_ft = F32(float(sphere_lon_m) * FT_PER_M_TABLE)
    sphere_lon_mi = F32(float(sphere_lon_ft) / 5280)
    lat_m = F32(111132.92 - 559.82 * math.cos(2 * L) + 1.175 * math.cos(4 * L) - 0.0023 * math.cos(6 * L))
    lon_m = F32(111412.84 * math.cos(L) - 93.5 * math.cos(3 * L) + 0.118 * math.cos(5 * L))

    def spheroid(m):
        ft = F32(float(m) * FT_PER_M_TABLE)
        mi = F32(float(ft) / 5280)
        nm = F32(float(m) / 1852)
        return [half_up(ft, 0), half_up(m, 0), half_up(mi, 3), half_up(nm, 3)]

    sphere_lat = [half_up(sphere_lat_ft, 0), half_up(sphere_lat_m, 0), half_up(sphere_lat_mi, 3), F32(60)]
    sphere_lon = [half_up(sphere_lon_ft, 0), half_up(sphere_lon_m, 0), half_up(sphere_lon_mi, 3),
                  half_up(sphere_lon_nm, 3)]
    cells = []
    for group in (sphere_lat, spheroid(lat_m), sphere_lon, spheroid(lon_m)):
        cells += [text(group[0], 0), text(group[1], 0), text(group[2], 3), text(group[3], 3)]
    return cells


def exact_row(lat):
    g = Geodesic.WGS84
    e2 = g.f * (2 - g.f)
    s = math.sin(math.radians(lat))
    w = 1 - e2 * s * s
    meridian = g.a * (1 - e2) / w ** 1.5
    normal = g.a / math.sqrt(w)
    return ["%.3f" % (meridian * math.pi / 180), "%.3f" % (normal * math.cos(math.radians(lat)) * math.pi / 180)]


def horizon_nm(h_ft, beta=0.8279):
    re = R_NM / beta
    h = h_ft / FT_PER_NM
    return re * math.acos(re / (re + h))


def bisect(f, lo, hi, target):
    """The x in [lo, hi] where the decreasing f(x) equals target."""
    for _ in range(200):
        mid = (lo + hi) / 2
        if f(mid) > target:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def waterline_to_sea_yards(h_ft, angle_arcmin, beta=0.8279):
    re = R_NM / beta
    h = h_ft / FT_PER_NM
    dip = math.acos(re / (re + h))

    def depression(d):  # below the horizontal, of the waterline d nm away
        th = d / re
        return math.atan2(re + h - re * math.cos(th), re * math.sin(th))

    target = math.radians(angle_arcmin / 60) + dip
    d = bisect(depression, 1e-9, re * dip, target)
    return d * YARDS_PER_NM


def sea_horizon_to_top_nm(h_ft, big_h_ft, angle_arcmin):
    re = 1 / 0.0002419
    h = h_ft / FT_PER_NM
    top = big_h_ft / FT_PER_NM

    def elevation(d):  # of the top above the eye's horizontal, d nm away
        th = d / re
        return math.atan2((re + top) * math.cos(th) - (re + h), (re + top) * math.sin(th))

    return bisect(elevation, 1e-9, 200.0, math.radians(angle_arcmin / 60))


def main():
    print(HEADER)
    print("# S lat -> ft m mi nm for: sphere latitude, spheroid latitude, sphere longitude, spheroid longitude")
    for lat in range(0, 91):
        print("S %d -> %s" % (lat, " ".join(series_row(lat))))
    print("# E lat -> metres of a degree of latitude, of longitude (exact ellipsoid)")
    for lat in range(0, 91, 5):
        print("E %d -> %s" % (lat, " ".join(exact_row(lat))))
    print("# T12 heightOfEyeFt -> nm")
    for h in (1, 5, 10, 20, 50, 100, 200, 500, 1000, 5000, 9999):
        print("T12 %g -> %.6f" % (h, horizon_nm(h)))
    print("# T13 heightOfEyeFt heightOfObjectFt -> nm")
    for h, big_h in ((9, 100), (5, 50), (10, 1000), (30, 200), (100, 100), (15, 2500)):
        print("T13 %g %g -> %.6f" % (h, big_h, horizon_nm(h) + horizon_nm(big_h)))
    print("# T16 heightOfObjectFt angleArcmin -> nm")
    for big_h, a in ((100, 60), (50, 30), (200, 120), (1000, 300), (30, 600), (500, 2700), (75, 15)):
        print("T16 %g %g -> %.6f" % (big_h, a, big_h / math.tan(math.radians(a / 60)) / FT_PER_NM))
    print("# T17 heightOfEyeFt angleArcmin -> yards")
    for h, a in ((30, 10), (10, 5), (20, 30), (50, 60), (100, 20), (6, 2), (40, 180)):
        print("T17 %g %g -> %.3f" % (h, a, waterline_to_sea_yards(h, a)))
    print("# T15 heightOfEyeFt heightOfObjectFt correctedAngleArcmin -> nm")
    for h, big_h, a in ((10, 200, 26.9326), (10, 200, -2.07), (20, 500, 5), (50, 1000, 10), (15, 300, 0),
                        (30, 2000, 30), (10, 10, 0)):
        print("T15 %g %g %g -> %.6f" % (h, big_h, a, sea_horizon_to_top_nm(h, big_h, a)))


if __name__ == "__main__":
    main()
