#!/usr/bin/python3
"""Makes the independent reference noon sights of the noon-sight tests.

Each sight below is built forward from a true position, as it would happen
at sea, and written to tests/data/noon_sight_reference.txt:

  1. The zone time of local apparent noon at the DR longitude: the UT at which
     the Sun's GHA equals the longitude, solved to a microsecond, less the
     timepiece's zone description (what "Get Zone Time of LAN" should give).
  2. The observed time: the instant the Sun crosses the *true* meridian,
     rounded to the second as the student reads the timepiece (the entry
     txtTime), and the longitude that time gives back: the Sun's GHA at the
     UT of the rounded time (what the longitude line should give).
  3. The sextant altitude: the Sun's topocentric airless altitude at the true
     transit from PyEphem (parallax included), the limb by PyEphem's apparent
     radius, refraction at the limb by Saemundsson's formula for true
     altitudes (Sky & Telescope 72, 70, 1986) scaled by 283 P / (1010 (T +
     273)), the dip of the sea horizon by the almanac's 1.76 sqrt(m) and the
     dip short of the horizon by Bowditch's 60 arctan(h / (6076.1 d) + d /
     8268) (h feet, d nautical miles); an artificial horizon doubles the
     apparent altitude and has no dip. hs = that altitude + dip - IC, rounded
     to the entry's 0.1' (DM.m) or 1" (DMS).
  4. The latitude the sight should give back: the true latitude; and the
     Sun's declination at the observed UT (PyEphem, apparent geocentric of
     date).

Almanac: the Sun's apparent geocentric right ascension and declination of
date from PyEphem; GHA = GAST - RA with GAST from ERFA gst06a (UT1 taken as
UT, TT = UT + PyEphem's Delta T).

Run from the repository root:
    /usr/bin/python3 tools/noon_sight_reference.py
Running it again gives no diff with the same package versions
(erfa 2.0.0.1, ephem 4.1.4).
"""

import datetime
import math
import re

import ephem
import erfa

OUTPUT = "tests/data/noon_sight_reference.txt"

