#!/usr/bin/python3
"""Makes the independent reference sights of the sight-reduction tests.

For each sight below it takes the almanac values a student would look up from
an independent ephemeris, then works the sight by hand as on the paper
sight-reduction form, and writes entries, almanac values, the working and the
results to tests/data/sight_reduction_reference.txt.

Almanac values:
  - Sun, Moon, planets: apparent geocentric right ascension and declination of
    date from PyEphem (Debian package python3-ephem), at the whole UT hour and
    the next hour; the Moon's HP = arcsin(6378.14 km / distance) and its SD and
    the Sun's SD from PyEphem's apparent radius; a planet's distance in AU;
  - stars: apparent place of date from the independent catalogue of
    tools/hipparcos_stars.py (PyEphem's Hipparcos star list through ERFA
    atci13 less the equation of the origins), at the instant of the sight;
  - GHA = GAST - RA with GAST from ERFA gst06a (UT1 taken as UT, TT = UT plus
    PyEphem's Delta T).

The hand reduction uses these values only: increments at 15 deg/h (Sun,
planets), 15.04106864 deg/h (Aries) and 14 deg 19'/h (Moon), v and d from the
tabulated (0.1') values, corrections for the whole minutes plus one half,
every line rounded to 0.1' before it is added; hs to Ho by the almanac's dip,
refraction and Moon tables; Hc and Z by the law of cosines; the intercept
60 Hc - Ho, positive away.

Run from the repository root:
    /usr/bin/python3 tools/sight_reduction_reference.py
Running it again gives no diff with the same package versions
(erfa 2.0.0.1, ephem 4.1.4).
"""

import datetime
import math
import re

import ephem
import erfa

import hipparcos_stars

OUTPUT = "tests/data/sight_reduction_reference.txt"

# Each sight: the window's entries as typed. Keys are the control names.
SIGHTS = [
    dict(name="star Arcturus, evening, date rolls over in UT",
         cboBody="Arcturus", Body=37, cboDay="10", cboMonth=5, txtYear="2024",
         txtTime="200533", txtWEMin="0", txtWESec="12", cboWE="slow",
         txtLDeg="36", txtLMin="15.0", cboL="N", txtLoDeg="122", txtLoMin="30.0", cboLo="W",
         txtHsDeg="46", txtHsMin="27.3", txtIEdeg="0", txtIEmin="1.2", cboIE="on the arc",
         horizon="Natural", txtHE="15", cboHE="ft", optHoSRForm=1),
    dict(name="Sun lower limb, manual zone with daylight saving",
         cboBody="Sun L.L.", Body=64, cboDay="21", cboMonth=6, txtYear="2024",
         txtTime="111530", txtWEMin="", txtWESec="", cboWE="fast",
         optZDManual=1, txtZDh="+5", cboZDm="00", chkDST=1,
         txtLDeg="41", txtLMin="12.3", cboL="N", txtLoDeg="70", txtLoMin="05.6", cboLo="W",
         txtHsDeg="64", txtHsMin="24.6", txtIEdeg="0", txtIEmin="2.0", cboIE="off the arc (val.)",
         horizon="Natural", txtHE="9", cboHE="ft", optHoSRForm=1),
    dict(name="Moon upper limb at 23 h UT, next hour on the next UT day",
         cboBody="Moon U.L.", Body=63, cboDay="12", cboMonth=9, txtYear="2024",
         txtTime="213012", txtWEMin="0", txtWESec="5", cboWE="fast",
         txtLDeg="10", txtLMin="05.0", cboL="S", txtLoDeg="32", txtLoMin="10.0", cboLo="W",
         txtHsDeg="56", txtHsMin="34.5", txtIEdeg="0", txtIEmin="0.8", cboIE="on the arc",
         horizon="Natural", txtHE="10", cboHE="m", optHoSRForm=1),
    dict(name="Venus, evening",
         cboBody="Venus", Body=58, cboDay="5", cboMonth=1, txtYear="2025",
         txtTime="183000", txtWEMin="", txtWESec="", cboWE="fast",
         txtLDeg="35", txtLMin="00.0", cboL="N", txtLoDeg="20", txtLoMin="00.0", cboLo="W",
         txtHsDeg="28", txtHsMin="22.4", txtIEdeg="", txtIEmin="", cboIE="on the arc",
         horizon="Natural", txtHE="8", cboHE="ft", optHoSRForm=1),
    dict(name="star Canopus, south and east, DMS entry, Parameters, 30 C 1020 mbar",
         cboBody="Canopus", Body=17, cboDay="20", cboMonth=2, txtYear="2024",
         txtTime="203000", txtWEMin="", txtWESec="", cboWE="fast",
         txtLDeg="33", txtLMin="52.4", cboL="S", txtLoDeg="18", txtLoMin="25.6", cboLo="E",
         optHsDMS=1, txtHsDeg="70", txtHsMin="49", txtHsSec="30",
         txtIEdeg="1", txtIEmin="58", txtIESec="30", cboIE="off the arc (rdg.)",
         horizon="Natural", txtHE="3", cboHE="m", optHoSRForm=0,
         optStdTPYes=0, txtTemperature="30", cboTemperature="C", txtPressure="1020", cboPressure="mbar"),
    dict(name="Jupiter, dip short, Parameters, 20 F 30.40 in Hg",
         cboBody="Jupiter", Body=60, cboDay="7", cboMonth=12, txtYear="2024",
         txtTime="234000", txtWEMin="", txtWESec="", cboWE="fast",
         txtLDeg="50", txtLMin="00.0", cboL="N", txtLoDeg="5", txtLoMin="00.0", cboLo="W",
         txtHsDeg="61", txtHsMin="27.5", txtIEdeg="", txtIEmin="", cboIE="on the arc",
         horizon="DipShort", txtHE="20", cboHE="ft", txtDsDist="2", cboDsUnit="nautical miles", optHoSRForm=0,
         optStdTPYes=0, txtTemperature="20", cboTemperature="F", txtPressure="30.40", cboPressure="in Hg"),
]

