#!/usr/bin/python3
"""Makes the independent reference reductions of the Pub. 249, Pub. 229 and
H.O. 214 tests.

Each sight below is worked as a student works the published table, with the
table's entries (tabulated altitude, d or delta d and delta t, azimuth angle)
computed here from the sphere rather than read from a printed page, and the
student's rules coded apart from the program:

  - the altitude at an entry from the dot product of the zenith and the body
    as unit vectors; the azimuth angle (counted from the elevated pole, 0 to
    180) from atan2 of the east and north components of the body seen from
    the assumed position; the rates of change of H.O. 214 from the analytic
    derivative (delta d) and from the altitude one degree of meridian angle
    farther (delta t, as its column is printed);
  - assumed position: the whole-degree LHA nearest the LHA (GHA - DR
    longitude, west positive), the assumed longitude within 30' of the DR
    longitude that makes it whole (the GHA's minutes with their tenths), the
    assumed latitude the nearest whole degree;
  - Pub. 249: the whole degree of declination, the tabulated altitude and d
    to whole minutes (d the difference of the next degree's rounded
    altitude), Z to whole degrees; the d correction d x Dec minutes / 60 to
    the whole minute, a half away from zero;
  - Pub. 229: the tabulated altitude and d to 0.1', Z to 0.1; the d
    correction in the interpolation table's tens and units-and-tenths parts
    each to 0.1; the double second difference (the d after the entry less the
    d before it) with its correction |DSD| sin(3 x Dec minutes) 2.1 / 33 to
    0.1, used from 0.3' up (or always, with "Always use DSD"); Z interpolated
    for the minutes of declination;
  - H.O. 214: the tabulated declination on the table's half-degree and
    wider columns, the increment to 0.1'; the d, t and L corrections as the
    multiplication table gives them (tens, whole minutes and tenths parts,
    each to 0.1); Z to 0.1;
  - Zn by the latitude's name and the side of the meridian; a = Hc - Ho;
  - the worksheet's positions: the AP/EP at a from the AP along Zn, the
    distance from the DR to the line of position from Hc carried to the DR,
    the EP at that distance from the DR along Zn (or, for H.O. 214 solved
    from the DR, the EP at a from the DR).

The script refuses a sight whose rounding lies within a hair of a half, so
every expected value is one that any correct working gives.

Run from the repository root:
    /usr/bin/python3 tools/pub_tables_reference.py
It writes tests/data/pub249_reference.txt, pub229_reference.txt and
ho214_reference.txt; running it again gives no diff.
"""

import math
import os

DATA = os.path.join(os.path.dirname(__file__), "..", "tests", "data")

# name, GHA deg, GHA min, Dec deg, Dec min, Dec name, Ho deg, Ho min,
# L deg, L min, L name, Lo deg, Lo min, Lo name, option
PUB249 = [
    ("Sun, north latitude, west DR", 100, 20.4, 15, 24.0, "N", 55, 42.3, 41, 45.0, "N", 75, 10.0, "W", ""),
    ("Star, south latitude, east DR, contrary name", 300, 20.4, 12, 37.0, "N", 42, 20.6, 33, 20.0, "S", 74, 50.0,
     "E", ""),
    ("LHA in place of GHA, assumed longitude east of Greenwich", 45, 40.0, 20, 12.0, "N", 47, 10.0, 35, 10.0, "N",
     0, 0.0, "W", ""),
    ("Contrary declination of 0 degrees 30 minutes", 320, 5.6, 0, 30.0, "S", 22, 47.5, 38, 20.0, "N", 20, 0.0,
     "W", ""),
    ("Unreduced GHA above 360, west DR", 370, 0.0, 24, 51.0, "N", 82, 20.2, 30, 40.0, "N", 5, 0.0, "W", ""),
    ("Body just below the horizon, Ho of minus 20 minutes", 285, 40.0, 4, 47.0, "N", 0, -20.0, 50, 5.0, "N", 170,
     0.0, "E", ""),
]

