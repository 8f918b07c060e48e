#!/usr/bin/env python3
"""Reference values for the height-of-tide and tidal-current worksheets.

Computed here from the tables' own published formulas, independently of the
program:

- Height of tide (tide tables, Table 3 and its explanation): the correction
  to the height of the nearer high or low water is R/2 * (1 - cos(180 deg * t/D))
  with R the range, D the duration of rise or fall and t the time from the
  nearer tide. Table 3 tabulates it for durations in 20-minute steps, times
  in thirtieths of the duration and ranges in half feet, to 0.1 ft.
- Tidal current (tidal-current tables, Table 3 "A"): the velocity at a time
  t after slack is the maximum velocity times sin(90 deg * t/T), T being the
  interval from slack to maximum; Table 3A tabulates the factor to 0.1 on
  20-minute time arguments.

The substation's times and heights follow the tables' Table 2 rules: a time
difference with its sign on the hours, a height difference added or a ratio
("*r") multiplied, heights to 0.1 ft, velocities times the Table 2 ratio to
0.01 kn.

Usage: tools/tides_reference.py > tests/data/tides_reference.txt
"""

import math
from decimal import Decimal, ROUND_HALF_UP

HEADER = ("# tides reference v1: Table 3 cosine formula (height of tide, ft) and Table 3A sine formula "
          "(current factor, drift kn); times hhmm; made by tools/tides_reference.py")


def half_up(x, places):
    """x rounded to places decimals, a half away from zero, as printed."""
    q = Decimal(1).scaleb(-places)
    return Decimal(repr(x)).quantize(q, rounding=ROUND_HALF_UP)


def fmt(x, places):
    return str(half_up(x, places))


def minutes(hhmm):
    return int(hhmm[:2]) * 60 + int(hhmm[2:])


def table2(hour_text, minutes_text, reference):
    """A Table 2 time difference: the sign rides on the hours ("-0" 30 is -30 min)."""
    hours = abs(int(hour_text)) if hour_text.strip('+-') else 0
    magnitude = hours * 60 + int(minutes_text or 0)
    return reference - magnitude if hour_text.startswith('-') else reference + magnitude


def clock(m):
    hours, rest = divmod(m, 60)
    if hours > 23:
        hours -= 24
    elif hours < 0:
        hours += 24
    return "%02d%02d" % (hours, rest)


def twenty(m):
    hours, rest = divmod(m, 60)
    step = 0 if rest < 10 else 20 if rest < 30 else 40 if rest < 50 else 60
    return hours * 60 + step


def height_case(method, hi_time, hi_ht, lo_time, lo_ht, des, t2_hi_h, t2_hi_m, t2_hi_ht, t2_lo_h, t2_lo_m,
                t2_lo_ht):
    hi, lo = minutes(hi_time), minutes(lo_time)
    if abs(hi - lo) > 720:  # the two tides straddle midnight: the earlier one is on the next day
        if hi < lo:
            hi += 1440
        else:
            lo += 1440
    H = table2(t2_hi_h, t2_hi_m, hi)
    L = table2(t2_lo_h, t2_lo_m, lo)

    def substation(diff, ref):
        if diff.startswith('*'):
            return float(half_up(float(diff[1:]) * ref, 1))
        return float(half_up(float(diff or 0) + ref, 1))

    HH, HL = substation(t2_hi_ht, hi_ht), substation(t2_lo_ht, lo_ht)
    T = minutes(des)
    assert HH > HL and min(H, L) < T < max(H, L), "only worked cases here"
    tH, tL = abs(T - H), abs(T - L)
    D = tH + tL
    t = min(tH, tL)
    R = HH - HL
    if method == "Table3":
        D = twenty(D)
        R = math.floor(R * 2 + 0.5) / 2
        fraction = math.floor(t / D * 30 + 0.5) / 30
    else:
        fraction = t / D
    correction = R / 2 * (1 - math.cos(math.pi * fraction))
    height = HH - correction if tH <= tL else HL + correction
    return [clock(H), fmt(HH, 1), clock(L), fmt(HL, 1), fmt(correction, 1), fmt(height, 1)]