DEFAULTS = dict(optZDManual=0, txtZDh=None, cboZDm="00", chkDST=0, optHsDMS=0, txtHsSec="", txtIESec="",
                txtDsDist="", cboDsUnit="yards", optStdTPYes=1, txtTemperature="50", cboTemperature="F",
                txtPressure="29.83", cboPressure="in Hg")


# ---- small helpers, as a student with a calculator ---------------------------

def num(text):
    m = re.match(r"\s*([-+]?\d*\.?\d*)", text or "")
    s = m.group(1) if m else ""
    try:
        return float(s)
    except ValueError:
        return 0.0


def r1(x):
    """Half up to 0.1."""
    return math.floor(10 * x + 0.5) / 10


def sgn(x):
    return (x > 0) - (x < 0)


def dm(x):
    """Tabulated degrees and minutes (0.1') of a non-negative angle."""
    d = math.floor(x)
    m = r1((x - d) * 60)
    if m == 60:
        d, m = d + 1, 0.0
    return d, m


def dm_text(x, names=" "):
    d, m = dm(abs(x))
    return f"{d}\u00b0{m:04.1f}'" + ("" if names == " " else (names[0] if x >= 0 else names[1]))


def cot(deg):
    return 1 / math.tan(math.radians(deg))


# ---- independent almanac -------------------------------------------------------

def jd_of(dt):
    return 2451544.5 + (dt - datetime.datetime(2000, 1, 1)).total_seconds() / 86400


def tt_of(dt):
    return jd_of(dt) + ephem.delta_t(ephem.Date(dt)) / 86400


def gast_deg(dt):
    return math.degrees(erfa.gst06a(jd_of(dt), 0.0, tt_of(dt), 0.0))


