// How many moments a second the calculation answers, how many lines --batch reads, writes and
// computes a second, beside awk on the same lines and in solar time beside clock time, and how
// long --find takes over a year. Run: build/bench/CalculationBench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/Pillars.h"
#include "cli/Batch.h"
#include "cli/SolarReports.h"
#include "Wording/Wording.h"
#include "Readers/Queries.h"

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
                                if (!Cycles::RunDateStep(calculation, year, month, day) ||
                                    !Cycles::RunTimeStep(calculation, hour, minutes)) {
                                    state.SkipWithError("a moment of the tables' range was refused");
                                    return;
                                }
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

// A million generated lines "DATE TIME SEX", in a file of the benchmark's own.
constexpr std::int64_t GeneratedLines = 1'000'000;
std::string WriteGeneratedLines() {
    const auto path = (std::filesystem::temp_directory_path() / "zentavo-bench-lines.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {};
    for (std::int64_t i = 0; i < GeneratedLines; ++i) {
        const auto year = 2002 + static_cast<int>(i % 60), month = 1 + static_cast<int>(i % 12);
        const auto day = 1 + static_cast<int>(i % 28), hour = static_cast<int>(i % 24), minutes = static_cast<int>(i % 60);
        std::fprintf(file, "%04d-%02d-%02d %02d:%02d %s\n", year, month, day, hour, minutes, i % 2 ? "man" : "woman");
    }
    return std::fclose(file) == 0 ? path : std::string();
}

void CountLines(benchmark::State& state) {
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * GeneratedLines), benchmark::Counter::kIsRate);
}

// --batch in this process, from the file to /dev/null.
void BatchLines(benchmark::State& state, const std::string& path) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        const int status = ZentavoCli::RunBatch(in, sink, stderr);
        std::fclose(in);
        if (status != 0) state.SkipWithError("--batch failed");
    }
    std::fclose(sink);
    CountLines(state);
}

// Whole programs on the file, started afresh each time, their output to /dev/null: zentavo-cli
// --batch, and beside it awk doing no more than splitting each line and echoing its three
// fields. This machine's speed drifts by half over seconds, so the two take turns, run after
// run, and each is reported by its median.
double Seconds(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void ProgramsInTurn(benchmark::State& state, const std::string& zentavo, const std::string& awk) {
    constexpr int Turns = 15;
    std::vector<double> zentavoTimes, awkTimes;
    for (auto _ : state)
        for (int turn = 0; turn < Turns; ++turn) {
            zentavoTimes.push_back(Seconds(zentavo));
            awkTimes.push_back(Seconds(awk));
            if (zentavoTimes.back() < 0 || awkTimes.back() < 0) return state.SkipWithError("a program failed");
        }
    const double lines = static_cast<double>(GeneratedLines);
    state.counters["zentavo-cli lines/s"] = lines / Median(zentavoTimes);
    state.counters["awk lines/s"] = lines / Median(awkTimes);
    state.counters["zentavo-cli/awk"] = Median(awkTimes) / Median(zentavoTimes);
}

// The same lines in clock time, in true solar time with a fixed offset, and in true solar time
// with the local zone (TZ=Europe/Madrid, daylight saving included), taking turns so that the
// machine's drift falls on all three; each reported by its median of this process's processor
// time, which other work on the machine does not lengthen. In solar time a few lines are refused
// (their solar moment falls before 2002, or the clock skips them in spring): their reasons go to
// the sink with the results.
double BatchSeconds(const std::string& path, const ZentavoCli::SolarBatch* solar, std::FILE* sink) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    const std::clock_t start = std::clock();
    const int status = ZentavoCli::RunBatch(in, sink, sink, solar);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::fclose(in);
    return status == 0 || (solar && status == 1) ? seconds : -1;
}

