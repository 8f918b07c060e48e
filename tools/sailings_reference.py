#!/usr/bin/python3
"""Makes the independent reference data of the sailings tests.

Five files under tests/data, each computed outside the program:

  meridional_parts_wgs84.txt
      Meridional parts as the American Practical Navigator's Table 6 gives
      them (WGS 84 spheroid, minutes of arc, 0.1'), computed here in bc at
      40 digits from the exact isometric latitude
          M = (10800 / pi) (atanh(sin L) - e atanh(e sin L)),
      e^2 = f (2 - f), f = 1 / 298.257223563: the closed form, not the
      truncated series the program uses.

  great_circle_geodsolve.txt
      Initial course, final course and distance between two positions, and
      the destination, final course from a start, course and distance, by
      GeodSolve (GeographicLib, Debian package geographiclib-tools) on a
      sphere (flattening 0). Course and distance: radius 10800 / pi nm (one
      minute of arc is one nautical mile). Destination: 3437.75 nm to the
      radian, the program's constant. The largest latitude reached between the
      two points: the geodesic sampled at 4000 points with GeodSolve -L, then
      refined by golden-section search on |latitude|.

  rhumb_line_rhumbsolve.txt
      Accurate rhumb-line course and distance by RhumbSolve (GeographicLib) on
      the sphere of radius 10800 / pi nm.

  rhumb_sailings_formulas.txt
      Mid-latitude and Mercator sailing worked by the navigator's formulas in
      Python (course and distance, and destination): mid-latitude
      Lm = (L1 + L2) / 2, departure = DLo cos Lm, tan C = departure / DLat,
      distance = DLat / cos C (departure along a parallel); Mercator
      tan C = DLo / m with m from the exact isometric latitude above (not the
      program's series), distance = DLat / cos C; destinations by the same
      relations solved for L2 and Lo2.

  route_points_reference.txt
      The points of a great-circle route at every whole 5 degrees of
      longitude: the latitude where GeodSolve's geodesic (sphere of radius
      10800 / pi nm) crosses each meridian, found by bisection along the line,
      and the rhumb line from each point to the next by RhumbSolve.

Positions are written as the program takes them: latitude north positive,
longitude west positive, degrees; GeographicLib's longitudes are east
positive and are converted here.

Run from the repository root:
    /usr/bin/python3 tools/sailings_reference.py
It rewrites the five files; running it again gives no diff with the same
tools (GeographicLib 2.1.2, bc 1.07.1).
"""

import math
import subprocess

NM = 1852.0
RADIUS_NM = 10800 / math.pi
RADIUS_M = RADIUS_NM * NM
DESTINATION_RADIUS_M = 3437.75 * NM
SPHERE = ["-e", repr(RADIUS_M), "0"]


def run(tool, args, lines):
    text = "\n".join(lines) + "\n"
    out = subprocess.run([tool] + args + ["-p", "9"], input=text, capture_output=True, text=True, check=True)
    return [[float(x) for x in row.split()] for row in out.stdout.strip().split("\n")]


def geod_inverse(l1, lo1, l2, lo2, sphere=SPHERE):
    return run("GeodSolve", sphere + ["-i"], [f"{l1!r} {-lo1!r} {l2!r} {-lo2!r}"])[0]


def geod_line(l1, lo1, azi, distances_m, sphere=SPHERE):
    return run("GeodSolve", sphere + ["-L", repr(l1), repr(-lo1), repr(azi), "-u"], [repr(s) for s in distances_m])


def largest_latitude(l1, lo1, azi, dist_m, sphere=SPHERE):
    """The latitude of largest magnitude on the geodesic between its ends."""
    n = 4000
    ss = [dist_m * k / n for k in range(n + 1)]
    lats = [row[0] for row in geod_line(l1, lo1, azi, ss, sphere)]
    k = max(range(n + 1), key=lambda i: abs(lats[i]))
    if k in (0, n):
        return lats[k]
    lo, hi = ss[k - 1], ss[k + 1]
    g = (math.sqrt(5) - 1) / 2
    for _ in range(60):
        a = hi - g * (hi - lo)
        b = lo + g * (hi - lo)
        la, lb = (row[0] for row in geod_line(l1, lo1, azi, [a, b], sphere))
        if abs(la) > abs(lb):
            hi = b
        else:
            lo = a
    return geod_line(l1, lo1, azi, [(lo + hi) / 2], sphere)[0][0]


def course(azi):
    return azi % 360.0


