#!/usr/bin/python3
"""Makes the independent reference reductions of the concise-table (NASR) tests.

Each sight below is worked as a student works the Nautical Almanac's concise
sight reduction tables, from the rules printed with those tables, coded here
apart from the program:

  - assumed position: the assumed LHA the whole degree nearest the LHA
    (GHA - DR longitude, west positive), the assumed longitude the one within
    30' of the DR longitude that makes it whole (the GHA taken to whole
    minutes), the assumed latitude the nearest whole degree;
  - first entry (LHA, Lat): A = asin(sin LHA cos Lat), Z1 = asin(cos LHA /
    cos A), B = asin(sin Z1 cos Lat), printed A and B to whole minutes and
    Z1 to 0.1 degree; B and Z1 negative for LHA between 90 and 270;
  - F = B + Dec (Dec negative when of contrary name to the latitude), in whole
    minutes; A' and F' the nearest whole degrees;
  - second entry (A', F'): H = asin(sin F' cos A'), Z2 = asin(cos F' / cos H),
    P = asin(sin Z2 cos A'); H to whole minutes, Z2 to 0.1, P to whole degrees;
  - auxiliary table: corr 1 = F'' sin P and corr 2 = A'' cos Z2, F'' and A''
    the minutes by which F and A were rounded to F' and A', each to the
    nearest whole minute with an exact half up; the almanacs before 1999 and
    after 2004 print the P = 30 cells of odd minutes and the Z2 = 60 cells of
    odd minutes one less; corr 1 negative when F < 90 and F was rounded up, or
    F > 90 and it was rounded down; corr 2 negative when A was rounded down
    (minutes below 30);
  - Hc = H + corr 1 + corr 2; Z = Z1 + Z2 (Z2 negative for F > 90); Zn by the
    latitude's name and the side of the meridian; a = Hc - Ho in whole minutes
    with Ho to whole minutes;
  - the worksheet's positions: the AP/EP at a from the AP along Zn; the
    distance from the DR to the line of position from Hc carried to the DR by
    the difference of latitude and the departure along Zn; the EP at that
    distance from the DR along Zn.

Each row also carries, as a check of the tables against the sphere, the
exact altitude and azimuth at the assumed position by spherical trigonometry
(HcExact in minutes, ZnExact in degrees): the concise Hc lies within 2' of
it and Zn within 1 degree.

Run from the repository root:
    /usr/bin/python3 tools/nasr_reference.py
It writes tests/data/nasr_reference.txt; running it again gives no diff.
"""

import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "data", "nasr_reference.txt")

# name, GHA deg, GHA min, Dec deg, Dec min, Dec name, Ho deg, Ho min,
# L deg, L min, L name, Lo deg, Lo min, Lo name, auxiliary table
SIGHTS = [
    ("Sun morning, north latitude, west", 10, 48.6, 12, 25.4, "N", 31, 40.2, 36, 42.0, "N", 70, 18.5, "W", "NA"),
    ("Star, south latitude, east longitude", 10, 12.0, 23, 59.9, "S", 37, 1.0, 33, 20.0, "S", 50, 0.0, "E", "NA"),
    ("Planet west of the meridian, contrary name", 48, 37.2, 8, 41.3, "S", 30, 58.8, 42, 10.5, "N", 15, 44.7, "W",
     "NA"),
    ("F beyond 90: body between zenith and pole", 70, 30.0, 70, 15.0, "N", 47, 20.0, 40, 20.0, "N", 10, 0.0, "W",
     "NA"),
    ("P 30, odd F minutes, pre-1999/post-2004 table", 35, 42.0, 20, 13.0, "N", 66, 52.5, 30, 12.0, "N", 12, 30.0, "W",
     "NA"),
    ("P 30, odd F minutes, 1999-2004 table", 35, 42.0, 20, 13.0, "N", 66, 52.5, 30, 12.0, "N", 12, 30.0, "W",
     "YELM"),
    ("Z2 60, odd A minutes, pre-1999/post-2004 table", 53, 18.0, 0, 43.0, "N", 38, 15.0, 35, 48.0, "N", 12, 20.0, "W",
     "NA"),
    ("Z2 60, odd A minutes, 1999-2004 table", 53, 18.0, 0, 43.0, "N", 38, 15.0, 35, 48.0, "N", 12, 20.0, "W",
     "YELM"),
]


def rad(d):
    return math.radians(d)


def asind(x):
    if abs(x) >= 1:
        return math.copysign(90.0, x)
    return math.degrees(math.asin(x))


