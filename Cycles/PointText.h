#pragma once
// A point's code as the tables give it: "F1", without the code's padding. What a person reads of a
// point, its meridian's name among it, is said by the wording (Wording/Points.h, Wording/Names.h).

#include <string_view>

#include "Cycles/Types.h"

namespace Cycles {

std::string_view TrimmedCode(const ActivePoint& point);  // "F1", without the code's padding

}  // namespace Cycles
