#!/usr/bin/env python3
"""Writes the planetary series tables core/almanac/series/{venus,mars,jupiter,saturn,earth}.cpp.

Input: the complete published VSOP87 version D series (Bretagnon and Francou, 1988),
one CSV file per body with the columns series,term,A,B,C (see the data folder's
README). The five files are pinned by their SHA-256; a different input stops the run.

Each series keeps its N terms of largest amplitude, in decreasing amplitude. Where two
kept amplitudes are equal, or equal to within 1e-10, and do not stand in decreasing
amplitude, the order is fixed by hand in PAIR_ORDERS below and checked against the
data; any other exact tie, or a tie at the cut, stops the run rather than letting the
sort decide.

Usage:
  tools/gen_series.py [--data DIR] [--out DIR]      write the five files
  tools/gen_series.py [--data DIR] [--out DIR] --check
                                                    exit 1 if any file would change
Standard library only.
"""

import argparse
import csv
import hashlib
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_DATA = os.path.join(os.path.dirname(REPO), "shared", "data", "vsop87d")
DEFAULT_OUT = os.path.join(REPO, "core", "almanac", "series")

PINNED_INPUTS = {
    "venus.csv": "6eec119d776bff67c2eb5411e62e6d549cf1098c84761962b2c3397d23dd2989",
    "mars.csv": "723e21e3a4d3daf551746e65639be8519855612d2b341fdc9eaa2f2312d1d187",
    "jupiter.csv": "cafe479e4fdcc417763f9a6ddea1610ad7a87db32c5d09b63e574d6130feeef8",
    "saturn.csv": "44efaca7dca23374f46bb194f9ccc6af07a48c5c55d1651a7838f3a9c1145af9",
    "earth.csv": "3e81adeebfb0603fd82d405176cb1cc8093f2a7789de67be0e97db396dd6d8a1",
}

# Terms kept per series, indexed L0..L5, B0..B5, R0..R5 (the Earth has no B5).
COUNTS = {
    "Venus": {"L": [24, 12, 8, 3, 3, 1], "B": [9, 4, 4, 4, 1, 0], "R": [12, 3, 3, 1, 1, 0]},
    "Mars": {"L": [69, 46, 33, 12, 8, 2], "B": [16, 9, 7, 4, 3, 0], "R": [45, 27, 11, 6, 4, 0]},
    "Jupiter": {"L": [64, 61, 57, 39, 19, 5], "B": [26, 22, 14, 9, 6, 1], "R": [46, 43, 36, 28, 15, 7]},
    "Saturn": {"L": [90, 79, 63, 48, 27, 12], "B": [34, 32, 29, 21, 12, 2], "R": [44, 38, 32, 28, 23, 18]},
    "Earth": {"L": [64, 34, 20, 7, 3, 1], "B": [5, 2, 0, 0, 0], "R": [40, 10, 6, 2, 1, 0]},
}
TOTALS = {"Venus": 93, "Mars": 302, "Jupiter": 498, "Saturn": 632, "Earth": 195}

# Second pieces of a series: no terms, the power of the series they continue.
# They are evaluated right after their series.
PIECES = {
    "Saturn": [("SaturnL0Part2", "SaturnL0", 0), ("SaturnL0Part3", "SaturnL0", 0), ("SaturnL1Part2", "SaturnL1", 1),
               ("SaturnB0Part2", "SaturnB0", 0), ("SaturnR0Part2", "SaturnR0", 0), ("SaturnR0Part3", "SaturnR0", 0),
               ("SaturnR1Part2", "SaturnR1", 1)],
    "Earth": [("EarthL0Part2", "EarthL0", 0), ("EarthR0Part2", "EarthR0", 0)],
}

# Pairs of equal or near-equal (within 1e-10) amplitudes that do not stand in decreasing
# amplitude: the order of each pair, by frequency C, at its 1-based place in the series.
# Every other near-equal pair stands in decreasing amplitude; an exact tie needs an entry.
PAIR_ORDERS = {
    ("MarsL0", 46): ("3340.545116397", "3340.6797370026"),
    ("MarsR0", 39): ("3340.545116397", "3340.6797370026"),
    ("MarsL1", 33): ("3340.5951730476", "3340.629680352"),
}
NEAR_EQUAL = Decimal("1e-10")