PUB229 = [
    ("High altitude: the DSD correction is needed", 29, 14.6, 36, 31.0, "N", 82, 10.0, 40, 10.0, "N", 20, 0.0,
     "W", ""),
    ("DSD correction of 0.2 left out", 45, 14.6, 26, 28.0, "N", 65, 10.0, 40, 10.0, "N", 20, 0.0, "W", ""),
    ("The same with Always use DSD", 45, 14.6, 26, 28.0, "N", 65, 10.0, 40, 10.0, "N", 20, 0.0, "W", "DSD"),
    ("Star, south latitude, east DR, contrary name", 300, 20.4, 12, 37.0, "N", 42, 20.6, 33, 20.0, "S", 74, 50.0,
     "E", ""),
    ("Contrary declination of 0 degrees 40 minutes", 320, 5.6, 0, 40.0, "S", 22, 47.5, 38, 20.0, "N", 20, 0.0,
     "W", ""),
    ("Negative d near the zenith, body east of the meridian", 8, 14.6, 42, 31.0, "N", 80, 30.0, 40, 10.0, "N", 20,
     0.0, "W", ""),
    ("South latitude, same name, east DR", 290, 41.3, 21, 17.5, "S", 17, 46.3, 28, 50.0, "S", 150, 12.0, "E", ""),
]

HO214 = [
    ("Delta d from the assumed position", 100, 20.4, 15, 24.0, "N", 55, 42.3, 41, 45.0, "N", 75, 10.0, "W", "d"),
    ("Delta d and delta t: assumed latitude, DR longitude", 100, 20.4, 15, 24.0, "N", 55, 42.3, 41, 45.0, "N", 75,
     10.0, "W", "dt"),
    ("Delta d, delta t and delta L from the DR", 100, 20.4, 15, 24.0, "N", 55, 42.3, 41, 45.0, "N", 75, 10.0, "W",
     "dtL"),
    ("A declination of 35 degrees 36 minutes takes the 36 degree column", 20, 14.6, 35, 36.0, "N", 60, 0.0, 40,
     10.0, "N", 58, 30.0, "W", "d"),
    ("Star, south latitude, east DR, contrary name", 300, 20.4, 12, 37.0, "N", 42, 20.6, 33, 20.0, "S", 74, 50.0,
     "E", "dtL"),
    ("Increment beyond 30.9 minutes: the tens part", 290, 41.3, 30, 42.5, "S", 21, 25.0, 28, 50.0, "S", 150, 12.0,
     "E", "dt"),
]
# Below the horizon: the tabulated and the computed altitude of minus some
# minutes under each solution (the DR on a whole LHA and a whole latitude
# leaves the t and L corrections at 0), and a computed altitude of exactly
# minus one degree.
HO214 += [("Below the horizon, solution " + option, 80, 0.0, 12, 5.7, "S", 0, -10.0, 40, 0.0, "N", 0, 0.0, "W", option)
          for option in ("d", "dt", "dtL")]
HO214.append(("Below the horizon, a computed altitude of minus one degree", 80, 0.0, 13, 12.9, "S", 0, -10.0, 40, 0.0,
              "N", 0, 0.0, "W", "d"))

# H.O. 214's columns of declination beyond 29.5 degrees: from, below, column.
HO214_COLUMNS = [
    (29.5, 31, 30.0), (31, 33, 32.0), (33, 34.25, 34.0), (34.25, 35, 34.5), (35, 35.75, 35.5), (35.5, 36.5, 36.0),
    (36, 37.75, 37.0), (37.75, 39.25, 38.5), (39.25, 41, 40.0), (41, 42.25, 42.0), (42.25, 44, 43.0),
    (44, 45.5, 45.0), (45.5, 46.5, 46.0), (46.5, 47.75, 47.0), (47.75, 49, 48.5), (49, 50, 49.5), (50, 51, 50.5),
    (51, 52, 51.5), (52, 53.25, 52.5), (53.25, 54.25, 54.0), (54.25, 54.75, 54.5), (54.75, 55.5, 55.0),
    (55.5, 56.25, 56.0), (56.25, 56.75, 56.5), (56.75, 57.25, 57.0), (57.25, 58.25, 57.5), (58.25, 59.25, 59.0),
    (59.25, 59.75, 59.5), (59.75, 60.25, 60.0), (60.25, 61.25, 60.5), (61.25, 62.25, 62.0), (62.25, 62.75, 62.5),
    (62.75, 66, 63.0), (66, 69.25, 69.0), (69.25, 72, 69.5), (72, None, 74.5),
]


