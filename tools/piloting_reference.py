#!/usr/bin/python3
"""Works the piloting scenarios of the piloting tests by plain vector geometry.

Each problem is solved here in its own way, by vectors in the plane (or in
space on the sphere), not by the formulas the program uses:

  - radar plotting, two observations (maneuvering board type A): the contact's
    plotted positions P1, P2 relative to the own ship give the relative
    velocity v = (P2 - P1) / dt; the time of the CPA after the second
    observation is t = -(P2 . v) / |v|^2, the CPA point P2 + v t, its range and
    bearing; DRM and SRM are the direction and length of v; the contact's
    velocity is v plus the own ship's. The range still closes while t > 0.
  - radar plotting, courses and speeds (type B): the same from P0 and
    v = V2 - V1.
  - true wind: the apparent wind's velocity (blowing towards its "from"
    direction + 180) plus the vessel's velocity; reported as the direction it
    comes from and its speed.
  - distance by two bearings: the vessel runs north from (0, 0) to (0, d); the
    object is where the two bearing rays cross (two linear equations); its
    distance from the second position, its distance abeam (when the vessel's
    y equals the object's) and the run still to go.
  - fix by cross bearings: on the unit sphere, each bearing line is the great
    circle through its object along the course bearing + 180 (from the
    object to the vessel); its pole is object x direction. The fix is the
    normalised cross product of the two poles, taken on the side the two
    courses point to; reported with its distance from object 1 (a fix 90
    degrees or more away lies on the far side of the earth).
  - course made good by three bearings: the object at the origin, the vessel
    on the three bearing lines at distances r1, r2 = 1, r3, the three points
    collinear with (P2 - P1) = (I1 / I2) (P3 - P2): two linear equations in r1
    and r3; the course made good is the direction of P3 - P1.
  - course to steer and intended track: the heading h with
    CS sin(h - DC) + (cross component of the current) = 0, the speed of
    advance along DC, and the speed through the water that, steered on h,
    advances at the cruising speed along DC; where that speed is zero or
    below (the current alone advances as fast along DC or faster), the
    speed through the water that makes good the cruising speed along DC,
    the length of the planned velocity less the current's; the track is the
    direction of the vector sum of heading and current.

Run from the repository root:
    /usr/bin/python3 tools/piloting_reference.py
It rewrites tests/data/piloting_reference.txt; running it again gives no diff.
Directions are degrees (true), distances nautical miles, speeds knots, times
minutes; positions are degrees, latitude north positive, longitude west
positive.
"""

import math

OUTPUT = "tests/data/piloting_reference.txt"
HEADER = ("# piloting reference: plain vector geometry (python3 math); degrees, nautical miles, knots, "
          "minutes; latitude north +, longitude west +")


def unit(deg):
    """East and north components of a unit vector along a direction."""
    return math.sin(math.radians(deg)), math.cos(math.radians(deg))


def direction(e, n):
    return math.degrees(math.atan2(e, n)) % 360


def hhmm(text):
    return int(text[:2]) * 60 + int(text[2:])


def block(name, entries, expect):
    lines = ["sight " + name]
    lines += ["entry %s=%s" % (k, v) for k, v in entries]
    lines += ["expect %s=%.9f" % (k, v) for k, v in expect]
    lines.append("end")
    return lines


# ---- radar plotting --------------------------------------------------------