void SolarBesideClock(benchmark::State& state, const std::string& path) {
    setenv("TZ", "Europe/Madrid", 1);
    std::FILE* sink = std::fopen("/dev/null", "w");
    ZentavoCli::PractitionerClock fixed(60), local(std::nullopt);
    const ZentavoCli::SolarBatch fixedSolar{{Cycles::TimeMode::TrueSolar, -3.7}, &fixed};
    const ZentavoCli::SolarBatch localSolar{{Cycles::TimeMode::TrueSolar, -3.7}, &local};
    constexpr int Turns = 7;
    std::vector<double> clock, solarFixed, solarLocal;
    for (auto _ : state)
        for (int turn = 0; turn < Turns; ++turn) {
            clock.push_back(BatchSeconds(path, nullptr, sink));
            solarFixed.push_back(BatchSeconds(path, &fixedSolar, sink));
            solarLocal.push_back(BatchSeconds(path, &localSolar, sink));
            if (clock.back() < 0 || solarFixed.back() < 0 || solarLocal.back() < 0) return state.SkipWithError("--batch failed");
        }
    std::fclose(sink);
    const double lines = static_cast<double>(GeneratedLines);
    state.counters["clock lines/s"] = lines / Median(clock);
    state.counters["true solar, UTC+01:00 lines/s"] = lines / Median(solarFixed);
    state.counters["true solar, TZ lines/s"] = lines / Median(solarLocal);
    state.counters["solar/clock (fixed)"] = Median(clock) / Median(solarFixed);
    state.counters["solar/clock (TZ)"] = Median(clock) / Median(solarLocal);
}

// A whole program's run against another's, taking turns: the medians, in milliseconds.
void ProgramTimes(benchmark::State& state, const std::string& measured, const std::string& beside) {
    constexpr int Turns = 15;
    std::vector<double> measuredTimes, besideTimes;
    for (auto _ : state)
        for (int turn = 0; turn < Turns; ++turn) {
            measuredTimes.push_back(Seconds(measured));
            besideTimes.push_back(Seconds(beside));
            if (measuredTimes.back() < 0 || besideTimes.back() < 0) return state.SkipWithError("a program failed");
        }
    state.counters["median ms"] = 1000 * Median(measuredTimes);
    state.counters["beside it, median ms"] = 1000 * Median(besideTimes);
}

// --find over the longest range, 366 days, in true solar time with the local zone: the search,
// the zone read from the C library over the year, and the table; a point and a meridian.
void FindOverAYear(benchmark::State& state, const char* point) {
    setenv("TZ", "Europe/Berlin", 1);
    const auto read = Readers::ReadPointQuery(point);
    if (!read) return state.SkipWithError("unknown point");
    const Cycles::PointQuery& query = read.Value();
    const Cycles::TimeSetting setting{Cycles::TimeMode::TrueSolar, 13.4};
    std::size_t rows = 0;
    for (auto _ : state) {
        ZentavoCli::PractitionerClock clock(std::nullopt);
        const auto found = Views::PointSearch(query, {2026, 12, 15}, Cycles::LongestSearchDays, {setting}, ZentavoCli::ClockOf(clock));
        const auto table = ZentavoCli::FoundTable(found);
        if (found.problem) return state.SkipWithError(Wording::Describe(*found.problem).c_str());
        rows = found.found.stretches.size();
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["stretches"] = static_cast<double>(rows);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string lines = WriteGeneratedLines();
    if (lines.empty()) {
        std::fprintf(stderr, "cannot write the generated lines\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BatchLines/in-process", BatchLines, lines)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BatchLines/true solar beside clock", SolarBesideClock, lines)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("Find/366 days, true solar, TZ, F1", FindOverAYear, "F1")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Find/366 days, true solar, TZ, meridian f", FindOverAYear, "f")->Unit(benchmark::kMillisecond);
    const std::string year = " --find=f --from=2026-12-15 --days=366 --solar-time=true --longitude=13.4 > /dev/null";
    benchmark::RegisterBenchmark("Programs/zentavo-cli --find, 366 days, beside --version", ProgramTimes,
                                 "TZ=Europe/Berlin " + std::string(ZENTAVO_CLI) + year,
                                 std::string(ZENTAVO_CLI) + " --version > /dev/null")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    const std::string files = " < " + lines + " > /dev/null";
    benchmark::RegisterBenchmark("Programs/zentavo-cli --batch beside awk", ProgramsInTurn,
                                 std::string(ZENTAVO_CLI) + " --batch" + files,
                                 "awk '{print $1\"\\t\"$2\"\\t\"$3}'" + files)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(lines.c_str());
    return 0;
}