# Each sight: the window's entries as typed (keys are the control names;
# cboMonth is the month's number, atLAN the chosen option of "At LAN",
# horizon the chosen horizon option) and the true position (degrees, north and
# west positive). txtTime and the hs entries are made here.
SIGHTS = [
    dict(name="north of the Sun in July, Sun to the south, Auto zone, lower limb, SR Form",
         true_lat=41 + 12.4 / 60, true_lon=70 + 52.3 / 60,
         cboDay="4", cboMonth=7, txtYear="2024",
         txtLoDeg="70", txtLoMin="40.0", cboLo="W", atLAN="S",
         txtIEdeg="0", txtIEmin="1.5", cboIE="on the arc", horizon="Natural", txtHE="12", cboHE="ft"),
    dict(name="south latitude in January, Sun to the north, east longitude, Manual -9 30 with DST, upper limb, "
              "Parameters",
         true_lat=-(34 + 55.6 / 60), true_lon=-(138 + 35.8 / 60),
         cboDay="15", cboMonth=1, txtYear="2025",
         txtLoDeg="138", txtLoMin="30.0", cboLo="E", optZDManual=1, txtZDh="-9", cboZDm="30", chkDST=1,
         atLAN="N", optUpper=1, txtIEdeg="0", txtIEmin="2.2", cboIE="off the arc (val.)",
         horizon="Natural", txtHE="3.5", cboHE="m", optHoSRForm=0),
    dict(name="between the equator and the Sun in June, Sun to the north, DR L was, metres",
         true_lat=9 + 58.7 / 60, true_lon=61 + 10.2 / 60,
         cboDay="10", cboMonth=6, txtYear="2024",
         txtLoDeg="61", txtLoMin="00.0", cboLo="W", atLAN="DRL", txtDRLDeg="10", txtDRLMin="05.0", cboDRL="N",
         txtIEdeg="", txtIEmin="", cboIE="on the arc", horizon="Natural", txtHE="4", cboHE="m"),
    dict(name="southern tropics in December, Sun to the south and high, east longitude, DMS entry",
         true_lat=-(12 + 30.0 / 60), true_lon=-(45 + 10.0 / 60),
         cboDay="5", cboMonth=12, txtYear="2024",
         txtLoDeg="45", txtLoMin="00.0", cboLo="E", atLAN="S",
         optHsDMS=1, txtIEdeg="0", txtIEmin="0", txtIESec="45", cboIE="on the arc",
         horizon="Natural", txtHE="2.5", cboHE="m"),
    dict(name="artificial horizon in October 2003 (the older refraction formula), off the arc (rdg.), DMS, "
              "40 F 30.10 in Hg",
         true_lat=52 + 3.3 / 60, true_lon=1 + 27.9 / 60,
         cboDay="20", cboMonth=10, txtYear="2003",
         txtLoDeg="1", txtLoMin="30.0", cboLo="W", atLAN="S",
         optHsDMS=1, txtIEdeg="1", txtIEmin="58", txtIESec="30", cboIE="off the arc (rdg.)",
         horizon="Artificial", txtHE="", cboHE="ft",
         optStdTPYes=0, txtTemperature="40", cboTemperature="F", txtPressure="30.10", cboPressure="in Hg"),
    dict(name="high latitude in December, low Sun, dip short 1.5 nautical miles, -10 C 1030 mbar",
         true_lat=60 + 8.8 / 60, true_lon=-(24 + 56.5 / 60),
         cboDay="15", cboMonth=12, txtYear="2024",
         txtLoDeg="25", txtLoMin="00.0", cboLo="E", atLAN="S",
         txtIEdeg="0", txtIEmin="0.6", cboIE="off the arc (val.)",
         horizon="DipShort", txtHE="10", cboHE="ft", txtDsDist="1.5", cboDsUnit="nautical miles",
         optStdTPYes=0, txtTemperature="-10", cboTemperature="C", txtPressure="1030", cboPressure="mbar"),
    dict(name="equinox: the declination changes name within the hour, DR L was",
         true_lat=35 + 1.2 / 60, true_lon=-(135 + 11.4 / 60),
         cboDay="20", cboMonth=3, txtYear="2024",
         txtLoDeg="135", txtLoMin="00.0", cboLo="E", atLAN="DRL", txtDRLDeg="34", txtDRLMin="50.0", cboDRL="N",
         txtIEdeg="0", txtIEmin="3.0", cboIE="on the arc", horizon="Natural", txtHE="9", cboHE="ft"),
    dict(name="LAN before 12:00 zone time (east part of the zone, equation of time +16 min)",
         true_lat=18 + 21.0 / 60, true_lon=68 + 6.0 / 60,
         cboDay="3", cboMonth=11, txtYear="2024",
         txtLoDeg="68", txtLoMin="00.0", cboLo="W", atLAN="S",
         txtIEdeg="0", txtIEmin="0.4", cboIE="off the arc (val.)", horizon="Natural", txtHE="20", cboHE="ft"),
]

DEFAULTS = dict(optZDManual=0, txtZDh=None, cboZDm="00", chkDST=0, optUpper=0,
                txtDRLDeg="", txtDRLMin="", cboDRL="N", optHsDMS=0, txtIESec="",
                txtDsDist="", cboDsUnit="yards", optStdTPYes=1, txtTemperature="50", cboTemperature="F",
                txtPressure="29.83", cboPressure="in Hg", optHoSRForm=1)


def num(text):
    m = re.match(r"\s*([-+]?\d*\.?\d*)", text or "")
    s = m.group(1) if m else ""
    try:
        return float(s)
    except ValueError:
        return 0.0


def wrap180(x):
    return (x + 180) % 360 - 180


# ---- independent almanac -------------------------------------------------------

def jd_of(dt):
    return 2451544.5 + (dt - datetime.datetime(2000, 1, 1)).total_seconds() / 86400


def tt_of(dt):
    return jd_of(dt) + ephem.delta_t(ephem.Date(dt)) / 86400


