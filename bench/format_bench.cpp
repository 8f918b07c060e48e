/*
 * Times the frame's reading of field text and its number formatting: one padded field text read,
 * minutes formatted across their range, one negative value through seven patterns in turn, and one
 * long fraction turned to plain text, each result kept from being optimised away.
 */
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"

#include <benchmark/benchmark.h>

#include <iterator>

static void BM_FieldValue(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(core::frame::FieldValue("  41.5"));
}
BENCHMARK(BM_FieldValue);

static void BM_FormatNumberMinutes(benchmark::State& state)
{
    double minutes = 0.05;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::frame::FormatNumber(minutes, "00.0"));
        // Steps 0.05, 0.15, 0.25 and on, going back to 0.05 once past 60, so every call formats a
        // different value inside the minutes range.
        minutes += 0.1;
        if (minutes > 60)
            minutes = 0.05;
    }
}
BENCHMARK(BM_FormatNumberMinutes);

static void BM_FormatNumberPatterns(benchmark::State& state)
{
    constexpr const char* kPatterns[] = {"0", "00", "##0", "0.00", "000.0", "0000", "0.00000"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::frame::FormatNumber(-1234.56789, kPatterns[i]));
        // The patterns are taken in turn, so the time per iteration is the mean over all seven.
        i = (i + 1) % std::size(kPatterns);
    }
}
BENCHMARK(BM_FormatNumberPatterns);

static void BM_PlainNumberText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(core::frame::PlainNumberText(41.5083333333333));
}
BENCHMARK(BM_PlainNumberText);