# ---- meridional parts ------------------------------------------------------

BC_MERIDIONAL = """scale=40
pi=4*a(1)
f=1/298.257223563
e=sqrt(f*(2-f))
define t(x){ return l((1+x)/(1-x))/2 }
define m(d){ auto s; s=s(d*pi/180); return (10800/pi)*(t(s)-e*t(e*s)) }
"""

MERIDIONAL_ROWS = [(d, 0) for d in range(0, 90)] + [
    (0, 30), (10, 15), (33, 47), (45, 59), (59, 30), (75, 12), (84, 59), (89, 30), (89, 59)]


def meridional_parts():
    rows = sorted(MERIDIONAL_ROWS)
    script = BC_MERIDIONAL + "".join(f"m({d}+{m}/60)\n" for d, m in rows)
    out = subprocess.run(["bc", "-l"], input=script, capture_output=True, text=True, check=True).stdout.split()
    lines = ["# meridional parts: bc 1.07.1, WGS 84 (f = 1/298.257223563), exact isometric latitude "
             "M = (10800/pi)(atanh(sin L) - e atanh(e sin L)); columns latitude degrees,latitude minutes,"
             "M (minutes of arc, 4 decimals); the rows of the American Practical Navigator's Table 6 (0.1')"]
    for (d, m), value in zip(rows, out):
        lines.append(f"{d},{m},{float(value):.4f}")
    return lines


# ---- great circle -------------------------------------------------------------

# L1, Lo1, L2, Lo2 (north and west positive).
COURSE_DISTANCE = [
    (40, 30, 50, -120),
    (-40, 30, -50, -120),
    (0, 0, -30, 40),
    (30, -142, 35, 121),
    (35, 121, 30, -142),
    (-(43 + 3 / 60), 23 + 42.9 / 60, 64 + 23.5 / 60, -(178 + 55.1 / 60)),
    (37 + 48.5 / 60, 122 + 27.8 / 60, -(33 + 51.7 / 60), -(151 + 12.6 / 60)),
    (-(33 + 55 / 60), -(18 + 25 / 60), -(31 + 57 / 60), -(115 + 51 / 60)),
    (51 + 30 / 60, 0.1, 40 + 42 / 60, 74),
    (10, 170, 12, -175),
    (-5, -100, 20, 60),
    (60, 10, 61, 12),
    (0, 10, 0, 50),
    (20, 180, 25, -175),
]

# L1, Lo1, course (true), distance (nm).
DESTINATION = [
    (40, 30, 45, 3000),
    (-40, 30, 135, 2500),
    (10, -170, 80, 4000),
    (35, 121, 300, 5000),
    (-(43 + 3 / 60), 23 + 42.9 / 60, 330, 9000),
    (0, 0, 90, 1200),
    (20, 60, 200, 7000),
]


def great_circle():
    lines = [f"# great circle: GeodSolve (GeographicLib 2.1.2) on a sphere, flattening 0; course and distance with "
             f"radius 10800/pi nm, destination with 3437.75 nm to the radian; largest latitude by sampling the "
             f"geodesic; rows 'cd L1,Lo1,L2,Lo2,initial course,final course,distance nm,largest latitude' and "
             f"'dest L1,Lo1,course,distance nm,L2,Lo2,final course,largest latitude' (degrees, north and west positive)"]
    for l1, lo1, l2, lo2 in COURSE_DISTANCE:
        azi1, azi2, s12 = geod_inverse(l1, lo1, l2, lo2)
        top = largest_latitude(l1, lo1, azi1, s12)
        lines.append("cd " + ",".join(f"{x:.9f}" for x in (l1, lo1, l2, lo2, course(azi1), course(azi2), s12 / NM, top)))
    dsphere = ["-e", repr(DESTINATION_RADIUS_M), "0"]
    for l1, lo1, c, dist in DESTINATION:
        lat2, lon2, azi2 = geod_line(l1, lo1, c, [dist * NM], dsphere)[0]
        lon2 = (lon2 + 180) % 360 - 180
        top = largest_latitude(l1, lo1, c, dist * NM, dsphere)
        lines.append("dest " + ",".join(f"{x:.9f}" for x in (l1, lo1, c, dist, lat2, -lon2, course(azi2), top)))
    return lines


# ---- rhumb line ---------------------------------------------------------------

