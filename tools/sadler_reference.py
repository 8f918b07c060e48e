#!/usr/bin/python3
"""Works Sadler's technique for the tests of an observed altitude equal to,
or a little off, the computed one, and prints the work form's Hc, Ho and
intercept lines.

Each sight is worked as a student works it with the H.O. 211 tables, the rules
coded here apart from the program:

  - A = 100000 log10 csc x and B = 100000 log10 sec x, held as 32-bit floats,
    to 0.1 below 166 (Compact) or 239 (Original), else whole, a half up;
    the angle of an A value is asin(10^(-A/100000));
  - t, the declination and h1 (A(h1) = A(d) + A(L) to 0.1) at the table's
    step: whole minutes (Compact) or half minutes (Original);
  - (h1 + Ho)/2 with Ho in degrees as typed; A(h2) = B(d) + B(t) + B(L) -
    B((h1+Ho)/2) in single precision; h2 negative for t above 90, its next
    lower degree and the minutes above it at the step;
  - Hc = h1' + h2'; A(Z) = B(d) + A(t) - B(Hc) to 0.1, Z from the elevated
    pole (kept when K, tan K = tan d / cos t, exceeds L and the names are
    the same), Zn by the latitude's name;
  - the form: Hc and Ho at their step (Ho to whole minutes or tenths, its
    sign printed after the degrees), the intercept from those printed
    minutes; Toward or Away by Ho as typed against Hc, both taken as exact
    decimals, so an intercept that prints 0 may still name a side.

Every table value and every step's minutes is refused within a hair of a
rounding half, so the printed lines do not hang on the last bit.

Run from the repository root:
    /usr/bin/python3 tools/sadler_reference.py
"""

import math
import struct
from fractions import Fraction

HAIR = 1e-6


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def half_up(x, unit):
    q = x / unit
    if abs(q - math.floor(q) - 0.5) < HAIR:
        raise SystemExit(f"{x} is within a hair of a half of {unit}")
    return math.floor(q + 0.5) * unit


def table(v, original):
    v = f32(v)
    return f32(half_up(v, 0.1 if v < (239 if original else 166) else 1))


def a_value(x, original):
    return table(100000 * math.log10(1 / math.sin(math.radians(x))), original)


def b_value(x, original):
    return table(100000 * math.log10(1 / math.cos(math.radians(x))), original)


def angle(a):
    return 90.0 if a <= 0 else math.degrees(math.asin(10 ** (-a / 100000)))


def at_step(x, unit):
    """x degrees to its next lower degree and the minutes above it, carried."""
    d = math.floor(x)
    m = half_up((x - d) * 60, unit)
    return (d + 1, m - 60) if m >= 60 else (d, m)


def sadler(gha, dec, dec_name, lat, lat_name, ho_deg, ho_min, original):
    """ho_min is the minutes as typed, a string."""
    typed_min = Fraction(ho_min)
    ho_min = float(typed_min)
    step = 0.5 if original else 1
    lha = gha % 360
    t = at_step(lha if lha <= 180 else 360 - lha, step)
    t = t[0] + t[1] / 60
    bt = b_value(t if t < 90 else 180 - t, original)
    at = a_value(t, original)
    ad, bd = a_value(dec, original), b_value(dec, original)
    al, bl = a_value(lat, original), b_value(lat, original)
    h1 = angle(f32(half_up(f32(ad + al), 0.1)))
    h1_sign = -1 if dec_name != lat_name else 1
    h1d, h1m = at_step(h1, step)
    h_mid = (h1_sign * h1 + ho_deg + ho_min / 60) / 2
    ah2 = f32(f32(f32(bd + bt) + bl) - b_value(h_mid, original))
    h2 = angle(ah2) * (-1 if t > 90 else 1)
    h2d, h2m = at_step(h2, step)
    hc_arcmin = h1_sign * (60 * h1d + h1m) + 60 * h2d + h2m
    bhc = b_value(abs(hc_arcmin) / 60, original)
    az = f32(half_up(f32(f32(bd + at) - bhc), 0.1))
    z = angle(az)
    k = math.degrees(math.atan2(math.tan(math.radians(dec)), math.cos(math.radians(t))))
    if not (k > lat and dec_name == lat_name):
        z = 180 - z
    zn = (360 - z if lha <= 180 else z) if lat_name == "N" else (180 + z if lha <= 180 else 180 - z)
    ho_printed = half_up(abs(ho_min), 0.1 if original else 1) * (-1 if ho_min < 0 else 1)
    # Hc's parts are whole or half minutes, exact in binary.
    side = (60 * ho_deg + typed_min > Fraction(hc_arcmin)) - (60 * ho_deg + typed_min < Fraction(hc_arcmin))
    return hc_arcmin, (ho_deg, ho_printed), side, az, at_step(z, step), zn, lha <= 180