def sun_place(dt):
    """Apparent geocentric RA, Dec (deg) of date."""
    s = ephem.Sun()
    d = ephem.Date(dt)
    s.compute(d, epoch=d)
    return math.degrees(float(s.g_ra)), math.degrees(float(s.g_dec))


def sun_gha(dt):
    ra, _ = sun_place(dt)
    gast = math.degrees(erfa.gst06a(jd_of(dt), 0.0, tt_of(dt), 0.0))
    return (gast - ra) % 360


def transit(lon_west, guess):
    """UT at which the Sun's GHA equals the west longitude, near guess."""
    t = guess
    for _ in range(20):
        diff = wrap180(sun_gha(t) - lon_west % 360)
        step = datetime.timedelta(hours=-diff / 15.0)
        t = t + step
        if abs(step.total_seconds()) < 1e-6:
            break
    return t


def airless_altitude(lat, lon_west, dt):
    """Topocentric altitude of the Sun's centre without refraction, and its SD (deg)."""
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(-lon_west)
    obs.elevation = 0
    obs.pressure = 0
    obs.date = ephem.Date(dt)
    s = ephem.Sun()
    s.compute(obs)
    return math.degrees(float(s.alt)), math.degrees(float(s.radius))


def refraction_arcmin(true_alt_deg, temp_c, press_mbar):
    """Saemundsson's refraction for a true altitude, scaled for T and P."""
    r = 1.02 / math.tan(math.radians(true_alt_deg + 10.3 / (true_alt_deg + 5.11)))
    return r * 283 / 1010 * press_mbar / (temp_c + 273)


# ---- the sight -------------------------------------------------------------------

def zones(e):
    """ZD of the DR longitude (whole hours, west +) and the timepiece's ZD with minutes and DST."""
    lo = num(e["txtLoDeg"]) + num(e["txtLoMin"]) / 60
    zd = math.floor(lo / 15 + 0.5)
    if e["cboLo"] == "E":
        zd = -zd
    if e["optZDManual"]:
        zdw = abs(num(e["txtZDh"])) + num(e["cboZDm"]) / 60
        if e["txtZDh"].startswith("-"):
            zdw = -zdw
    else:
        zdw = zd
    if e["chkDST"]:
        zdw -= 1
    return zd, zdw


def index_correction(e):
    m = num(e["txtIEmin"]) + (num(e["txtIESec"]) / 60 if e["optHsDMS"] else 0)
    d = num(e["txtIEdeg"])
    if e["cboIE"] == "on the arc":
        return -(60 * d + m)
    if e["cboIE"] == "off the arc (val.)":
        return 60 * d + m
    return 60 * d - m  # a reading right of the index mark: the arc's value is d deg less m


def dip_arcmin(e):
    h = num(e["txtHE"])
    h_ft = h * 3.28095 if e["cboHE"] == "m" else h
    if e["horizon"] == "Artificial":
        return 0.0
    if e["horizon"] == "DipShort":
        assert e["cboDsUnit"] == "nautical miles"
        d = num(e["txtDsDist"])
        return 60 * math.degrees(math.atan(h_ft / (6076.1 * d) + d / 8268))
    h_m = h if e["cboHE"] == "m" else h / 3.28095
    return 1.76 * math.sqrt(h_m)


def atmosphere(e):
    t = num(e["txtTemperature"])
    if e["cboTemperature"] == "F":
        t = (t - 32) * 5 / 9
    p = num(e["txtPressure"]) * (33.858532 if e["cboPressure"] == "in Hg" else 1)
    return t, p


def hs_entries(e, hs_arcmin):
    deg = math.floor(hs_arcmin / 60)
    minutes = hs_arcmin - 60 * deg
    if e["optHsDMS"]:
        total = round(hs_arcmin * 60)  # whole seconds of arc
        deg, rest = divmod(total, 3600)
        m, s = divmod(rest, 60)
        return str(deg), str(m), str(s)
    m = math.floor(minutes * 10 + 0.5) / 10
    if m >= 60:
        deg, m = deg + 1, m - 60
    return str(deg), f"{m:.1f}", ""


