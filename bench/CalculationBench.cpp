// How many moments a second the calculation answers, and how many lines --batch reads, writes
// and computes a second. Run: build/bench/CalculationBench

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ActivePointSelection.h"
#include "Batch.h"
#include "Pillars.h"

namespace {

// Every minute of 2002-01-01 00:00 .. 2061-12-31 23:59, both sexes: both steps and the point.
void EveryMinuteOfTheTables(benchmark::State& state) {
    std::int64_t moments = 0;
    for (auto _ : state) {
        std::int64_t checksum = 0;
        for (std::int32_t year = Cycles::FirstYear; year <= Cycles::LastYear; ++year)
            for (std::int32_t month = 1; month <= 12; ++month)
                for (std::int32_t day = 1, last = Cycles::MonthLength(year, month); day <= last; ++day)
                    for (std::int32_t hour = 0; hour < 24; ++hour)
                        for (std::int32_t minutes = 0; minutes < 60; ++minutes)
                            for (auto sex : {Cycles::Sex::Man, Cycles::Sex::Woman}) {
                                Cycles::CalculationState calculation;
                                Cycles::RunDateStep(calculation, year, month, day);
                                Cycles::RunTimeStep(calculation, hour, minutes);
                                const auto point = Cycles::SelectActivePoint(calculation.pillars, sex);
                                checksum += point->x + point->pointIndex;
                                ++moments;
                            }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(moments);
    state.counters["moments/s"] = benchmark::Counter(static_cast<double>(moments), benchmark::Counter::kIsRate);
}
BENCHMARK(EveryMinuteOfTheTables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// --batch end to end on a million generated lines, from an in-memory file to /dev/null.
void BatchLines(benchmark::State& state) {
    const auto lines = static_cast<std::int64_t>(state.range(0));
    std::string input;
    input.reserve(static_cast<std::size_t>(lines) * 24);
    char line[64];
    for (std::int64_t i = 0; i < lines; ++i) {
        const auto year = 2002 + static_cast<int>(i % 60), month = 1 + static_cast<int>(i % 12);
        const auto day = 1 + static_cast<int>(i % 28), hour = static_cast<int>(i % 24), minutes = static_cast<int>(i % 60);
        std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d %s\n", year, month, day, hour, minutes,
                      i % 2 ? "man" : "woman");
        input += line;
    }
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        const int status = ZentavoCli::RunBatch(in, sink, stderr);
        std::fclose(in);
        benchmark::DoNotOptimize(status);
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BatchLines)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
