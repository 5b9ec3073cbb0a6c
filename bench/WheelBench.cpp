// How long the day's wheel takes to draw: a plain day, whose every text stands in its arc, and a
// day by the sun far from its clock, whose narrow stretches set seven texts outside the rings, each
// placed where its leader crosses no other text. The page draws it on the phone's main thread.
// Run: build/bench/WheelBench

#include <benchmark/benchmark.h>

#include "Cycles/Planning.h"
#include "Wheel/DayWheel.h"
#include "Formats/Svg.h"
#include "Wording/Wording.h"

namespace {

void DrawAndWrite(benchmark::State& state, Cycles::CivilDate date, Cycles::TimeSetting setting, std::int32_t offset) {
    const Cycles::ClockZone zone(offset);
    const auto day = Cycles::DayOfStretches(date, setting, {[zone](std::int64_t, std::int64_t) { return zone; }, "Bench/Zone"});
    if (day.problem) {
        state.SkipWithError(Wording::Describe(*day.problem).c_str());
        return;
    }
    Wheel::DayRequest request;
    request.date = date;
    request.day = &day;
    request.zone = &zone;
    request.heading = "bench";
    request.method = Classical::Method::LingGui;
    request.sex = Cycles::Sex::Woman;
    request.words = &Wording::WheelWording();
    std::size_t asides = 0;
    for (auto _ : state) {
        const auto picture = Wheel::DrawDay(request);
        benchmark::DoNotOptimize(Formats::WriteSvg(picture, Wheel::LightPalette()));
        asides = 0;
        for (const auto& group : picture.groups)
            for (const auto& shape : group.shapes) asides += shape.kind == Wheel::Shape::Kind::Line && shape.strokeWidth == 0.75;
    }
    state.counters["asides"] = static_cast<double>(asides);
}

void PlainDay(benchmark::State& state) { DrawAndWrite(state, {2026, 12, 16}, {}, 60); }

void DayOfAsides(benchmark::State& state) {
    Cycles::TimeSetting bySun;
    bySun.mode = Cycles::TimeMode::TrueSolar;
    bySun.longitude = 120.5;
    DrawAndWrite(state, {2026, 3, 8}, bySun, -3 * 60 - 30);
}

BENCHMARK(PlainDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(DayOfAsides)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
