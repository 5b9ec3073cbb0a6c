#pragma once
// A point's code and meridian as the tables give them: "F1", without the code's padding, and the
// meridian of its row. What a person reads of a point is said by the wording (Wording/Points.h).

#include <string_view>

#include "Cycles/Types.h"

namespace Cycles {

std::string_view TrimmedCode(const ActivePoint& point);      // "F1", without the code's padding
std::string_view MeridianOfPoint(const ActivePoint& point);  // "Small Intestine": the point's row

}  // namespace Cycles
