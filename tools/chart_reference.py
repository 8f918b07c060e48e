#!/usr/bin/python3
"""Makes the independent reference data of the Sight Planner's sky charts.

For one planning instant (41 05.3 N, 71 30.0 W, 17 May 2024, zone time 2130
with ZD +4, so 0130 UT on 18 May) PyEphem (Debian package python3-ephem)
gives the geometric altitude and true azimuth of a few navigational stars
(apparent place, no refraction: pressure 0). For every chart view and
direction the script then states where a student expects each star on the
chart, from how a sky chart is read rather than from the planner's formulas:

- polar charts: 2400 chart units (the horizon circle) at altitude 0 down to
  0 at the zenith, linear in altitude; the direction faced at the bottom and
  the opposite point at the top. Looking up from inside the sky ("Overhead")
  the azimuth grows counterclockwise on the page (facing south, east is on
  the left); the star finder's disc is seen from outside, so it grows
  clockwise. Chart x grows to the right, y upward, the zenith at (0, 0).
- horizon chart: the 180 degrees of azimuth in front of the observer, from
  the left hand (faced - 90) at x = -3500 to the right hand at x = 2980,
  36 units a degree; altitude 0 at y = -2000, 36 units a degree upward. A
  star behind the observer is off the chart.

Output: tests/data/chart_reference.csv, one row per star, view and direction:
name, altitude (degrees), azimuth (degrees), view, facing, x, y, on chart
(1/0). Run from the repository root:
    /usr/bin/python3 tools/chart_reference.py
Running it again gives no diff with the same package version (ephem 4.1.4).
"""

import math

import ephem

STARS = ["Vega", "Arcturus", "Spica", "Deneb", "Regulus", "Polaris", "Antares", "Capella"]
FACINGS = {"North": 0.0, "East": 90.0, "South": 180.0, "West": 270.0}


def polar(alt, az, view, faced):
    r = 2400.0 * (90.0 - alt) / 90.0
    behind = faced + 180.0
    if view == "Overhead":
        angle = 90.0 + (az - behind)
    else:
        angle = 90.0 - (az - behind)
    a = math.radians(angle)
    return r * math.cos(a), r * math.sin(a), 1


def horizon(alt, az, faced):
    offset = (az - (faced - 90.0)) % 360.0
    on = 1 if offset <= 180.0 else 0
    return -3500.0 + 36.0 * offset, 36.0 * alt - 2000.0, on


def main():
    obs = ephem.Observer()
    obs.lat = str(41 + 5.3 / 60)
    obs.lon = str(-(71 + 30.0 / 60))
    obs.pressure = 0
    obs.elevation = 0
    obs.date = "2024/5/18 01:30:00"
    rows = []
    for name in STARS:
        star = ephem.star(name)
        star.compute(obs)
        alt = math.degrees(star.alt)
        az = math.degrees(star.az)
        if alt <= 0:
            continue
        for view in ("Overhead", "StarFinder", "Horizon"):
            for facing, faced in FACINGS.items():
                if view == "Horizon":
                    x, y, on = horizon(alt, az, faced)
                else:
                    x, y, on = polar(alt, az, view, faced)
                rows.append(f"{name},{alt:.3f},{az:.3f},{view},{facing},{x:.1f},{y:.1f},{on}")
    with open("tests/data/chart_reference.csv", "w") as out:
        out.write(f"# PyEphem {ephem.__version__}: star altitude and azimuth (degrees) at 2024-05-18 01:30 UT, "
                  "41 05.3 N 71 30.0 W, and the chart point a student expects (chart units): "
                  "name,alt,az,view,facing,x,y,onchart\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
