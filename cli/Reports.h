#pragma once
// What zentavo-cli prints: one moment, a day's plan, and batch lines.

#include <string>
#include <string_view>

#include "ActivePointSelection.h"
#include "MomentArguments.h"
#include "PointText.h"

namespace ZentavoCli {

// The four pillar lines, where the point is, and the chart's two labels, one per line.
std::string DescribeMoment(const Date& date, const Time& time, Cycles::Sex sex);

// The date's year, month and day lines, then a table of the day's stretches in clock order.
std::string DaySchedule(const Date& date);

}  // namespace ZentavoCli