def half_up(x):
    """Nearest whole number, an exact half up; x carries the few units of
    the last place that an exact table half gets in floating point."""
    return math.floor(x + 0.5 + 1e-12)


def whole_deg_min(x):
    """|x| as whole degrees and whole minutes, 60 carried."""
    m = abs(x)
    d = math.floor(m)
    mi = half_up((m - d) * 60)
    if mi == 60:
        d, mi = d + 1, 0
    return d, mi


def fold(lo):
    if abs(lo) > 180:
        return math.copysign(360 - abs(lo), -lo)
    return lo


def work(s):
    (name, gd, gm, dd, dm, dn, hd, hm, ld, lm, ln, lod, lom, lon, table) = s
    lat = (ld + lm / 60) * (-1 if ln == "S" else 1)
    lo = (lod + lom / 60) * (-1 if lon == "E" else 1)
    gha = gd + gm / 60
    out = {}

    # Assumed position.
    lha = (gha - lo) % 360
    asm_lha = math.floor(lha + 0.5)
    gha_min = half_up(gm)
    gha_deg = gd
    if gha_min == 60:
        gha_deg, gha_min = gha_deg + 1, 0
    gha_rnd = gha_deg + gha_min / 60
    asm_lo_w = (gha_rnd - asm_lha) % 360  # west positive, 0 ... 360
    if asm_lo_w > 180:
        asm_lo_w -= 360
    asm_l = math.floor(lat + 0.5)
    out.update(AsmL=asm_l, AsmLHA=asm_lha, AsmLoWest=round(asm_lo_w, 6), GHADegI=gha_deg, GHAMinI=gha_min)

    # First entry.
    a = asind(math.sin(rad(asm_lha)) * math.cos(rad(asm_l)))
    z1 = asind(math.cos(rad(asm_lha)) / math.cos(rad(a)))
    b = asind(math.sin(rad(z1)) * math.cos(rad(asm_l)))
    a_deg, a_min = whole_deg_min(a)
    b_deg, b_min = whole_deg_min(b)
    out.update(ADeg=a_deg, AMin=a_min, Z1=math.floor(z1 * 10 + 0.5) / 10, BDeg=b_deg, BMin=b_min)

    # F.
    dec_min = half_up(dm)
    dec_deg = dd
    if dec_min == 60:
        dec_deg, dec_min = dec_deg + 1, 0
    dec_arcmin = dec_deg * 60 + dec_min
    if (ln == "N") != (dn == "N"):
        dec_arcmin = -dec_arcmin
    f_arcmin = half_up(b * 60) + dec_arcmin
    f = f_arcmin / 60
    f_prime = math.floor(f + 0.5)
    a_prime = math.floor(a_deg + a_min / 60 + 0.5)
    f_min = abs(f_arcmin) % 60
    out.update(DecMinI=dec_min, F=f_arcmin, FPrime=f_prime, APrime=a_prime)
    assert f >= 0, "the reference sights keep the body above the horizon at the AP"

    # Second entry.
    h = asind(math.sin(rad(f_prime)) * math.cos(rad(a_prime)))
    z2 = asind(math.cos(rad(f_prime)) / math.cos(rad(h)))
    p = asind(abs(math.sin(rad(z2)) * math.cos(rad(a_prime))))
    h_deg = math.trunc(h)
    h_min = half_up((h - h_deg) * 60)
    if h_min == 60:
        h_deg, h_min = h_deg + 1, 0
    p_deg = math.floor(p + 0.5)
    z2_whole = math.floor(z2 + 0.5)
    out.update(HDeg=h_deg, HMin=h_min, PDeg=p_deg, Z2=math.floor(z2 * 10 + 0.5) / 10, Z2Whole=z2_whole)

    # Auxiliary table.
    f_rounded_up = f_prime > f
    f2 = 60 - f_min if f_rounded_up else f_min
    corr1 = half_up(f2 * math.sin(rad(p_deg)))
    if table == "NA" and f_min % 2 == 1 and p_deg == 30:
        corr1 -= 1
    if (f < 90 and f_rounded_up) or (f > 90 and not f_rounded_up):
        corr1 = -corr1
    a_rounded_down = a_min < 30
    a2 = a_min if abs(a) >= a_prime else 60 - a_min
    corr2 = half_up(a2 * math.cos(rad(z2_whole)))
    if table == "NA" and a_min % 2 == 1 and abs(z2_whole) == 60:
        corr2 -= 1
    if a_rounded_down:
        corr2 = -corr2
    out.update(Corr1=corr1, Corr2=corr2)

    # Hc, Z, Zn, a.
    hc = h_deg * 60 + h_min + corr1 + corr2
    z = math.floor((math.floor(z1 * 10 + 0.5) / 10 + math.floor(z2 * 10 + 0.5) / 10) * 10 + 0.5) / 10
    east = lha >= 180
    if ln == "N":
        zn = z if east else 360 - z
    else:
        zn = 180 - z if east else 180 + z
    zn %= 360
    zn = math.floor(zn + 0.5)
    ho_arcmin = hd * 60 + half_up(hm)
    a_nm = hc - ho_arcmin
    out.update(Hc=hc, Z=z, ZN=zn, a=a_nm)

    # Check against the sphere at the AP.
    dec_true = (dec_deg + dec_min / 60) * (-1 if dn == "S" else 1)
    sin_hc = (math.sin(rad(asm_l)) * math.sin(rad(dec_true))
              + math.cos(rad(asm_l)) * math.cos(rad(dec_true)) * math.cos(rad(asm_lha)))
    hc_exact = asind(sin_hc)
    asm_l_true = asm_l
    lha_r = rad(asm_lha)
    zn_exact = math.degrees(math.atan2(-math.cos(rad(dec_true)) * math.sin(lha_r),
                                       math.cos(rad(asm_l_true)) * math.sin(rad(dec_true))
                                       - math.sin(rad(asm_l_true)) * math.cos(rad(dec_true)) * math.cos(lha_r))) % 360
    out.update(HcExact=round(hc_exact * 60, 3), ZnExact=round(zn_exact, 3))
    assert abs(hc - hc_exact * 60) <= 2, (name, hc, hc_exact * 60)
    assert min(abs(zn - zn_exact), 360 - abs(zn - zn_exact)) <= 1, (name, zn, zn_exact)

    # The worksheet's positions.
    zr = rad(zn)
    apepl = asm_l - (a_nm / 60) * math.cos(zr)
    apeplo = fold(asm_lo_w + (a_nm / 60) * math.sin(zr) / math.cos(rad(asm_l)))
    dlo = fold(lo - asm_lo_w)
    dlat_corr = abs(abs(lat - asm_l) * 60 * math.cos(zr))
    dep_corr = abs(abs(dlo) * math.cos(rad(lat)) * 60 * math.sin(zr))
    # The DR farther from the body than the AP lowers the altitude.
    toward_n = math.cos(zr) > 0
    if (toward_n and lat < asm_l) or (not toward_n and lat > asm_l):
        dlat_corr = -dlat_corr
    toward_e = math.sin(zr) > 0
    if (toward_e and dlo > 0) or (not toward_e and dlo < 0):
        dep_corr = -dep_corr
    hc_dr = hc + dlat_corr + dep_corr
    drlop = math.floor((hc_dr - (hd * 60 + half_up(hm))) * 10 + 0.5) / 10
    epl = lat - (drlop / 60) * math.cos(zr)
    eplo = fold(lo + (drlop / 60) * math.sin(zr) / math.cos(rad(lat)))
    out.update(APEPL=round(apepl * 60, 4), APEPLo=round(apeplo * 60, 4), DRLOPDistance=drlop,
               EPL=round(epl * 60, 4), EPLo=round(eplo * 60, 4))
    entries = dict(GHADeg=gd, GHAMin=gm, DecDeg=dd, DecMin=dm, Dec=dn, HoDeg=hd, HoMin=hm, LDeg=ld, LMin=lm, L=ln,
                   LoDeg=lod, LoMin=lom, Lo=lon, Table=table)
    return name, entries, out


def main():
    lines = ["# nasr reference: concise sight reduction tables worked by tools/nasr_reference.py from the tables' "
             "printed rules; angles in degrees (AsmL, AsmLHA, AsmLoWest west positive, Z1, Z2, Z, ZN, PDeg, "
             "ZnExact), whole minutes (F, Corr1, Corr2, Hc, a), arcmin (APEPL, APEPLo west positive, EPL, EPLo, "
             "HcExact), nm (DRLOPDistance)"]
    for s in SIGHTS:
        name, entries, out = work(s)
        lines.append("")
        lines.append("sight " + name)
        for k, v in entries.items():
            lines.append("entry %s=%s" % (k, v))
        for k, v in out.items():
            lines.append("expect %s=%s" % (k, v))
        lines.append("end")
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