def current_case(method, slack, maximum, velocity, ratio, des):
    S, M, T_des = minutes(slack), minutes(maximum), minutes(des)

    def short(a, b):
        x = abs(a - b)
        return abs(x - 1440) if x > 720 else x

    T, t = short(S, M), short(S, T_des)
    if method == "Table3A":
        T, t = twenty(T), twenty(t)
    factor = float(half_up(math.sin(math.pi / 2 * t / T), 1))
    local_velocity = float(half_up(float(ratio) * float(velocity), 2))
    return [fmt(local_velocity, 2), fmt(factor, 1), fmt(local_velocity * factor, 1)]


HEIGHTS = [
    # method, high time, high ht, low time, low ht, desired, Table 2 high h m ht, Table 2 low h m ht
    ("Calculation", "0412", 5.6, "1030", 0.4, "0700", "", "", "", "", "", ""),
    ("Table3", "0412", 5.6, "1030", 0.4, "0700", "", "", "", "", "", ""),
    ("Calculation", "1415", 8.4, "0822", -0.6, "1030", "+1", "05", "*0.9", "+0", "50", "-0.2"),
    ("Table3", "1415", 8.4, "0822", -0.6, "1030", "+1", "05", "*0.9", "+0", "50", "-0.2"),
    ("Calculation", "0415", 6.0, "2200", 1.0, "2300", "", "", "", "", "", ""),
    ("Table3", "0415", 6.0, "2200", 1.0, "2300", "", "", "", "", "", ""),
    ("Calculation", "2300", 4.2, "0500", 0.3, "2330", "", "", "", "", "", ""),
    ("Calculation", "0010", 3.4, "0630", -1.2, "0400", "-0", "30", "+0.3", "-1", "15", "0"),
    ("Table3", "0010", 3.4, "0630", -1.2, "0400", "-0", "30", "+0.3", "-1", "15", "0"),
    ("Calculation", "1752", 1.8, "1131", 0.3, "1500", "", "", "", "", "", ""),
    ("Table3", "1752", 1.8, "1131", 0.3, "1500", "", "", "", "", "", ""),
    ("Calculation", "0938", 12.7, "1603", 1.1, "1145", "-0", "47", "*1.15", "+2", "04", "*1.15"),
    ("Table3", "0938", 12.7, "1603", 1.1, "1145", "-0", "47", "*1.15", "+2", "04", "*1.15"),
]

CURRENTS = [
    # method, slack, maximum, velocity, Table 2 ratio, desired
    ("Calculation", "2330", "0130", "2.0", "1", "0030"),
    ("Calculation", "0812", "1127", "3.4", "0.8", "0950"),
    ("Table3A", "0812", "1127", "3.4", "0.8", "0950"),
    ("Calculation", "1505", "1220", "1.9", "1.3", "1400"),
    ("Table3A", "1505", "1220", "1.9", "1.3", "1400"),
    ("Calculation", "0215", "0548", "4.1", "0.6", "0240"),
    ("Table3A", "0215", "0548", "4.1", "0.6", "0240"),
    ("Table3A", "2210", "0105", "2.6", "1", "0005"),
]


def main():
    print(HEADER)
    print("# H method hiTime hiHt loTime loHt desTime t2HiHour t2HiMin t2HiHt t2LoHour t2LoMin t2LoHt"
          " -> H HH L HL correction height ('_' = empty box)")
    for case in HEIGHTS:
        fields = [str(f) if f != "" else "_" for f in case]
        print("H", *fields, "->", *height_case(*case))
    print("# C method slack maximum velocity ratio desTime -> localVelocity factor drift")
    for case in CURRENTS:
        print("C", *case, "->", *current_case(*case))


if __name__ == "__main__":
    main()
