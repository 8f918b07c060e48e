// The body list of the "Sight Reduction" window: entry texts in the window's
// (alphabetical) order, each with its BodyCode.

#include "core/tools/sight_reduction/form1_controls.h"

namespace core::tools::sight_reduction {

// The entries are sorted by text, not by code, so a list index is not a BodyCode. The codes cover
// 0 to 65 once each: the stars take 0 to 57, Venus, Mars, Jupiter and Saturn take 58 to 61, the
// Moon's limbs 62 and 63, and the Sun's limbs 64 and 65. AltitudeCorrection's comparisons of body
// codes depend on that rising order.
const std::array<BodyListEntry, 66> kBodyList = {{
    {"Acamar", 7},          {"Achernar", 5},       {"Acrux", 30},          {"Adhara", 19},
    {"Aldebaran", 10},      {"Alioth", 32},        {"Alkaid", 34},         {"Al Na'ir", 55},
    {"Alnilam", 15},        {"Alphard", 25},       {"Alphecca", 41},       {"Alpheratz", 1},
    {"Altair", 51},         {"Ankaa", 2},          {"Antares", 42},        {"Arcturus", 37},
    {"Atria", 43},          {"Avior", 22},         {"Bellatrix", 13},      {"Betelgeuse", 16},
    {"Canopus", 17},        {"Capella", 12},       {"Deneb", 53},          {"Denebola", 28},
    {"Diphda", 4},          {"Dubhe", 27},         {"Elnath", 14},         {"Eltanin", 47},
    {"Enif", 54},           {"Fomalhaut", 56},     {"Gacrux", 31},         {"Gienah", 29},
    {"Hadar", 35},          {"Hamal", 6},          {"Jupiter", 60},        {"Kaus Australis", 48},
    {"Kochab", 40},         {"Markab", 57},        {"Mars", 59},           {"Menkar", 8},
    {"Menkent", 36},        {"Miaplacidus", 24},   {"Mirfak", 9},          {"Moon L.L.", 62},
    {"Moon U.L.", 63},      {"Nunki", 50},         {"Peacock", 52},        {"Polaris", 0},
    {"Pollux", 21},         {"Procyon", 20},       {"Rasalhague", 46},     {"Regulus", 26},
    {"Rigel", 11},          {"Rigil Kentaurus", 38}, {"Sabik", 44},        {"Saturn", 61},
    {"Schedar", 3},         {"Shaula", 45},        {"Sirius", 18},         {"Spica", 33},
    {"Suhail", 23},         {"Sun L.L.", 64},      {"Sun U.L.", 65},       {"Vega", 49},
    {"Venus", 58},          {"Zubenelgenubi", 39},
}};

// Ties the entry count to 66. Adding or removing a body means changing the array's declared size
// and this check together.
static_assert(kBodyList.size() == 66);

} // namespace core::tools::sight_reduction
