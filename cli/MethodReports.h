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

// The heading, then one row per double-hour: date, clock times, the day and hour read, the points.
std::string MethodFoundTable(const Views::StretchTable& found);

}  // namespace ZentavoCli