RHUMB = [
    (40, 30, 50, -120),
    (10, 60, -12, 70),
    (-35, 20, -34, 18),
    (60, 170, 58, -178),
    (0, 10, 1, 11),
    (45, 10, 45, 12),
    (20, 30, 25, 30),
    (-25, 30, -30, 30),
    (80, 10, 85, 100),
]


def rhumb_lines():
    lines = ["# rhumb line: RhumbSolve (GeographicLib 2.1.2) -i on a sphere of radius 10800/pi nm, flattening 0; "
             "columns L1,Lo1,L2,Lo2 (degrees, north and west positive),course (deg true),distance (nm)"]
    for l1, lo1, l2, lo2 in RHUMB:
        azi, s12, _ = run("RhumbSolve", SPHERE + ["-i"], [f"{l1!r} {-lo1!r} {l2!r} {-lo2!r}"])[0]
        lines.append(",".join(f"{x:.9f}" for x in (l1, lo1, l2, lo2, course(azi), s12 / NM)))
    return lines


# ---- mid-latitude and Mercator sailing ------------------------------------

WGS84_E = math.sqrt((1 / 298.257223563) * (2 - 1 / 298.257223563))


def exact_meridional_parts(lat):
    s = math.sin(math.radians(lat))
    return (10800 / math.pi) * (math.atanh(s) - WGS84_E * math.atanh(WGS84_E * s))


def true_course(angle, dlat, dlo_east):
    """A course angle from the meridian (0..90) as a true course."""
    if dlat >= 0:
        return angle if dlo_east else 360 - angle
    return 180 - angle if dlo_east else 180 + angle


# method, L1, Lo1, L2, Lo2 (north and west positive)
RHUMB_SAILINGS_CD = [
    ("midlat", 40, 70, 41, 68.5),
    ("midlat", -12.5, -40, -14.25, -43),
    ("midlat", 50, 10, 50, 12),
    ("mercator", 40, 70, 45, 50),
    ("mercator", 10, -30, -20, -60),
    ("mercator", 60, 5, 58, 179),
]

# method, L1, Lo1, course, distance nm
RHUMB_SAILINGS_DEST = [
    ("midlat", 40, 70, 45, 300),
    ("midlat", -35, -20, 250, 500),
    ("mercator", 40, 70, 45, 3000),
    ("mercator", 10, -30, 200, 2000),
]


def rhumb_sailings():
    lines = ["# rhumb sailings: Python, the navigator's mid-latitude and Mercator formulas, meridional parts from the "
             "exact isometric latitude (WGS 84); rows 'cd METHOD,L1,Lo1,L2,Lo2,course (deg true),distance (nm)' and "
             "'dest METHOD,L1,Lo1,course,distance,L2,Lo2' (degrees, north and west positive)"]
    for method, l1, lo1, l2, lo2 in RHUMB_SAILINGS_CD:
        dlat = (l2 - l1) * 60
        dlo = lo2 - lo1
        if abs(dlo) > 180:
            dlo -= math.copysign(360, dlo)
        dlo *= 60  # west positive, minutes
        if method == "midlat":
            dep = dlo * math.cos(math.radians((l1 + l2) / 2))
        else:
            dep = None
        if dlat == 0:
            angle = 90.0
            dist = abs(dlo) * math.cos(math.radians(l1))
        elif method == "midlat":
            angle = math.degrees(math.atan(abs(dep) / abs(dlat)))
            dist = abs(dlat) / math.cos(math.radians(angle))
        else:
            m = abs(exact_meridional_parts(l2) - exact_meridional_parts(l1))
            angle = math.degrees(math.atan(abs(dlo) / m))
            dist = abs(dlat) / math.cos(math.radians(angle))
        lines.append("cd " + method + "," + ",".join(
            f"{x:.9f}" for x in (l1, lo1, l2, lo2, true_course(angle, dlat, dlo < 0), dist)))
    for method, l1, lo1, c, dist in RHUMB_SAILINGS_DEST:
        l2 = l1 + dist * math.cos(math.radians(c)) / 60
        east = -math.sin(math.radians(c))  # a westward DLo is positive
        if method == "midlat":
            dlo = dist * east / math.cos(math.radians((l1 + l2) / 2)) / 60
        else:
            m = exact_meridional_parts(l2) - exact_meridional_parts(l1)
            dlo = -m * math.tan(math.radians(c)) / 60
        lo2 = (lo1 + dlo + 180) % 360 - 180
        lines.append("dest " + method + "," + ",".join(f"{x:.9f}" for x in (l1, lo1, c, dist, l2, lo2)))
    return lines


