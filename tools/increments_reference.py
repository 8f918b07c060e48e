#!/usr/bin/python3
"""Makes the reference rows of the increments-and-corrections tests.

The almanac's increments pages hold, for every minute 0m to 59m and every
second 0s to 60s, the increment of GHA of the Sun and planets, of Aries and of
the Moon, and for every minute the v or d correction of each v or d. They
follow a published rule, recomputed here in exact rational arithmetic (Python
fractions), independently of the program:

  - increments at 15 deg an hour (Sun and planets), 14 deg 19.0' an hour (the
    Moon) and the rate of Greenwich sidereal time (Aries). The sidereal rate
    is taken from ERFA (Debian package python3-erfa): the advance of gmst06
    over one UT1 day from J2000.0, divided by 24. It is 15 deg 02.4641' an
    hour, which the pages' explanation states as 15 deg 02.46';
  - an increment is the whole degrees and its minutes to 0.1', a half rounded
    up, with no carry into the degrees (the pages print 2 deg 60.0');
  - the v or d correction of minute m is v x (m + 0.5) / 60 (the correction
    for the middle of the minute), to 0.1', a half rounded up;
  - the pages depart from that rule in two places, both exact halves of
    minute 22 (listed in EXCEPTIONS below, from the pages).

Run from the repository root:
    /usr/bin/python3 tools/increments_reference.py
It rewrites tests/data/increments_reference.txt; running it again gives no
diff with the same package version (erfa 2.0.0.1). With --check it only
compares.
"""

import math
import sys
from fractions import Fraction

import erfa

OUTPUT = "tests/data/increments_reference.txt"
J2000 = 2451545.0

# (minute, v or d, correction): where the printed pages differ from the rule.
EXCEPTIONS = [(22, Fraction(28, 10), Fraction(10, 10)), (22, Fraction(164, 10), Fraction(61, 10))]


def sidereal_rate_deg_per_hour():
    start = erfa.gmst06(J2000, 0.0, J2000, 0.0)
    end = erfa.gmst06(J2000, 1.0, J2000, 1.0)
    advance = math.degrees((end - start) % (2 * math.pi)) + 360.0
    return Fraction(advance) / 24


def tenths_half_up(x):
    """x to 0.1 as a whole number of tenths, a half rounded up."""
    return math.floor(x * 10 + Fraction(1, 2))


def increment(minutes, seconds, rate):
    """Whole degrees and tenths of minutes, without carry."""
    degrees = Fraction(60 * minutes + seconds, 3600) * rate
    whole = math.floor(degrees)
    return whole, tenths_half_up((degrees - whole) * 60)


def tenths_text(tenths):
    return "%d.%d" % (tenths // 10, tenths % 10)


def lines():
    aries = sidereal_rate_deg_per_hour()
    sun = Fraction(15)
    moon = 14 + Fraction(19, 60)
    out = [
        "# increments reference: exact rational arithmetic; rates Sun/planets 15 deg/h, Aries ERFA 2.0.0.1 "
        "gmst06 rate %.10f deg/h, Moon 14 deg 19.0'/h; increments as degrees and arcmin, corrections in arcmin"
        % float(aries),
        "# Made by tools/increments_reference.py. Halves are rounded up; increments have no 60.0' carry.",
        "# inc MINUTE SECOND SUN_DEG SUN_MIN ARIES_DEG ARIES_MIN MOON_DEG MOON_MIN",
        "# corr MINUTE then the corrections of v or d = 0.0, 0.1, ... 18.0 (181 values)",
        "# exception MINUTE V CORRECTION: where the printed pages depart from the rule",
    ]
    for m in range(60):
        for s in range(61):
            parts = []
            for rate in (sun, aries, moon):
                deg, tenths = increment(m, s, rate)
                parts += [str(deg), tenths_text(tenths)]
            out.append("inc %d %d %s" % (m, s, " ".join(parts)))
    for m in range(60):
        corrections = [tenths_text(tenths_half_up(Fraction(k, 10) * (2 * m + 1) / 120)) for k in range(181)]
        out.append("corr %d %s" % (m, " ".join(corrections)))
    for m, v, corr in EXCEPTIONS:
        out.append("exception %d %s %s" % (m, tenths_text(int(v * 10)), tenths_text(int(corr * 10))))
    return "\n".join(out) + "\n"


def main():
    text = lines()
    if "--check" in sys.argv[1:]:
        with open(OUTPUT, encoding="ascii") as f:
            same = f.read() == text
        print("up to date" if same else "differs")
        return 0 if same else 1
    with open(OUTPUT, "w", encoding="ascii") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