def make(s):
    e = dict(DEFAULTS)
    e.update(s)
    w = []
    out = {}
    zd, zdw = zones(e)
    if e["txtZDh"] is None:
        e["txtZDh"] = ("-" if e["cboLo"] == "E" else "+") + str(abs(zd))
    dr_lon = num(e["txtLoDeg"]) + num(e["txtLoMin"]) / 60
    if e["cboLo"] == "E":
        dr_lon = -dr_lon
    zone_day = datetime.datetime(int(e["txtYear"]), e["cboMonth"], int(e["cboDay"]))
    noon_ut = zone_day + datetime.timedelta(hours=12 + zdw)

    # 1: LAN at the DR longitude, as zone time of the timepiece.
    lan_dr = transit(dr_lon, noon_ut)
    zt = (lan_dr - datetime.timedelta(hours=zdw) - zone_day).total_seconds() % 86400
    out["ZTOfLANSeconds"] = zt
    w.append(f"ZD {zd:+d}  timepiece ZD {zdw:+g}  LAN at DR Lo {lan_dr:%Y-%m-%d %H:%M:%S.%f} UT = ZT {zt:.3f} s")

    # 2: the observed time and the longitude it gives.
    lan = transit(s["true_lon"], noon_ut)
    observed = zone_day + datetime.timedelta(seconds=round((lan - zone_day).total_seconds() - 3600 * zdw))
    e["txtTime"] = observed.strftime("%H%M%S")
    ut_obs = observed + datetime.timedelta(hours=zdw)
    gha = sun_gha(ut_obs)
    out["ObservedLongitude"] = gha if gha <= 180 else gha - 360
    _, dec_obs = sun_place(ut_obs)
    out["SightDec"] = dec_obs
    w.append(f"true transit {lan:%H:%M:%S.%f} UT  observed ZT {e['txtTime']}  UT {ut_obs:%Y-%m-%d %H:%M:%S}  "
             f"GHA {gha:.6f}  Dec {dec_obs:+.6f}")

    # 3: the sextant altitude of the sight taken at the true transit.
    alt, sd = airless_altitude(s["true_lat"], s["true_lon"], lan)
    _, dec_lan = sun_place(lan)
    north = dec_lan > s["true_lat"]
    assert e["atLAN"] == "DRL" or e["atLAN"] == ("N" if north else "S"), "the Sun's bearing at LAN"
    limb = alt + (sd if e["optUpper"] else -sd)
    t_c, p_mb = atmosphere(e)
    apparent = limb + refraction_arcmin(limb, t_c, p_mb) / 60
    ic = index_correction(e)
    dip = dip_arcmin(e)
    if e["horizon"] == "Artificial":
        hs = 2 * apparent * 60 - ic
    else:
        hs = apparent * 60 + dip - ic
    e["txtHsDeg"], e["txtHsMin"], e["txtHsSec"] = hs_entries(e, hs)
    w.append(f"airless centre {alt:.6f} deg  SD {sd * 60:.3f}'  limb apparent {apparent:.6f} deg  "
             f"IC {ic:+.3f}'  dip {dip:.3f}'  hs {hs:.3f}'")

    # 4: the latitude.
    out["NoonLat"] = s["true_lat"]
    return e, w, out


def main():
    lines = ["# noon sight reference: python3-ephem 4.1.4 (Sun apparent geocentric of date; topocentric airless "
             "altitude and radius) and python3-erfa 2.0.0.1 (GAST gst06a); refraction Saemundsson at the limb; "
             "expect: ZTOfLANSeconds seconds of the zone day, NoonLat, ObservedLongitude, SightDec degrees "
             "(north and west positive)",
             "# Made by tools/noon_sight_reference.py; the '#' lines under each sight are its working.",
             ""]
    for s in SIGHTS:
        e, w, out = make(s)
        lines.append(f"sight {s['name']}")
        for key in sorted(k for k in e if k not in ("name", "true_lat", "true_lon")):
            value = e[key]
            lines.append(f"entry {key}={value}")
        for text in w:
            lines.append(f"# {text}")
        for key in sorted(out):
            lines.append(f"expect {key}={out[key]:.9f}")
        lines.append("end")
        lines.append("")
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