def cpa_two_observations(name, time1, bearing1, range1, time2, bearing2, range2, course1="", speed1="",
                         next_day=False):
    t1, t2 = hhmm(time1), hhmm(time2)
    if next_day:
        t2 += 1440
    dt = t2 - t1
    e1, n1 = unit(float(bearing1))
    e2, n2 = unit(float(bearing2))
    p1 = (float(range1) * e1, float(range1) * n1)
    p2 = (float(range2) * e2, float(range2) * n2)
    v = ((p2[0] - p1[0]) / dt, (p2[1] - p1[1]) / dt)  # nm per minute
    vv = v[0] ** 2 + v[1] ** 2
    t = -(p2[0] * v[0] + p2[1] * v[1]) / vv
    cpa = (p2[0] + v[0] * t, p2[1] + v[1] * t)
    own = (0.0, 0.0)
    if speed1:
        oe, on = unit(float(course1 or 0))
        own = (float(speed1) * oe, float(speed1) * on)
    contact = (v[0] * 60 + own[0], v[1] * 60 + own[1])
    expect = [("closing", 1.0 if t > 0 else 0.0), ("drm", direction(*v)), ("srm", math.sqrt(vv) * 60),
              ("course2", direction(*contact)), ("speed2", math.hypot(*contact))]
    if t > 0:
        expect += [("cpa", math.hypot(*cpa)), ("minutes", t), ("bearingAtCpa", direction(*cpa)),
                   ("clockMinutes", (t2 + t) % 1440)]
    entries = [("txtTime1", time1), ("txtBearing1", bearing1), ("txtRange1", range1), ("txtTime2", time2),
               ("txtBearing2", bearing2), ("txtRange2", range2), ("txtV1Course", course1),
               ("txtV1Speed", speed1), ("dayAfter", "yes" if next_day else "")]
    return block("typeA " + name, entries, expect)


def cpa_courses_and_speeds(name, course1, speed1, course2, speed2, bearing, rng):
    e, n = unit(float(bearing))
    p0 = (float(rng) * e, float(rng) * n)
    a = unit(float(course1))
    b = unit(float(course2))
    v = (float(speed2) * b[0] - float(speed1) * a[0], float(speed2) * b[1] - float(speed1) * a[1])
    vv = v[0] ** 2 + v[1] ** 2
    t = -(p0[0] * v[0] + p0[1] * v[1]) / vv  # hours
    cpa = (p0[0] + v[0] * t, p0[1] + v[1] * t)
    expect = [("closing", 1.0 if t > 0 else 0.0), ("drm", direction(*v)), ("srm", math.sqrt(vv))]
    if t > 0:
        expect += [("cpa", math.hypot(*cpa)), ("minutes", t * 60), ("bearingAtCpa", direction(*cpa))]
    entries = [("txtCourse1", course1), ("txtSpeed1", speed1), ("txtCourse2", course2), ("txtSpeed2", speed2),
               ("txtBearing", bearing), ("txtRange", rng)]
    return block("typeB " + name, entries, expect)


def true_wind(name, course, speed, wind_speed, wind_dir):
    c = float(course or 0)
    own = unit(c)
    towards = unit(c + float(wind_dir) + 180)
    w = (float(wind_speed) * towards[0] + float(speed or 0) * own[0],
         float(wind_speed) * towards[1] + float(speed or 0) * own[1])
    expect = [("from", (direction(*w) + 180) % 360), ("speed", math.hypot(*w))]
    entries = [("txtCourse", course), ("txtSpeed", speed), ("txtWindSpeed", wind_speed), ("txtWindDir", wind_dir)]
    return block("wind " + name, entries, expect)


# ---- bearings --------------------------------------------------------------

def solve2(a11, a12, b1, a21, a22, b2):
    det = a11 * a22 - a12 * a21
    return (b1 * a22 - a12 * b2) / det, (a11 * b2 - b1 * a21) / det


def two_bearings(name, relative1, relative2, dist="", speed="", minutes=""):
    """The run is the distance, or speed and run time in minutes."""
    d = float(dist) if dist else float(speed) * float(minutes) / 60
    # Rays (0, 0) + s u1 and (0, d) + r u2, u = (sin A, cos A) off the bow.
    u1, u2 = unit(float(relative1)), unit(float(relative2))
    s, r = solve2(u1[0], -u2[0], 0.0, u1[1], -u2[1], d)
    obj = (s * u1[0], s * u1[1])
    expect = [("D2", r), ("P", abs(obj[0])), ("Q", obj[1] - d)]
    if speed:
        expect.append(("minutes", (obj[1] - d) / float(speed) * 60))
    entries = [("txtBearing1", relative1), ("txtBearing2", relative2), ("txtDist", dist), ("txtSpeed", speed),
               ("txtTimem", minutes)]
    return block("distance " + name, entries, expect)


