// The series' cosines in bulk. Nine tenths of a planet's time went to one
// cosine call per term; the C library's vector cosine (libmvec) takes two or
// four at a call. The compiler calls it only for a function declared SIMD,
// which the C library's header declares only under -ffast-math: the
// declaration below asks for it without fast arithmetic anywhere else (this
// file is compiled with -fopenmp-simd -fno-math-errno). Two copies are built,
// one for AVX2 and a default one, and the loader picks the one the processor runs.

#include "core/almanac/series/term_values.h"

extern "C" {
#pragma omp declare simd notinbranch
double cos(double) noexcept;
}

namespace core::almanac::series {

__attribute__((target_clones("avx2", "default")))
void TermValues(const SeriesTerm* terms, std::size_t count, double tau, double* values)
{
#pragma omp simd
    for (std::size_t i = 0; i < count; ++i)
        values[i] = terms[i].A * cos(terms[i].B + terms[i].C * tau);
}

} // namespace core::almanac::series
