// The navigational stars' visual magnitudes as the planner's lists print and
// class them, in two epochs: the almanac's values up to 2005 and those after
// it. Indexed by BodyCode (0 Polaris, 1 to 57 the navigational stars in
// catalogue order). Typed from the published star lists of the two epochs;
// Betelgeuse, a variable, carries its range. The entries of Canopus and
// Sirius (both epochs) and of Rigil Kentaurus (the later one) are numbers in
// the tables, printed in their plain text form without a leading blank; every
// other entry is a four-character text with its leading blank.

#include "core/tools/planner/body_positions.h"

#include <iterator>

namespace core::tools::planner {

namespace {

constexpr StarMagnitudeRow kStarMagnitudes[] = {
    {" 2.1", " 2.1"},          // 0 Polaris
    {" 2.2", " 2.1"},          // 1 Alpheratz
    {" 2.4", " 2.4"},          // 2 Ankaa
    {" 2.5", " 2.2"},          // 3 Schedar
    {" 2.2", " 2.0"},          // 4 Diphda
    {" 0.6", " 0.5"},          // 5 Achernar
    {" 2.2", " 2.0"},          // 6 Hamal
    {" 3.1", " 3.2"},          // 7 Acamar
    {" 2.8", " 2.5"},          // 8 Menkar
    {" 1.9", " 1.8"},          // 9 Mirfak
    {" 1.1", " 0.9"},          // 10 Aldebaran
    {" 0.3", " 0.1"},          // 11 Rigel
    {" 0.2", " 0.1"},          // 12 Capella
    {" 1.7", " 1.6"},          // 13 Bellatrix
    {" 1.8", " 1.7"},          // 14 Elnath
    {" 1.8", " 1.7"},          // 15 Alnilam
    {" 0.1-1.2", " 0.1-1.2"},  // 16 Betelgeuse
    {"-0.9", "-0.7"},          // 17 Canopus (numbers)
    {"-1.6", "-1.5"},          // 18 Sirius (numbers)
    {" 1.6", " 1.5"},          // 19 Adhara
    {" 0.5", " 0.4"},          // 20 Procyon
    {" 1.2", " 1.1"},          // 21 Pollux
    {" 1.7", " 1.9"},          // 22 Avior
    {" 2.2", " 2.2"},          // 23 Suhail
    {" 1.8", " 1.7"},          // 24 Miaplacidus
    {" 2.2", " 2.0"},          // 25 Alphard
    {" 1.3", " 1.4"},          // 26 Regulus
    {" 2.0", " 1.8"},          // 27 Dubhe
    {" 2.2", " 2.1"},          // 28 Denebola
    {" 2.8", " 2.6"},          // 29 Gienah
    {" 1.1", " 1.3"},          // 30 Acrux
    {" 1.6", " 1.6"},          // 31 Gacrux
    {" 1.7", " 1.8"},          // 32 Alioth
    {" 1.2", " 1.0"},          // 33 Spica
    {" 1.9", " 1.9"},          // 34 Alkaid
    {" 0.9", " 0.6"},          // 35 Hadar
    {" 2.3", " 2.1"},          // 36 Menkent
    {" 0.2", " 0.0"},          // 37 Arcturus
    {" 0.1", "-0.3"},          // 38 Rigil Kentaurus (a number after 2005)
    {" 2.9", " 2.8"},          // 39 Zubenelgenubi
    {" 2.2", " 2.1"},          // 40 Kochab
    {" 2.3", " 2.2"},          // 41 Alphecca
    {" 1.2", " 1.0"},          // 42 Antares
    {" 1.9", " 1.9"},          // 43 Atria
    {" 2.6", " 2.4"},          // 44 Sabik
    {" 1.7", " 1.6"},          // 45 Shaula
    {" 2.1", " 2.1"},          // 46 Rasalhague
    {" 2.4", " 2.2"},          // 47 Eltanin
    {" 2.0", " 1.9"},          // 48 Kaus Australis
    {" 0.1", " 0.0"},          // 49 Vega
    {" 2.1", " 2.0"},          // 50 Nunki
    {" 0.9", " 0.8"},          // 51 Altair
    {" 2.1", " 1.9"},          // 52 Peacock
    {" 1.3", " 1.3"},          // 53 Deneb
    {" 2.5", " 2.4"},          // 54 Enif
    {" 2.2", " 1.7"},          // 55 Al Na'ir
    {" 1.3", " 1.2"},          // 56 Fomalhaut
    {" 2.6", " 2.5"},          // 57 Markab
};
static_assert(std::size(kStarMagnitudes) == 58);

} // namespace

const std::span<const StarMagnitudeRow, 58> StarMagnitudeTable{kStarMagnitudes};

} // namespace core::tools::planner