def to_vector(lat, lon_west):
    phi, lam = math.radians(lat), math.radians(-lon_west)
    return (math.cos(phi) * math.cos(lam), math.cos(phi) * math.sin(lam), math.sin(phi))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def course_vector(lat, lon_west, course):
    phi, lam = math.radians(lat), math.radians(-lon_west)
    east = (-math.sin(lam), math.cos(lam), 0.0)
    north = (-math.sin(phi) * math.cos(lam), -math.sin(phi) * math.sin(lam), math.cos(phi))
    c = math.radians(course)
    return tuple(math.cos(c) * n + math.sin(c) * e for n, e in zip(north, east))


def bearing_from(vessel, obj):
    """Initial great-circle course from the vessel to the object, to 0.1 degree."""
    v, p = to_vector(*vessel), to_vector(*obj)
    towards = tuple(pc - dot(p, v) * vc for pc, vc in zip(p, v))
    north, east = course_vector(vessel[0], vessel[1], 0), course_vector(vessel[0], vessel[1], 90)
    return "%.1f" % (math.degrees(math.atan2(dot(towards, east), dot(towards, north))) % 360)


def cross_bearings_seen(name, vessel, obj1, obj2):
    """The bearings a vessel at `vessel` takes on the two objects."""
    return cross_bearings(name, bearing_from(vessel, obj1), bearing_from(vessel, obj2), obj1, obj2)


def cross_bearings(name, bearing1, bearing2, obj1, obj2):
    """obj = (lat deg, lon deg west +); bearings true from vessel to object."""
    p1, p2 = to_vector(*obj1), to_vector(*obj2)
    d1 = course_vector(obj1[0], obj1[1], float(bearing1) + 180)
    d2 = course_vector(obj2[0], obj2[1], float(bearing2) + 180)
    x = cross(cross(p1, d1), cross(p2, d2))
    norm = math.sqrt(dot(x, x))
    x = tuple(c / norm for c in x)
    if dot(x, d1) < 0:
        x = tuple(-c for c in x)
    lat = math.degrees(math.asin(x[2]))
    lon_west = -math.degrees(math.atan2(x[1], x[0]))
    expect = [("forward2", 1.0 if dot(x, d2) > 0 else 0.0),
              ("distance1", math.degrees(math.acos(max(-1.0, min(1.0, dot(x, p1)))))),
              ("latitude", lat), ("longitude", lon_west)]

    def texts(value, pos, neg):
        deg = int(abs(value))
        minutes = (abs(value) - deg) * 60
        return str(deg), "%.4f" % minutes, pos if value >= 0 else neg

    l1, l2 = texts(obj1[0], "N", "S"), texts(obj2[0], "N", "S")
    o1, o2 = texts(obj1[1], "W", "E"), texts(obj2[1], "W", "E")
    entries = [("txtBg1", bearing1), ("txtBg2", bearing2),
               ("txtL1Deg", l1[0]), ("txtL1Min", l1[1]), ("cboL1", l1[2]),
               ("txtLo1Deg", o1[0]), ("txtLo1Min", o1[1]), ("cboLo1", o1[2]),
               ("txtL2Deg", l2[0]), ("txtL2Min", l2[1]), ("cboL2", l2[2]),
               ("txtLo2Deg", o2[0]), ("txtLo2Min", o2[1]), ("cboLo2", o2[2])]
    return block("fix " + name, entries, expect)