# ---- points on a great-circle route -----------------------------------------

ROUTES = [
    ("30N 142E to 35N 121W", 30, -142, 35, 121),
    ("35N 121W to 30N 142E", 35, 121, 30, -142),
    ("12 30N 12 30W to 40N 60E", 12.5, 12.5, 40, -60),
]


def crossing_latitudes(l1, lo1, azi, s12, targets_east):
    """Latitude where the geodesic from (l1, lo1) crosses each unrolled east longitude."""
    n = 2000
    # A little past the end, so that an end on a listed meridian is bracketed.
    ss = [s12 * 1.001 * k / n for k in range(n + 1)]
    lons = [row[1] for row in geod_line(l1, lo1, azi, ss)]
    brackets = []
    for t in targets_east:
        k = next(i for i in range(n) if (lons[i] - t) * (lons[i + 1] - t) <= 0)
        brackets.append([ss[k], ss[k + 1]])
    for _ in range(70):
        mids = [(a + b) / 2 for a, b in brackets]
        rows = geod_line(l1, lo1, azi, mids)
        for br, t, row, mid in zip(brackets, targets_east, rows, mids):
            below = (row[1] - t) * (lons[0] - t) > 0  # still on the start's side
            if below:
                br[0] = mid
            else:
                br[1] = mid
    return [row[0] for row in geod_line(l1, lo1, azi, [(a + b) / 2 for a, b in brackets])]


def route_points():
    lines = ["# route points: GeodSolve -L -u (geodesic crossings of each meridian, bisection) and RhumbSolve -i "
             "(legs) on a sphere of radius 10800/pi nm, GeographicLib 2.1.2; per route 'route NAME' and "
             "'L1,Lo1,L2,Lo2', then 'point Lo,L,leg course,leg distance' (degrees north and west positive, leg from "
             "the point before, deg true and nm, unrounded), 'end leg course,leg distance' when the destination is "
             "not a listed point, and 'total' (nm, the sum of the legs rounded to 0.1 nm)"]
    for name, l1, lo1, l2, lo2 in ROUTES:
        azi1, _, s12 = geod_inverse(l1, lo1, l2, lo2)
        # The listed west-positive longitudes, whole multiples of 5 strictly
        # between the ends in the route's sense, or on an end.
        east1, east2 = -lo1, -lo2
        delta = (east2 - east1 + 540) % 360 - 180  # eastward positive, the shorter way
        step = 5 if delta > 0 else -5
        first = math.floor(east1 / 5) * 5 + 5 if step > 0 else math.ceil(east1 / 5) * 5 - 5
        if east1 % 5 == 0:
            first = east1
        targets = []
        t = first
        while (t - (east1 + delta)) * step <= 1e-9:
            targets.append(t)
            t += step
        lats = crossing_latitudes(l1, lo1, azi1, s12, targets)
        lines.append(f"route {name}")
        lines.append(",".join(f"{x:.9f}" for x in (l1, lo1, l2, lo2)))
        prev = (l1, east1)
        total = 0.0
        for t, lat in zip(targets, lats):
            azi, s, _ = run("RhumbSolve", SPHERE + ["-i"], [f"{prev[0]!r} {prev[1]!r} {lat!r} {t!r}"])[0]
            west = -((t + 180) % 360 - 180)
            lines.append("point " + ",".join(f"{x:.9f}" for x in (west, lat, course(azi), s / NM)))
            total += half_up(s / NM)
            prev = (lat, t)
        if abs(targets[-1] - (east1 + delta)) > 1e-9:
            azi, s, _ = run("RhumbSolve", SPHERE + ["-i"], [f"{prev[0]!r} {prev[1]!r} {l2!r} {east2!r}"])[0]
            lines.append("end " + ",".join(f"{x:.9f}" for x in (course(azi), s / NM)))
            total += half_up(s / NM)
        lines.append(f"total {total:.1f}")
    return lines


def half_up(x):
    """x rounded to 0.1, a half upwards, as the list prints a leg."""
    return math.floor(x * 10 + 0.5) / 10


def write(name, lines):
    with open(f"tests/data/{name}", "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write("meridional_parts_wgs84.txt", meridional_parts())
    write("great_circle_geodsolve.txt", great_circle())
    write("rhumb_line_rhumbsolve.txt", rhumb_lines())
    write("rhumb_sailings_formulas.txt", rhumb_sailings())
    write("route_points_reference.txt", route_points())
