#pragma once
// What zentavo-cli prints for the classical opening-point methods: their four lines under a
// moment, and the double-hours a point is open by one of them.

#include <cstdint>
#include <string>

#include "Classical/MethodSearch.h"
#include "cli/MomentArguments.h"
#include "cli/PractitionerClock.h"
#include "Views/Stretches.h"

namespace ZentavoCli {

// "na jia: ...", "na zi: ...", "ling gui: ...", "fei teng: ..." for the moment the calculation
// took, one per line; the reason instead when the moment cannot be read.
struct MethodText {
    std::string text;
    std::string problem;
};
// From 23:00 they read the next day the place lived, `daysToNextDay` on from the moment's date.
MethodText MethodLines(const Cycles::CivilMoment& calculated, std::int32_t daysToNextDay, Classical::NaJiaSupplement supplement);

// The heading, then one row per double-hour: date, clock times, the day and hour read, the points.
std::string MethodFoundTable(const Views::StretchTable& found);

}  // namespace ZentavoCli
