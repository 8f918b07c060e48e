#pragma once

#include "core/almanac/series/heliocentric_series.h"

#include <cstddef>

namespace core::almanac::series {

/// values[i] = terms[i].A * cos(terms[i].B + terms[i].C * tau) for i < count,
/// C * tau formed first. The cosines are taken several at a time; each agrees
/// with the one-at-a-time cosine to within a few units in the last place.
void TermValues(const SeriesTerm* terms, std::size_t count, double tau, double* values);

} // namespace core::almanac::series
