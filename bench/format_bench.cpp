#include "core/frame/field_value.h"

#include <benchmark/benchmark.h>

static void BM_FieldValue(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(core::frame::FieldValue("  41.5"));
}
BENCHMARK(BM_FieldValue);
