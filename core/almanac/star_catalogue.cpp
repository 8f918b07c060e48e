// Polaris and the 57 navigational stars: right ascension (hours) and
// declination (degrees) for the equator and equinox of J2000.0, proper motion
// in seconds of time and arcseconds per Julian century. Row index = BodyCode.
// The row order fixes the body codes (Zubenelgenubi stands before Kochab
// although Kochab's right ascension is the smaller): never re-sort or round.
// Checked against the Hipparcos places of tools/hipparcos_stars.py: Peacock's
// right ascension (20h 25m 38.9s) and the sign of Denebola's proper motion in
// declination (the star moves south) are the Hipparcos values.

#include "core/almanac/tables.h"

#include <array>
#include <iterator>

namespace core::almanac {

namespace {

constexpr CatalogueStar kStarCatalogue[] = {
    {"Polaris", 2.53030102, 89.26410951, 22.9526, -1.1746},
    {"Alpheratz", 0.13979405, 29.09043199, 1.0351, -16.295},
    {"Ankaa", 0.43806971, -42.30598151, 2.0982, -35.3638},
    {"Schedar", 0.67512237, 56.53733109, 0.6089, -3.217},
    {"Diphda", 0.72649196, -17.9866046, 1.6317, 3.2711},
    {"Achernar", 1.62856849, -57.23675749, 1.0843, -4.0079},
    {"Hamal", 2.11955753, 23.46242313, 1.3861, -14.5771},
    {"Acamar", 2.97102075, -40.30467242, -0.468, 2.571},
    {"Menkar", 3.03799227, 4.08973396, -0.0789, -7.876},
    {"Mirfak", 3.40538065, 49.86117959, 0.2493, -2.601},
    {"Aldebaran", 4.59867741, 16.50930139, 0.4365, -18.936},
    {"Rigel", 5.24229787, -8.20164055, 0.0126, -0.056},
    {"Capella", 5.27815529, 45.99799111, 0.7247, -42.713},
    {"Bellatrix", 5.41885085, 6.34970223, -0.0587, -1.328},
    {"Elnath", 5.43819817, 28.60745001, 0.1768, -17.422},
    {"Alnilam", 5.60355929, -1.20191983, 0.0099, -0.106},
    {"Betelgeuse", 5.91952924, 7.40706274, 0.1837, 1.086},
    {"Canopus", 6.39919719, -52.69566046, 0.2199, 2.367},
    {"Sirius", 6.75247703, -16.71611582, -3.8007, -122.3076},
    {"Adhara", 6.97709679, -28.97208374, 0.02, 0.229},
    {"Procyon", 7.65503287, 5.22499306, -4.797, -103.4582},
    {"Pollux", 7.75526399, 28.02619862, -4.7254, -4.5959},
    {"Avior", 8.37523211, -59.50948307, -0.3329, 2.272},
    {"Suhail", 9.13326624, -43.43258935, -0.2131, 1.428},
    {"Miaplacidus", 9.21999319, -69.71720773, -3.032, 10.8913},
    {"Alphard", 9.4597898, -8.65860253, -0.0977, 3.325},
    {"Regulus", 10.13953074, 11.96720706, -1.6996, 0.4909},
    {"Dubhe", 11.06213019, 61.7510332, -1.9221, -3.5251},
    {"Denebola", 11.81766044, 14.57206032, -3.4374, -11.3783},
    {"Gienah", 12.26343617, -17.54192947, -1.1158, 2.231},
    {"Acrux", 12.44330439, -63.09909166, -0.5212, -1.473},
    {"Gacrux", 12.51943314, -57.11321169, 0.3431, -26.433},
    {"Alioth", 12.90048595, 55.95982116, 1.3308, -0.8991},
    {"Spica", 13.41988313, -11.16132203, -0.2888, -3.173},
    {"Alkaid", 13.79234379, 49.31326506, -1.2397, -1.5561},
    {"Hadar", 14.06372347, -60.37303931, -0.458, -2.506},
    {"Menkent", 14.11137457, -36.36995445, -4.2995, -51.7862},
    {"Arcturus", 14.26102008, 19.18241331, -7.718, -199.9418},
    {"Rigil Kentaurus", 14.66013772, -60.83397468, -50.3145, 48.2868},
    {"Zubenelgenubi", 14.84797587, -16.04177818, -0.7331, -6.9},
    {"Kochab", 14.84509067, 74.15550491, -0.7884, 1.191},
    {"Alphecca", 15.57813003, 26.71469302, 0.8984, -8.944},
    {"Antares", 16.49012803, -26.43200249, -0.0756, -2.321},
    {"Atria", 16.81108191, -69.02771504, 0.3325, -3.292},
    {"Sabik", 17.1729687, -15.72491023, 0.2851, 9.765},
    {"Shaula", 17.56014444, -37.10382115, -0.0744, -2.995},
    {"Rasalhague", 17.58224182, 12.56003477, 0.7519, -22.261},
    {"Eltanin", 17.94343608, 51.48889499, -0.0912, -2.305},
    {"Kaus Australis", 18.4028662, -34.38461611, -0.32, -12.405},
    {"Vega", 18.61564901, 38.7836918, 1.7192, 28.7459},
    {"Nunki", 18.92109048, -26.29672225, 0.1031, -5.265},
    {"Altair", 19.84638861, 8.86832198, 3.6221, 38.5538},
    {"Peacock", 20.42746051, -56.7350901, 0.0937, -8.615},
    {"Deneb", 20.69053187, 45.280338, 0.0148, 0.155},
    {"Enif", 21.73643281, 9.87501126, 0.2031, 0.138},
    {"Al Na'ir", 22.13721819, -46.96097543, 1.2464, -14.7909},
    {"Fomalhaut", 22.96084625, -29.62223615, 2.5248, -16.4217},
    {"Markab", 23.07934827, 15.20526442, 0.4221, -4.256},
};
static_assert(std::size(kStarCatalogue) == 58);

// The planner's names: the catalogue's own, then the solar-system bodies in
// the planner's codes 58 to 63.
constexpr std::array<std::string_view, 64> kBodyNames = [] {
    std::array<std::string_view, 64> names{};
    for (std::size_t i = 0; i < std::size(kStarCatalogue); ++i)
        names[i] = kStarCatalogue[i].Name;
    names[58] = "Sun";
    names[59] = "Moon";
    names[60] = "Venus";
    names[61] = "Mars";
    names[62] = "Jupiter";
    names[63] = "Saturn";
    return names;
}();

} // namespace

constexpr std::span<const CatalogueStar, 58> StarCatalogue{kStarCatalogue};
constexpr std::span<const std::string_view, 64> BodyNames{kBodyNames};

} // namespace core::almanac
