"""Polaris and the 57 navigational stars from an independent catalogue, for
the reference scripts: the star list of PyEphem (Debian package
python3-ephem, module ephem.stars), whose J2000.0 places and proper motions
come from the Hipparcos catalogue (ESA 1997, CDS I/239) carried to 2000.0.
Nothing of our own catalogue goes in, so a wrong entry of it shows in the
tests.

Apparent places come from ERFA (Debian package python3-erfa): atci13 gives the
CIRS place, and subtracting the equation of the origins gives the right
ascension from the true equinox. The list's proper motion in right ascension
is mu_alpha cos(Dec) in mas/year; ERFA wants dRA/dt, so it is divided by
cos(Dec). No parallax or radial velocity (the list has none; the largest
annual parallax, of Rigil Kentaurus, is 0.75").
"""

import math

import erfa
import ephem.stars

# PyEphem's names of the 58 stars, in BodyCode order (Polaris, then the 57
# navigational stars in the almanac's numbering).
EPHEM_NAMES = [
    "Polaris", "Alpheratz", "Ankaa", "Schedar", "Diphda", "Achernar", "Hamal", "Acamar", "Menkar",
    "Mirfak", "Aldebaran", "Rigel", "Capella", "Bellatrix", "Elnath", "Alnilam", "Betelgeuse",
    "Canopus", "Sirius", "Adhara", "Procyon", "Pollux", "Avior", "Suhail", "Miaplacidus", "Alphard",
    "Regulus", "Dubhe", "Denebola", "Gienah", "Acrux", "Gacrux", "Alioth", "Spica", "Alkaid",
    "Hadar", "Menkent", "Arcturus", "Rigil Kentaurus", "Zubenelgenubi", "Kochab", "Alphecca",
    "Antares", "Atria", "Sabik", "Shaula", "Rasalhague", "Eltanin", "Kaus Australis", "Vega",
    "Nunki", "Altair", "Peacock", "Deneb", "Enif", "Alnair", "Fomalhaut", "Markab",
]
assert len(EPHEM_NAMES) == 58


def catalogue():
    """(RA h, Dec deg, pm RA mas/yr as mu_alpha cos Dec, pm Dec mas/yr) of each
    star, in BodyCode order, read from the text of PyEphem's star list (lines
    Name,f|S|class,RA hours|pmRA mas/yr,Dec degrees|pmDec mas/yr,magnitude)."""
    lines = {line.split(",")[0]: line for line in ephem.stars.db.splitlines()}
    out = []
    for name in EPHEM_NAMES:
        fields = lines[name].split(",")
        ra_h, pm_ra_mas = (float(x) for x in fields[2].split("|"))
        dec_deg, pm_dec_mas = (float(x) for x in fields[3].split("|"))
        out.append((ra_h, dec_deg, pm_ra_mas, pm_dec_mas))
    return out


def apparent_place(code, tt1, tt2=0.0):
    """Apparent RA (deg, 0..360) and Dec (deg) of star `code`, true equator and
    equinox of date, at the TT Julian date tt1 + tt2."""
    ra_h, dec_deg, pm_ra_mas, pm_dec_mas = catalogue()[code]
    mas = math.radians(1 / 3600000)
    ri, di, eo = erfa.atci13(math.radians(15 * ra_h), math.radians(dec_deg),
                             pm_ra_mas * mas / math.cos(math.radians(dec_deg)), pm_dec_mas * mas,
                             0.0, 0.0, tt1, tt2)
    return math.degrees(erfa.anp(ri - eo)), math.degrees(di)
