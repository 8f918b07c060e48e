/*
 * Evaluates the heliocentric series of a body at tau. Each series is the sum of A cos(B + C tau)
 * over its terms, multiplied by tau raised to the series' power. Heliocentric then adds a fixed
 * list of such series for each of longitude, latitude and radius. Evaluate takes the cosines from
 * TermValues in blocks of 64 held on the stack, so no series needs a buffer of its own size.
 */
#include "core/almanac/series/heliocentric_series.h"

#include "core/almanac/series/term_values.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace core::almanac::series {

double Evaluate(const HeliocentricSeries& series, double tau)
{
    // The terms' values come in blocks; the sum still takes them one by one in
    // table order, so only the cosines' last bits may move.
    constexpr std::size_t kBlock = 64;
    double values[kBlock];
    double sum = 0.0;
    // With 150 terms the blocks hold 64, 64 and 22 terms; an empty series leaves the sum at 0.
    for (std::size_t first = 0; first < series.terms.size(); first += kBlock) {
        const std::size_t count = std::min(kBlock, series.terms.size() - first);
        TermValues(series.terms.data() + first, count, tau, values);
        for (std::size_t i = 0; i < count; ++i)
            sum += values[i];
    }
    // The power is applied by repeated multiplication: power 2 gives sum * tau * tau, and power 0
    // leaves the sum as it is.
    for (int k = 0; k < series.power; ++k)
        sum *= tau;
    return sum;
}

namespace {

using SeriesList = std::initializer_list<const HeliocentricSeries*>;

double Sum(SeriesList list, double tau)
{
    double sum = 0.0;
    // Series are added in list order, so a body's parts (Part2, Part3) enter the sum where they
    // are listed, each with its own power.
    for (const HeliocentricSeries* series : list)
        sum += Evaluate(*series, tau);
    return sum;
}

HeliocentricCoordinates SumAll(SeriesList l, SeriesList b, SeriesList r, double tau)
{
    return {Sum(l, tau), Sum(b, tau), Sum(r, tau)};
}

} // namespace

HeliocentricCoordinates Heliocentric(Body body, double tau)
{
    switch (body) {
    case Body::Venus:
        return SumAll({&VenusL0, &VenusL1, &VenusL2, &VenusL3, &VenusL4, &VenusL5},
                      {&VenusB0, &VenusB1, &VenusB2, &VenusB3, &VenusB4, &VenusB5},
                      {&VenusR0, &VenusR1, &VenusR2, &VenusR3, &VenusR4, &VenusR5}, tau);
    case Body::Mars:
        return SumAll({&MarsL0, &MarsL1, &MarsL2, &MarsL3, &MarsL4, &MarsL5},
                      {&MarsB0, &MarsB1, &MarsB2, &MarsB3, &MarsB4, &MarsB5},
                      {&MarsR0, &MarsR1, &MarsR2, &MarsR3, &MarsR4, &MarsR5}, tau);
    case Body::Jupiter:
        return SumAll({&JupiterL0, &JupiterL1, &JupiterL2, &JupiterL3, &JupiterL4, &JupiterL5},
                      {&JupiterB0, &JupiterB1, &JupiterB2, &JupiterB3, &JupiterB4, &JupiterB5},
                      {&JupiterR0, &JupiterR1, &JupiterR2, &JupiterR3, &JupiterR4, &JupiterR5}, tau);
    case Body::Saturn:
        return SumAll({&SaturnL0, &SaturnL0Part2, &SaturnL0Part3, &SaturnL1, &SaturnL1Part2, &SaturnL2, &SaturnL3,
                       &SaturnL4, &SaturnL5},
                      {&SaturnB0, &SaturnB0Part2, &SaturnB1, &SaturnB2, &SaturnB3, &SaturnB4, &SaturnB5},
                      {&SaturnR0, &SaturnR0Part2, &SaturnR0Part3, &SaturnR1, &SaturnR1Part2, &SaturnR2, &SaturnR3,
                       &SaturnR4, &SaturnR5},
                      tau);
    case Body::Earth:
        return SumAll({&EarthL0, &EarthL0Part2, &EarthL1, &EarthL2, &EarthL3, &EarthL4, &EarthL5},
                      {&EarthB0, &EarthB1, &EarthB2, &EarthB3, &EarthB4},
                      {&EarthR0, &EarthR0Part2, &EarthR1, &EarthR2, &EarthR3, &EarthR4, &EarthR5}, tau);
    }
    // Reached only for a value outside the five named bodies; it gives zero for all three
    // coordinates.
    return {0.0, 0.0, 0.0};
}

} // namespace core::almanac::series