# Decimals of the frequencies C as the tables hold them (the published files carry up to 11).
# The Earth's five 11-decimal frequencies are held rounded to 10; the others already fit.
FREQUENCY_DECIMALS = {"Venus": 11, "Mars": 11, "Jupiter": 10, "Saturn": 10, "Earth": 10}

# Amplitudes the tables hold in a shorter form than the published files, by series and
# 1-based place: Venus's mean motion in longitude (published 10213.52943052898).
AMPLITUDE_OVERRIDES = {("VenusL1", 1): "10213.529430529"}

HELD_NOTES = {
    "Venus": ["// The constant term of L1 is held as 10213.529430529 (published 10213.52943052898)."],
    "Mars": ["// Three pairs of (near-)equal amplitude stand in a fixed order: L0 46/47, L1 33/34, R0 39/40."],
    "Earth": ["// Frequencies are held to 10 decimals (five published ones carry 11)."],
}

BODIES = ["Venus", "Mars", "Jupiter", "Saturn", "Earth"]
FILE_NAMES = {body: body.lower() + ".cpp" for body in BODIES}


def fail(message):
    sys.exit("gen_series.py: " + message)


def decimal_text(text):
    """The published decimal in plain notation, trailing zeros dropped (2.3836e-7 -> 0.00000023836)."""
    value = Decimal(text)
    if value.is_zero():
        return "0"
    plain = format(value, "f")
    if "." in plain:
        plain = plain.rstrip("0").rstrip(".")
    return plain


def frequency_text(body, text):
    """C held to the body's decimals, half up; a value that already fits is unchanged."""
    places = FREQUENCY_DECIMALS[body]
    value = Decimal(text)
    held = value.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    if body != "Earth" and held != value:
        fail(f"{body}: frequency {text} has more than {places} decimals")
    return decimal_text(str(held))


def amplitude_text(name, place, text):
    held = AMPLITUDE_OVERRIDES.get((name, place))
    if held is None:
        return decimal_text(text)
    if abs(Decimal(held) - Decimal(text)) > Decimal("1e-10"):
        fail(f"{name} term {place}: held amplitude {held} is not the published {text} shortened")
    return decimal_text(held)


def read_body(data_dir, body):
    name = body.lower() + ".csv"
    path = os.path.join(data_dir, name)
    with open(path, "rb") as f:
        raw = f.read()
    digest = hashlib.sha256(raw).hexdigest()
    if digest != PINNED_INPUTS[name]:
        fail(f"{path}: SHA-256 {digest} is not the pinned input")
    series = {}
    reader = csv.DictReader(raw.decode("ascii").splitlines())
    if reader.fieldnames != ["series", "term", "A", "B", "C"]:
        fail(f"{path}: unexpected header {reader.fieldnames}")
    for row in reader:
        terms = series.setdefault(row["series"], [])
        if int(row["term"]) != len(terms) + 1:
            fail(f"{path}: {row['series']} term {row['term']} out of sequence")
        terms.append((Decimal(row["A"]), row["A"], row["B"], row["C"]))
    return series


def select(name, published, count):
    # Stable sort: exactly equal amplitudes keep the published order before PAIR_ORDERS applies.
    ranked = sorted(published, key=lambda term: -term[0])
    if count < len(ranked) and ranked[count - 1][0] == ranked[count][0]:
        fail(f"{name}: equal amplitudes at the cut after term {count}")
    kept = ranked[:count]
    for place in range(1, count):
        first, second = kept[place - 1], kept[place]
        order = PAIR_ORDERS.get((name, place))
        if order is None:
            if first[0] == second[0]:
                fail(f"{name}: terms {place} and {place + 1} have equal amplitudes and no stated order")
            continue
        if first[0] - second[0] > NEAR_EQUAL:
            fail(f"{name}: terms {place} and {place + 1} are not a near-equal pair")
        by_frequency = {Decimal(term[3]): term for term in (first, second)}
        try:
            kept[place - 1], kept[place] = by_frequency[Decimal(order[0])], by_frequency[Decimal(order[1])]
        except KeyError:
            fail(f"{name}: the stated order of terms {place} and {place + 1} does not match the data")
    for (series, place) in PAIR_ORDERS:
        if series == name and place >= count:
            fail(f"{name}: stated order at term {place} lies outside the {count} kept terms")
    return kept