def rad(d):
    return math.radians(d)


def check_not_half(x, what):
    """x is about to be rounded to a whole number: refuse one within a hair
    of a half, where the working's last bits would decide."""
    frac = x - math.floor(x)
    assert abs(frac - 0.5) > 1e-6, (what, x)


def zn_whole(zn):
    """Zn from an azimuth angle to 0.1 (or whole) to the whole degree: an
    exact half, which such a value can be, goes up."""
    return math.floor(round(zn, 1) + 0.5)


def half_up(x, what):
    check_not_half(x, what)
    return math.floor(x + 0.5)


def tenth(x, what):
    return half_up(x * 10, what) / 10


def vector(lat, lha):
    """The unit vector of a point at latitude lat and hour angle lha (west)."""
    return (math.cos(rad(lat)) * math.cos(rad(lha)), -math.cos(rad(lat)) * math.sin(rad(lha)), math.sin(rad(lat)))


def altitude(lat, dec, lha):
    """Altitude in degrees of a body at (dec, lha) seen from latitude lat."""
    zenith = vector(lat, 0)
    body = vector(dec, lha)
    s = sum(z * b for z, b in zip(zenith, body))
    return math.degrees(math.asin(max(-1.0, min(1.0, s))))


def azimuth_angle(lat, dec, lha):
    """Azimuth angle from the north (elevated) pole, 0 to 180 degrees."""
    east = -math.cos(rad(dec)) * math.sin(rad(lha))
    north = math.cos(rad(lat)) * math.sin(rad(dec)) - math.sin(rad(lat)) * math.cos(rad(dec)) * math.cos(rad(lha))
    zn = math.degrees(math.atan2(east, north)) % 360
    return zn if zn <= 180 else 360 - zn


def zn_from_z(z, lat_name, lha):
    east = lha > 180
    if lat_name == "N":
        return z if east else 360 - z
    return 180 - z if east else 180 + z


def fold(lo):
    if abs(lo) > 180:
        return math.copysign(360 - abs(lo), -lo)
    return lo


class Sight:
    def __init__(self, s):
        (self.name, self.gd, self.gm, self.dd, self.dm, self.dn, self.hd, self.hm, self.ld, self.lm, self.ln,
         self.lod, self.lom, self.lon, self.option) = s
        self.lat = (self.ld + self.lm / 60) * (-1 if self.ln == "S" else 1)
        self.lo = (self.lod + self.lom / 60) * (-1 if self.lon == "E" else 1)
        self.gha = self.gd + self.gm / 60
        self.dec_abs = self.dd + self.dm / 60
        self.contrary = self.ln != self.dn
        self.ho = self.hd * 60 + self.hm  # minutes, signed
        self.lha = (self.gha - self.lo) % 360
        self.asm_lha = math.floor(self.lha + 0.5)
        asm_lo_w = (self.gha - self.asm_lha) % 360
        self.asm_lo_w = asm_lo_w - 360 if asm_lo_w > 180 else asm_lo_w
        self.asm_l = math.floor(self.lat + 0.5)

    def entries(self):
        return dict(GHADeg=self.gd, GHAMin=self.gm, DecDeg=self.dd, DecMin=self.dm, Dec=self.dn, HoDeg=self.hd,
                    HoMin=self.hm, LDeg=self.ld, LMin=self.lm, L=self.ln, LoDeg=self.lod, LoMin=self.lom,
                    Lo=self.lon, Option=self.option)

    def assumed(self):
        return dict(AsmL=self.asm_l, AsmLHA=self.asm_lha, AsmLoWest=round(self.asm_lo_w, 6))

    def signed_dec(self, dec):
        return -dec if self.contrary else dec