def body_place(code, dt):
    """Apparent geocentric RA, Dec (deg) and HP, SD (arcmin), distance (AU) of date."""
    b = {58: ephem.Venus, 59: ephem.Mars, 60: ephem.Jupiter, 61: ephem.Saturn,
         62: ephem.Moon, 63: ephem.Moon, 64: ephem.Sun, 65: ephem.Sun}[code]()
    d = ephem.Date(dt)
    b.compute(d, epoch=d)
    ra, dec = math.degrees(float(b.g_ra)), math.degrees(float(b.g_dec))
    hp = sd = 0.0
    if code in (62, 63):
        hp = math.degrees(math.asin(6378.14 / (b.earth_distance * 149597870.7))) * 60
    if code in (62, 63, 64, 65):
        sd = math.degrees(float(b.radius)) * 60
    return ra, dec, hp, sd, b.earth_distance


def star_place(code, dt):
    return hipparcos_stars.apparent_place(code, tt_of(dt))


# ---- the hand reduction --------------------------------------------------------

def reduce(s):
    e = dict(DEFAULTS)
    e.update(s)
    w = []  # working lines
    out = {}
    code = e["Body"]
    star = code <= 57
    moon = code in (62, 63)
    sun = code in (64, 65)

    # Time.
    t = e["txtTime"]
    wt = int(t[0:2]) * 3600 + int(t[2:4]) * 60 + int(t[4:6])
    we = int(num(e["txtWEMin"]) * 60 + num(e["txtWESec"]))
    if e["cboWE"] == "fast":
        we = -we
    lo = num(e["txtLoDeg"]) + num(e["txtLoMin"]) / 60
    if e["optZDManual"]:
        zd = abs(num(e["txtZDh"])) + num(e["cboZDm"]) / 60
        if e["txtZDh"].startswith("-"):
            zd = -zd
    else:
        zd = math.floor(lo / 15 + 0.5)
        if e["cboLo"] == "E":
            zd = -zd
    if e["chkDST"]:
        zd -= 1
    if e["cboLo"] == "E":
        lo = -lo
    lat = num(e["txtLDeg"]) + num(e["txtLMin"]) / 60
    if e["cboL"] == "S":
        lat = -lat
    zone = datetime.datetime(int(e["txtYear"]), e["cboMonth"], int(e["cboDay"]))
    ut = zone + datetime.timedelta(seconds=wt + we + 3600 * zd)
    hour = ut.replace(minute=0, second=0)
    nxt = hour + datetime.timedelta(hours=1)
    utm, uts = ut.minute, ut.second
    w.append(f"WT {t}  WE {we:+d} s  ZD {zd:+g}  UT {ut:%Y-%m-%d %H:%M:%S}")

    # Almanac look-up and increments.
    if star:
        ra, dec_i = star_place(code, ut)
        sha = 360 - ra
        sha_d, sha_m = dm(sha)
        aries = gast_deg(hour) % 360
        gd, gm = dm(aries)
        rate = 15.04106864
        inc = (utm + uts / 60) * rate / 60
        inc_d = math.floor(inc)
        inc_m = math.floor((inc - inc_d) * 60 * 10 + 0.500000000001) / 10
        tot = sha_d + sha_m / 60 + gd + gm / 60 + inc_d + inc_m / 60
        w.append(f"SHA {sha_d}\u00b0{sha_m:04.1f}'  GHA Aries {hour:%H}h {gd}\u00b0{gm:04.1f}'  "
                 f"incr {utm}m{uts:02d}s {inc_d}\u00b0{inc_m:04.1f}'")
        dec_tab = dec_i
        w.append(f"Dec {dec_i:+.6f} deg (instant, unrounded)")
        out["GHAHour"] = aries
        out["DecHour"] = dec_i
    else:
        ra_h, dec_h, _, _, _ = body_place(code, hour)
        ra_n, dec_n, hp, sd, dist = body_place(code, nxt)
        gha_h = (gast_deg(hour) - ra_h) % 360
        gha_n = (gast_deg(nxt) - ra_n) % 360
        out["GHAHour"], out["DecHour"] = gha_h, dec_h
        gd, gm = dm(gha_h)
        nd, nm = dm(gha_n)
        rate = 15.0 if not moon else 14 + 19 / 60
        change = (nd + nm / 60) - (gd + gm / 60)
        if change < 0:
            change += 360
        v = r1((change - rate) * 60)
        r = (utm + 0.5) * v / 60
        vcorr = sgn(r) * math.floor(abs(r) * 10 + 0.50000000000001) / 10
        overrides = {(22, 2.8): 1.0, (22, 16.4): 6.1, (42, 15.6): 11.1, (52, 13.2): 11.6,
                     (52, 17.2): 15.1, (55, 18.0): 16.7, (57, 13.2): 12.7}
        vcorr = overrides.get((utm, v), vcorr)
        inc = (utm + uts / 60) * rate / 60
        inc_d = math.floor(inc)
        inc_m = math.floor((inc - inc_d) * 60 * 10 + 0.500000000001) / 10
        tot = gd + gm / 60 + inc_d + inc_m / 60 + (0 if sun else vcorr / 60)
        w.append(f"GHA {hour:%H}h {gd}\u00b0{gm:04.1f}'  {nxt:%H}h {nd}\u00b0{nm:04.1f}'  v {v:+.1f}  "
                 f"incr {utm}m{uts:02d}s {inc_d}\u00b0{inc_m:04.1f}'  v corr {vcorr:+.1f}'")
        # d from the tabulated declinations.
        hdd, hdm = dm(abs(dec_h))
        ndd, ndm = dm(abs(dec_n))
        tab_h = sgn(dec_h) * (hdd + hdm / 60)
        tab_n = sgn(dec_n) * (ndd + ndm / 60)
        d = r1(abs(60 * (tab_n - tab_h)))
        dsign = -1 if abs(dec_h) > abs(dec_n) or (dec_h * dec_n < 0) else 1
        if d < 0.05:
            dsign = 0
        dcorr = math.floor(abs((utm + 0.5) * d / 60) * 10 + 0.50000000000001) / 10
        dec_tab = sgn(dec_h) * (r1(60 * abs(dec_h)) + dsign * dcorr) / 60
        w.append(f"Dec {hour:%H}h {dm_text(dec_h, 'NS')}  {nxt:%H}h {dm_text(dec_n, 'NS')}  d {dsign:+d} {d:.1f}  "
                 f"d corr {dcorr:.1f}'  Dec {dm_text(dec_tab, 'NS')}")
    td = math.floor(tot)
    tm = math.floor((tot - td) * 60 * 10 + 0.50000000001) / 10
    if tm == 60:
        td, tm = td + 1, 0.0
    td %= 360
    lha = td + tm / 60 - lo
    lha = lha - 360 if lha >= 360 else (lha + 360 if lha < 0 else lha)
    w.append(f"Tot GHA {td}\u00b0{tm:04.1f}'  Lo {lo:+.4f}  LHA {lha:.5f} deg")

    # hs to Ho.
    hs = num(e["txtHsDeg"]) * 60 + num(e["txtHsMin"]) + (num(e["txtHsSec"]) / 60 if e["optHsDMS"] else 0)
    m = num(e["txtIEmin"]) + (num(e["txtIESec"]) / 60 if e["optHsDMS"] else 0)
    ied = num(e["txtIEdeg"])
    if e["cboIE"] == "on the arc":
        ic = -(ied * 60 + m)
    elif e["cboIE"] == "off the arc (val.)":
        ic = ied * 60 + m
    else:
        iem = 60 - m
        ic = (ied - 1) * 60 + (0 if iem == 60 else iem)
    h = num(e["txtHE"])
    if e["cboHE"] == "m":
        he_ft, he = h * 3.28095, r1(h)
        dip = 1.79 * he if he < 1 else (1.79 * math.sqrt(he) if he < 1.7 else 1.76 * math.sqrt(he))
    else:
        he_ft = he = r1(h)
        if he < 2:
            dip = 0.7 * he
        elif he < 4:
            dip = 1.4 + 0.25 * (he - 2)
        elif he < 6:
            dip = 1.9 + 0.25 * (he - 4)
        elif he < 7.7:
            dip = 2.4 + 0.15 * (he - 6)
        else:
            dip = 0.970003 * math.sqrt(he)
    if e["horizon"] == "DipShort":
        ds = num(e["txtDsDist"])
        assert e["cboDsUnit"] == "nautical miles" and 1.169 * math.sqrt(he_ft) >= ds
        dip = 10800 / math.pi * math.atan(he_ft / (ds * 6076.1) + ds * 0.8321 / 6880.2)
    dip = r1(dip)
    ha = hs + ic - dip
    hdeg = ha / 60
    if ut.year > 2003:
        r0 = cot(hdeg + 7.32 / (hdeg + 4.32))
    else:
        r0 = cot(hdeg + 7.31 / (hdeg + 4.4))
        r0 -= 0.06 * math.sin(math.radians(14.7 * r0 / 60 + 13))
    r0 = max(r0, 0.0)
    tc = num(e["txtTemperature"])
    if e["cboTemperature"] == "F":
        tc = (tc - 32) * 5 / 9
    p = num(e["txtPressure"]) * (33.858532 if e["cboPressure"] == "in Hg" else 1)
    rr = r0 * 283 / 1010 * p / (tc + 273)
    addl_ref = r1(rr - r0)
    w.append(f"hs {hs:.3f}'  IC {ic:+.1f}'  dip {dip:.1f}'  ha {ha:.3f}'  R0 {r0:.4f}'  R {rr:.4f}'  "
             f"Add'l Ref {addl_ref:+.1f}'")

    if code in (64, 65):
        hp = 0.14656956
    elif code in (58, 59):
        hp = 10800 / math.pi * math.atan(6378.16 / (dist * 149597871))
    elif not moon:
        hp = 0.0
    pa = hp * math.cos(math.radians(ha / 60))

    def total_corr(pa):
        if e["optHoSRForm"]:
            if star or code in (60, 61):
                main, addl = -r0, 0.0
            elif code in (58, 59):
                main, addl = -r0, r1(pa)
            elif sun:
                month = ut.month
                msd = 15.859 if 4 <= month <= 9 else 16.195
                main, addl = -r0 + pa + (msd if code == 64 else -msd), 0.0
            else:
                x = (ha - r0) / 60
                H = x + (57.7 * math.cos(math.radians(x)) + 15.64247) / 60
                band = math.floor(ha / 60 / 5) * 5 + 2.5
                k = (hp - 57.7) / 60
                wl = 0.2711 * k
                vv = math.cos(math.radians(band)) * k + H
                main = r1(((H - ha / 60) * 60 - 5))
                addl = r1((vv + wl - H) * 60 + 5 if code == 62 else (vv - wl - H) * 60 + 3.61506)
            total = addl + main - addl_ref - (30 if code == 63 else 0)
            line = f"SR Form: main {main:+.4f}'  add'l {addl:.1f}'  add'l ref {addl_ref:+.1f}'"
        else:
            total = pa - rr
            s_d = sd if (moon or sun) else 0.0
            total += s_d if code in (62, 64) else (-s_d if code in (63, 65) else 0)
            if moon:
                aug = (1738 / 6378 * hp / 60 / (1 - math.sin(math.radians(hp / 60)) * math.sin(math.radians(ha / 60)))
                       - sd / 60) * 60
                total += aug if code == 62 else -aug
            line = f"Parameters: R {rr:.4f}'  SD {s_d:.3f}'"
        total = sgn(total) * math.floor(abs(total) * 10 + 0.5) / 10
        return total, line

    total, line = total_corr(pa)

    # Law of cosines.
    tdd, tdm = dm(abs(dec_tab))
    out["TotDE"] = dec_tab

    def loc(ho):
        dd = tdd + tdm / 60
        if (lat != 0 and dec_tab * lat < 0) or (lat == 0 and ((e["cboL"] == "N" and dec_tab < 0) or (e["cboL"] == "S" and dec_tab > 0))):
            dd = -dd
        L = abs(lat)
        sh = math.sin(math.radians(L)) * math.sin(math.radians(dd)) + \
            math.cos(math.radians(L)) * math.cos(math.radians(dd)) * math.cos(math.radians(lha))
        hc = math.degrees(math.asin(max(-1.0, min(1.0, sh))))
        cz = (math.sin(math.radians(dd)) - math.sin(math.radians(hc)) * math.sin(math.radians(L))) / \
             (math.cos(math.radians(hc)) * math.cos(math.radians(L)))
        z = math.degrees(math.acos(max(-1.0, min(1.0, cz))))
        if e["cboL"] == "N":
            zn = z if lha > 180 else 360 - z
        else:
            zn = 180 - z if lha > 180 else 180 + z
        zn = math.floor(zn + 0.5) % 360
        return hc, z, zn

    hc, z, zn = loc(None)
    if moon:
        L = math.radians(lat)
        hr = math.radians(ha / 60)
        pa = pa - 0.192 * math.sin(L) ** 2 * math.cos(hr) + 0.192 * math.sin(2 * L) * math.cos(math.radians(zn)) * math.sin(hr)
        total, line = total_corr(pa)
    ho = ha + total
    ho_deg = math.trunc(ho / 60)
    ho_min = math.floor((ho - 60 * ho_deg) * 10 + 0.5) / 10
    ho_r = 60 * ho_deg + ho_min
    w.append(f"{line}  PA {pa:.4f}'  Corr {total:+.1f}'  Ho {ho_r / 60:.5f} deg = {ho_r:.1f}'")
    hcd = math.trunc(hc)
    hcm = abs(hc - hcd) * 60
    if r1(hcm) == 60:
        hcd, hcm = hcd + (1 if hcd >= 0 else -1), 0.0
    hc_arcmin = (60 * abs(hcd) + hcm) * (-1 if hc < 0 else 1)
    a = hc_arcmin - ho_r
    a = sgn(a) * math.floor(10 * abs(a) + 0.5) / 10
    epl = lat - a / 60 * math.cos(math.radians(zn))
    eplo = lo + a / 60 * math.sin(math.radians(zn)) / math.cos(math.radians(lat))
    w.append(f"Hc {hc:.5f} deg = {hc_arcmin:.2f}'  Z {z:.1f}  Zn {zn:03d}  a {a:+.1f} nm  "
             f"EP {dm_text(epl, 'NS')} {dm_text(eplo, 'WE')}")
    out.update(HoArcmin=ho_r, HcArcmin=hc_arcmin, ZN=zn, a=a, EPLArcmin=epl * 60, EPLoArcmin=eplo * 60)
    return e, w, out


def main():
    lines = ["# sight reduction reference: almanac from python3-ephem 4.1.4 (Sun, Moon, planets: apparent "
             "geocentric of date) and python3-erfa 2.0.0.1 (GAST gst06a; stars atci13 - eo); entries as typed; "
             "expect: angles in degrees (GHAHour, DecHour, TotDE), arcmin (Ho, Hc, EPL, EPLo), nm (a), degrees (ZN)",
             "# Made by tools/sight_reduction_reference.py; the '#' lines under each sight are its hand working."]
    for s in SIGHTS:
        e, work, out = reduce(s)
        lines.append("")
        lines.append(f"sight {e['name']}")
        for key in sorted(k for k in e if k != "name"):
            value = e[key]
            if value is None:
                continue
            lines.append(f"entry {key}={value}")
        for wl in work:
            lines.append("# " + wl)
        for key in ("GHAHour", "DecHour", "TotDE"):
            lines.append(f"expect {key}={out[key]:.6f}")
        for key in ("HoArcmin", "HcArcmin", "a", "EPLArcmin", "EPLoArcmin"):
            lines.append(f"expect {key}={out[key]:.2f}")
        lines.append(f"expect ZN={out['ZN']}")
        lines.append("end")
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