def render(body, published):
    counts = COUNTS[body]
    lines = [
        f"// {body}: heliocentric ecliptic longitude L, latitude B (radians) and radius vector R (AU),",
        "// VSOP87 version D (Bretagnon and Francou, 1988): heliocentric spherical coordinates",
        "// referred to the ecliptic and equinox of date. Each series keeps the N terms of largest",
        f"// amplitude A of the published series, in decreasing amplitude: {TOTALS[body]} terms in all.",
        "// A term is worth A cos(B + C Tau), Tau in Julian millennia from J2000.0; the digit",
        "// of a series' name is its power of Tau.",
        *HELD_NOTES.get(body, []),
        "// Generated by tools/gen_series.py from the published series; do not edit by hand.",
        "",
        '#include "core/almanac/series/heliocentric_series.h"',
        "",
        "#include <iterator>",
        "",
        "namespace core::almanac::series {",
        "",
        "namespace {",
        "",
    ]
    definitions = []
    total = 0
    for coordinate in "LBR":
        for power, count in enumerate(counts[coordinate]):
            name = f"{body}{coordinate}{power}"
            total += count
            if count == 0:
                definitions.append(f"constexpr HeliocentricSeries {name}{{{{}}, {power}}};")
            else:
                if name not in published:
                    fail(f"{name}: not in the published series")
                kept = select(name, published[name], count)
                lines.append(f"constexpr SeriesTerm k{name}[] = {{")
                for place, (_, a, b, c) in enumerate(kept, start=1):
                    a_text = amplitude_text(name, place, a)
                    lines.append(f"    {{{a_text}, {decimal_text(b)}, {frequency_text(body, c)}}},")
                lines.append("};")
                lines.append(f"static_assert(std::size(k{name}) == {count});")
                lines.append("")
                definitions.append(f"constexpr HeliocentricSeries {name}{{k{name}, {power}}};")
            for piece, parent, piece_power in PIECES.get(body, []):
                if parent == name:
                    definitions.append(f"constexpr HeliocentricSeries {piece}{{{{}}, {piece_power}}};")
    for (series, place) in AMPLITUDE_OVERRIDES:
        if series.startswith(body) and place > COUNTS[body][series[len(body)]][int(series[-1])]:
            fail(f"{series}: held amplitude at term {place} lies outside the kept terms")
    if total != TOTALS[body]:
        fail(f"{body}: {total} terms, expected {TOTALS[body]}")
    lines += ["} // namespace", ""]
    lines += definitions
    lines.append("")
    names = [f"{body}{c}{n}" for c in "LBR" for n in range(len(counts[c]))]
    lines.append("static_assert(")
    for start in range(0, len(names), 3):
        chunk = " + ".join(f"{name}.terms.size()" for name in names[start:start + 3])
        lines.append(f"    {chunk}{' +' if start + 3 < len(names) else ''}")
    lines[-1] += f" == {TOTALS[body]});"
    for piece, _, _ in PIECES.get(body, []):
        lines.append(f"static_assert({piece}.terms.empty());")
    for coordinate in "LBR":
        for power, count in enumerate(counts[coordinate]):
            if count == 0:
                lines.append(f"static_assert({body}{coordinate}{power}.terms.empty());")
    lines += ["", "} // namespace core::almanac::series", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DEFAULT_DATA, help="folder of the published CSV files")
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder of the generated .cpp files")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()

    stale = []
    for body in BODIES:
        text = render(body, read_body(args.data, body))
        path = os.path.join(args.out, FILE_NAMES[body])
        if args.check:
            try:
                with open(path, encoding="ascii", newline="") as f:
                    if f.read() != text:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
        else:
            with open(path, "w", encoding="ascii", newline="\n") as f:
                f.write(text)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