def positions_from_ap(s, hc_min, a_nm, zn, asm_lo_w):
    """AP/EP, DR-LOP distance and EP of the worksheet."""
    zr = rad(zn)
    apepl = s.asm_l - (a_nm / 60) * math.cos(zr)
    apeplo = fold(asm_lo_w + (a_nm / 60) * math.sin(zr) / math.cos(rad(s.asm_l)))
    dlo = fold(s.lo - asm_lo_w)
    dlat_corr = abs(abs(s.lat - s.asm_l) * 60 * math.cos(zr))
    dep_corr = abs(abs(dlo) * math.cos(rad(s.lat)) * 60 * math.sin(zr))
    # The DR farther from the body than the AP lowers the altitude.
    toward_n = math.cos(zr) > 1e-12
    toward_s = math.cos(zr) < -1e-12
    if (toward_n and s.lat < s.asm_l) or (toward_s and s.lat > s.asm_l):
        dlat_corr = -dlat_corr
    toward_e = math.sin(zr) > 1e-12
    toward_w = math.sin(zr) < -1e-12
    if (toward_e and dlo > 0) or (toward_w and dlo < 0):
        dep_corr = -dep_corr
    drlop = tenth(hc_min + dlat_corr + dep_corr - s.ho, "DR-LOP distance")
    epl = s.lat - (drlop / 60) * math.cos(zr)
    eplo = fold(s.lo + (drlop / 60) * math.sin(zr) / math.cos(rad(s.lat)))
    return dict(APEPL=round(apepl * 60, 4), APEPLo=round(apeplo * 60, 4), DRLOPDistance=drlop,
                EPL=round(epl * 60, 4), EPLo=round(eplo * 60, 4))


def position_from_dr(s, a_nm, zn):
    zr = rad(zn)
    epl = s.lat - (a_nm / 60) * math.cos(zr)
    eplo = fold(s.lo + (a_nm / 60) * math.sin(zr) / math.cos(rad(s.lat)))
    return dict(EPL=round(epl * 60, 4), EPLo=round(eplo * 60, 4))


def work249(row):
    s = Sight(row)
    out = s.assumed()
    lat = abs(s.asm_l)
    tab_dec = math.floor(s.dec_abs)
    dec_inc = half_up(s.dm, "Dec minutes")
    step = -1 if s.contrary else 1
    sdec = s.signed_dec(tab_dec)
    hc = altitude(lat, sdec, s.asm_lha)
    # The table prints whole minutes; a fraction from 0.49977 counts up.
    frac = hc * 60 + 0.50023
    check_not_half(frac - 0.5, "Tab Hc")
    tab = math.floor(frac)
    nxt = half_up(altitude(lat, sdec + step, s.asm_lha) * 60, "next Hc")
    d = nxt - tab
    # d x Dec minutes / 60 to the whole minute, an exact half away from zero.
    dcorr = (abs(d * dec_inc) + 30) // 60 * (-1 if d < 0 else 1)
    hc_final = tab + dcorr
    z = half_up(azimuth_angle(lat, sdec, s.asm_lha), "Z")
    zn = zn_whole(zn_from_z(z, s.ln, s.lha))
    a_nm = round(hc_final - s.ho, 1)
    out.update(TabAlt=tab, TabD=d, DecInc=dec_inc, dCorr=dcorr, Hc=hc_final, Z=z, ZN=zn, a=a_nm)
    exact = altitude(lat, s.signed_dec(s.dec_abs), s.asm_lha) * 60
    assert abs(hc_final - exact) <= 1.5, (s.name, hc_final, exact)
    out.update(positions_from_ap(s, hc_final, a_nm, zn, s.asm_lo_w))
    return s, out


def tenths_of(h, what):
    """An altitude in degrees as the table prints it: minutes to 0.1."""
    return half_up(h * 600, what) / 10