def form_lines(name, sight, original):
    hc, (ho_deg, ho_min), side, az, (zd, zm), zn, west = sadler(*sight, original)
    minutes = "{:04.1f}" if original else "{:02.0f}"

    def field(label, text):
        return label + " " * (12 - len(label) - text.index("\u00B0")) + text

    def signed(arcmin):
        return ("-" if arcmin < 0 else "") + f"{int(abs(arcmin) // 60)}\u00B0" + minutes.format(abs(arcmin) % 60) + "'"

    a = hc - (60 * ho_deg + ho_min)
    a_text = f"{abs(a):.1f}" if original else f"{abs(a):.0f}"
    towards = {1: "T", -1: "A", 0: ""}[side]
    line12 = "a" + " " * (14 - len(str(int(abs(a))))) + a_text + " miles " + towards
    line12 = line12.ljust(27) + "Zn " + f"{half_up(zn, 1):03.0f}\u00B0 <- <- "
    line12 = line12.ljust(41) + f"Z {'N' if sight[4] == 'N' else 'S'} {zd}\u00B0" + minutes.format(zm) + "'"
    line12 += (" W" if west else " E") + " <- <- " + ("" if original else "<-")
    az_text = f"{az:.1f}" if az != math.floor(az) else f"{az:.0f}"
    line12 = line12.ljust(64) + "A" + " " * (8 - len(str(int(az)))) + az_text
    # Ho's minutes keep their own sign, after the degrees.
    ho_text = field("Ho", f"{ho_deg}\u00B0" + ("-" if ho_min < 0 else "") + minutes.format(abs(ho_min)) + "'")
    ho_text += {1: "    Observed greater - Toward", -1: "    Computed greater - Away", 0: ""}[side]
    print(name)
    print("  " + field("Hc(h1+h2)", signed(hc)))
    print("  " + ho_text)
    print("  " + line12.rstrip())


SIGHTS = [
    ("Worked sight with Ho 14 11, Compact", (88, 20, "N", 40, "N", 14, "11"), False),
    ("Worked sight with Ho 14 11.4, Compact", (88, 20, "N", 40, "N", 14, "11.4"), False),
    ("Worked sight with Ho 14 10.6, Compact", (88, 20, "N", 40, "N", 14, "10.6"), False),
    ("Worked sight with Ho 14 11, Original", (88, 20, "N", 40, "N", 14, "11"), True),
    ("Worked sight with Ho 14 11.04, Original", (88, 20, "N", 40, "N", 14, "11.04"), True),
    ("Worked sight with Ho 14 10.96, Original", (88, 20, "N", 40, "N", 14, "10.96"), True),
    ("t 91 W, Dec 12 N, L 21 N, Ho 3 21.5, Original", (91, 12, "N", 21, "N", 3, "21.5"), True),
    ("t 89 W, Dec 11 S, L 8 N, Ho 0 -33.4, Compact", (89, 11, "S", 8, "N", 0, "-33.4"), False),
]

if __name__ == "__main__":
    for sight in SIGHTS:
        form_lines(*sight)
