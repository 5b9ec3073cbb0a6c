#pragma once
// A point written for people besides its chart labels: "right hand, back of the fingers: point
// F1, Small Intestine", as the command line prints it and a screen reader reads the chart.

#include <string>
#include <string_view>

#include "Cycles/Types.h"

namespace Cycles {

std::string_view HandName(const ActivePoint& point);      // "left hand" / "right hand"
std::string_view ViewName(const ActivePoint& point);      // "back of the fingers" / "palm side"
std::string_view TrimmedCode(const ActivePoint& point);   // "F1", without the code's padding
std::string_view MeridianOfPoint(const ActivePoint& point);  // "Small Intestine": the point's row

// "Right hand, back of the fingers: point F1, Small Intestine".
std::string DescribeChart(const ActivePoint& point);

}  // namespace Cycles