def work229(row):
    s = Sight(row)
    out = s.assumed()
    lat = abs(s.asm_l)
    tab_dec = math.floor(s.dec_abs)
    dec_inc = s.dm
    step = -1 if s.contrary else 1
    sdec = s.signed_dec(tab_dec)
    alt = {k: altitude(lat, sdec + k * step, s.asm_lha) for k in (-1, 0, 1, 2)}
    tab = tenths_of(alt[0], "Tab Hc")
    nxt = tenths_of(alt[1], "next Hc")
    prv = tenths_of(alt[-1], "previous Hc")
    nxt2 = tenths_of(alt[2], "Hc after next")
    d = round(nxt - tab, 1)
    tens = math.floor(abs(d) / 10)
    d1 = tenth(10 * tens * dec_inc / 60, "d1 corr")
    d2 = tenth(round(abs(d) - 10 * tens, 1) * dec_inc / 60, "d2 corr")
    dsd = round((nxt2 - nxt) - (tab - prv), 1)
    dsd_corr = tenth(abs(dsd) * math.sin(rad(3 * dec_inc)) * 2.1 / 33, "DSD corr")
    omitted = dsd_corr <= 0.25 and s.option != "DSD"
    if omitted:
        dsd_corr = 0.0
    tot = round(dsd_corr + (d1 + d2) * (1 if d >= 0 else -1), 1)
    hc_final = round(tab + tot, 1)
    tab_z = tenth(azimuth_angle(lat, sdec, s.asm_lha), "Tab Z")
    next_z = tenth(azimuth_angle(lat, sdec + step, s.asm_lha), "next Z")
    zdiff = round(next_z - tab_z, 1)
    zcorr = tenth(dec_inc / 60 * zdiff, "Z corr")
    zfinal = round(tab_z + zcorr, 1)
    zn = zn_whole(zn_from_z(zfinal, s.ln, s.lha))
    a_nm = round(hc_final - s.ho, 1)
    out.update(TabAlt=tab, TabD=d, d1Corr=d1, d2Corr=d2, DSD=dsd, DSDCorr=dsd_corr, DSDOmit=-1 if omitted else 0,
               TotCorr=tot, Hc=hc_final, TabZ=tab_z, ZDiff=zdiff, ZCorr=zcorr, ZFinal=zfinal, ZN=zn, a=a_nm)
    out.update(positions_from_ap(s, hc_final, a_nm, zn, s.asm_lo_w))
    return s, out


def ho214_column(dec_abs):
    col = math.floor(2 * dec_abs + 0.5) / 2
    for lo, below, value in HO214_COLUMNS:
        above = dec_abs > lo if lo == 29.5 else dec_abs >= lo
        if above and (below is None or dec_abs < below):
            col = value
    return col


def multiplication_table(inc, rate, tens_part, bias):
    """A correction as H.O. 214's multiplication table gives it: the tens
    (30' when the increment passes 30.9'), the whole minutes and the tenths
    of the increment each times the rate to 0.1, summed."""
    tens = 30 if tens_part and inc > 30.9 + 1e-9 else 0
    p1 = math.floor(tens * rate * 10 + bias) / 10
    whole = math.floor(inc - tens + 1e-9)
    p2 = math.floor(whole * rate * 10 + bias) / 10
    tenths = round(inc - math.floor(inc + 1e-9), 1)
    check_not_half(tenths * rate * 10, "tenths part")
    p3 = math.floor(tenths * rate * 10 + 0.5) / 10
    check_not_half(tens * rate * 10 + bias - 0.5, "tens part")
    check_not_half(whole * rate * 10 + bias - 0.5, "whole part")
    return round(p1 + p2 + p3, 1)