def course_made_good(name, b1, i1, b2, i2, b3):
    # Vessel at -r (sin B, cos B) on each line; r2 = 1; P1 = P2 - k (P3 - P2).
    k = float(i1) / float(i2)
    u1, u2, u3 = unit(float(b1)), unit(float(b2)), unit(float(b3))
    p2 = (-u2[0], -u2[1])
    # -r1 u1 = (1 + k) p2 + k r3 u3  ->  r1 u1 + k r3 u3 = -(1 + k) p2
    r1, r3 = solve2(u1[0], k * u3[0], -(1 + k) * p2[0], u1[1], k * u3[1], -(1 + k) * p2[1])
    p1 = (-r1 * u1[0], -r1 * u1[1])
    p3 = (-r3 * u3[0], -r3 * u3[1])
    entries = [("txtB1", b1), ("txtI1", i1), ("txtB2", b2), ("txtI2", i2), ("txtB3", b3)]
    return block("cmg " + name, entries, [("course", direction(p3[0] - p1[0], p3[1] - p1[1]))])


# ---- current and leeway ----------------------------------------------------

def course_to_steer(name, dc, cs, set_, drift):
    dc_, cs_, drift_ = float(dc), float(cs), float(drift)
    along_u = unit(dc_)
    cross_u = (along_u[1], -along_u[0])  # to starboard
    cur = tuple(drift_ * c for c in unit(float(set_)))
    cur_cross = dot(cur, cross_u)
    cur_along = dot(cur, along_u)
    off = math.degrees(math.asin(-cur_cross / cs_))  # heading off the intended course
    heading = (dc_ + off) % 360
    h = unit(heading)
    soa = cs_ * dot(h, along_u) + cur_along
    required = (cs_ - cur_along) / dot(h, along_u)
    if required <= 0:
        planned = tuple(cs_ * c for c in along_u)
        required = math.hypot(planned[0] - cur[0], planned[1] - cur[1])
    entries = [("txtDC", dc), ("txtCS", cs), ("txtSet", set_), ("txtDrift", drift)]
    return block("cts " + name, entries, [("course", heading), ("soa", soa), ("required", required)])


def intended_track(name, heading, cs, set_, drift):
    h = unit(float(heading))
    cur = unit(float(set_))
    g = (float(cs) * h[0] + float(drift) * cur[0], float(cs) * h[1] + float(drift) * cur[1])
    entries = [("txtDC", heading), ("txtCS", cs), ("txtSet", set_), ("txtDrift", drift)]
    return block("track " + name, entries, [("course", direction(*g)), ("soa", math.hypot(*g))])


