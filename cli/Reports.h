#pragma once
// What zentavo-cli prints: one moment, a day's plan, and batch lines.

#include <string>
#include <string_view>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/PointText.h"
#include "cli/MomentArguments.h"

namespace ZentavoCli {

// The four pillar lines, where the point is, and the chart's two labels, one per line. The
// moment is one ParseMoment accepted; any other raises std::invalid_argument.
std::string DescribeMoment(const Moment& moment);

// The date's year, month and day lines, then a table of the day's stretches in clock order. The
// date is one ParseDate accepted; any other raises std::invalid_argument.
std::string DaySchedule(const Date& date);

}  // namespace ZentavoCli