def work214(row):
    s = Sight(row)
    out = s.assumed()
    lat = abs(s.asm_l)
    col = ho214_column(s.dec_abs)
    dec_inc = tenth((s.dec_abs - col) * 60, "Dec diff")
    lha_inc = round(abs(s.lha - s.asm_lha) * 60, 1)
    l_inc = tenth(abs(s.lat - s.asm_l) * 60, "L diff")
    sdec = s.signed_dec(col)
    true_dec = s.signed_dec(s.dec_abs)
    hc = altitude(lat, sdec, s.asm_lha)
    tab = tenths_of(hc, "Tab Hc")

    # Delta d: the rate of the altitude with the declination, minutes per minute.
    d_rate = (math.cos(rad(lat)) * math.cos(rad(s.asm_lha)) * -math.sin(rad(sdec))
              + math.sin(rad(lat)) * math.cos(rad(sdec))) / math.cos(rad(hc))
    delta_d = half_up(abs(d_rate) * 100, "delta d") / 100
    dcorr = multiplication_table(abs(dec_inc), delta_d, True, 0.50001)
    if hc > altitude(lat, true_dec, s.asm_lha):
        dcorr = -dcorr

    meridian_angle_up = 1 if s.lha <= 180 else -1
    delta_t = tcorr = lcorr = 0.0
    if s.option in ("dt", "dtL"):
        delta_t = half_up(abs(altitude(lat, sdec, s.asm_lha + meridian_angle_up) - hc) * 100, "delta t") / 100
        tcorr = multiplication_table(lha_inc, delta_t, False, 0.5)
        if hc > altitude(lat, sdec, s.lha):
            tcorr = -tcorr

    tab_az = tenth(azimuth_angle(lat, sdec, s.asm_lha), "Tab Az")
    zn_exact = zn_from_z(tab_az, s.ln, s.lha)
    if s.option == "dtL":
        lcorr = multiplication_table(l_inc, abs(math.cos(rad(zn_exact))), False, 0.5)
        if (abs(s.asm_l) < abs(s.lat) and tab_az > 90) or (abs(s.asm_l) > abs(s.lat) and tab_az < 90):
            lcorr = -lcorr
    zn = zn_whole(zn_exact)
    tot = round(dcorr + tcorr + lcorr, 1)
    hc_final = round(tab + tot, 1)
    a_nm = round(hc_final - s.ho, 1)
    out.update(TabDec=col, DecInc=dec_inc, LHAInc=lha_inc, LInc=l_inc, TabAlt=tab, DeltaDec=delta_d,
               DeltaHA=delta_t, dCorr=dcorr, tCorr=tcorr, LCorr=lcorr, TotCorr=tot, Hc=hc_final, TabAz=tab_az,
               ZN=zn, a=a_nm)
    if s.option == "dtL":
        out.update(position_from_dr(s, a_nm, zn))
    else:
        out.update(positions_from_ap(s, hc_final, a_nm, zn, s.lo if s.option == "dt" else s.asm_lo_w))
    return s, out


def write(file_name, header, rows, work):
    lines = [header]
    for row in rows:
        s, out = work(row)
        lines.append("")
        lines.append("sight " + s.name)
        for k, v in s.entries().items():
            lines.append("entry %s=%s" % (k, v))
        for k, v in out.items():
            lines.append("expect %s=%s" % (k, v))
        lines.append("end")
    with open(os.path.join(DATA, file_name), "w") as f:
        f.write("\n".join(lines) + "\n")


UNITS = ("; angles in degrees (AsmL, AsmLHA, AsmLoWest west positive, Z, TabZ, ZDiff, ZCorr, ZFinal, TabAz, ZN, "
         "TabDec), minutes of arc (TabAlt, TabD, DecInc, d1Corr, d2Corr, DSD, DSDCorr, dCorr, tCorr, LCorr, "
         "TotCorr, Hc, LHAInc, LInc, APEPL, APEPLo west positive, EPL, EPLo), minutes per minute (DeltaDec, "
         "DeltaHA), nm (a, DRLOPDistance)")


def main():
    write("pub249_reference.txt",
          "# pub249 reference: Pub. 249 sight reductions worked by tools/pub_tables_reference.py, table entries "
          "from the sphere" + UNITS, PUB249, work249)
    write("pub229_reference.txt",
          "# pub229 reference: Pub. 229 sight reductions worked by tools/pub_tables_reference.py, table entries "
          "from the sphere" + UNITS, PUB229, work229)
    write("ho214_reference.txt",
          "# ho214 reference: H.O. 214 sight reductions worked by tools/pub_tables_reference.py, table entries "
          "from the sphere" + UNITS, HO214, work214)


if __name__ == "__main__":
    main()