def main():
    lines = [HEADER, "# Made by tools/piloting_reference.py."]
    scenarios = [
        # Radar plotting, two observations.
        cpa_two_observations("contact on the starboard bow, own ship stopped",
                             "1000", "15", "5", "1006", "25", "4"),
        cpa_two_observations("crossing from port, own ship 000 at 12 kn",
                             "0912", "310", "8", "0924", "315", "6"),
        cpa_two_observations("overtaking contact astern, own ship 090 at 10 kn",
                             "1430", "250", "6", "1445", "245.5", "4.3", "90", "10"),
        cpa_two_observations("head-on drift, own ship 180 at 15 kn",
                             "0300", "172", "11.5", "0309", "170", "8.2", "180", "15"),
        cpa_two_observations("over midnight",
                             "2350", "40", "9", "0005", "50", "6.5", "20", "8", next_day=True),
        cpa_two_observations("range opening",
                             "1200", "60", "3.2", "1210", "75", "4.1", "0", "10"),
        cpa_two_observations("CPA passed between the observations",
                             "0800", "350", "3", "0806", "60", "2.8", "45", "12"),
        # Radar plotting, courses and speeds.
        cpa_courses_and_speeds("contact crossing ahead", "0", "10", "300", "10", "45", "5"),
        cpa_courses_and_speeds("contact on a converging course", "0", "10", "120", "10", "45", "5"),
        cpa_courses_and_speeds("faster ship overtaking", "270", "8", "280", "18", "110", "6"),
        cpa_courses_and_speeds("slow contact fine on the port bow", "35", "14", "200", "5", "20", "9.5"),
        cpa_courses_and_speeds("contact drawing away", "90", "12", "45", "15", "30", "4"),
        # True wind.
        true_wind("beam wind", "0", "10", "10", "90"),
        true_wind("port bow", "0", "10", "10", "-50"),
        true_wind("close-hauled", "215", "6.5", "17", "35"),
        true_wind("broad reach to port", "123.4", "7.2", "12.6", "-110"),
        true_wind("running, course empty", "", "5", "8", "160"),
        true_wind("course and wind past a full turn", "350", "7", "12", "30"),
        true_wind("course and wind below zero", "10", "7", "12", "-30"),
        # Distance by two bearings.
        two_bearings("doubling the angle on the bow", "30", "60", "5"),
        two_bearings("45 and abeam", "45", "90", "4"),
        two_bearings("23 and 46 with speed", "23", "46", speed="8", minutes="24"),
        two_bearings("fine bearings with speed", "17", "39", speed="12.5", minutes="13"),
        # Fix by cross bearings.
        cross_bearings("two lights south of the vessel", "217", "143", (41.0, 71.0), (41.0, 70 + 50 / 60)),
        cross_bearings("wide separation", "294", "323", (41.0, 71.0), (41.0, 70 + 50 / 60)),
        cross_bearings("objects on one meridian", "197", "343", (41.0, 71.0), (41 + 10 / 60, 71.0)),
        cross_bearings_seen("southern hemisphere, east longitude", (-33.912, -151.2885),
                            (-33.85, -151.25), (-33.95, -151.32)),
        cross_bearings_seen("across the 180th meridian", (16.47, 179.98), (16.5, 179.9), (16.42, -179.95)),
        cross_bearings_seen("high latitude, long lines", (69.62, -18.91), (69.81, -18.52), (69.55, -19.4)),
        cross_bearings("bearings 200 degrees apart", "10", "210", (41 + 9.8 / 60, 70 + 57.7 / 60),
                       (40 + 51.3 / 60, 71 + 6.6 / 60)),
        cross_bearings("bearings 300 degrees apart", "10", "310", (41 + 9.8 / 60, 70 + 57.7 / 60),
                       (41 + 6.4 / 60, 71 + 10.2 / 60)),
        cross_bearings("lines that part near the objects", "135", "225", (41.0, 71.0), (41.0, 70 + 50 / 60)),
        # Course made good by three bearings.
        cmg("drawing aft on the starboard side", "63", "1", "81", "1", "104"),
        cmg("equal angles", "56", "1", "90", "1", "124"),
        cmg("unequal intervals", "20", "12", "42", "18", "77"),
        cmg("bearings decreasing", "300", "2.5", "270", "2", "238"),
        cmg("increasing, through 000", "335", "1", "351", "1", "358"),
        cmg("over north, second and third beyond it", "350", "1", "5", "1", "20"),
        cmg("over north, third beyond it", "340", "1", "355", "1", "8"),
        cmg("over north decreasing, third beyond it", "10", "1", "5", "1", "350"),
        cmg("over north decreasing, second and third beyond it", "5", "1", "355", "1", "340"),
        cmg("intervals 1 and 2", "20", "1", "42", "2", "77"),
        cmg("intervals 2 and 4", "20", "2", "42", "4", "77"),
        # Course to steer and intended track.
        course_to_steer("head current", "0", "6", "180", "2"),
        course_to_steer("beam current", "0", "6", "90", "3"),
        course_to_steer("quartering current", "237", "7.5", "15", "2.3"),
        course_to_steer("fair current on the bow", "65", "5", "100", "1.8"),
        course_to_steer("fair current a little slower than the vessel", "0", "3", "10", "2.9"),
        course_to_steer("fair current as fast as the vessel", "0", "3", "0", "3"),
        course_to_steer("fair current faster than the vessel", "0", "2", "0", "3"),
        course_to_steer("current faster than the vessel on the bow", "74", "12.3", "81", "15.1"),
        intended_track("heading east, set north", "90", "6", "0", "2"),
        intended_track("heading west", "270", "6", "0", "2"),
        intended_track("heading 148", "148", "5.5", "262", "1.7"),
    ]
    for scenario in scenarios:
        lines += scenario
    with open(OUTPUT, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def cmg(*args):
    return course_made_good(*args)


if __name__ == "__main__":
    main()
