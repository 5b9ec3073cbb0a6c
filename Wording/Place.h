#pragma once
// The place and the clock as the answers write them: a longitude ("13.4 E", "3.7 W") and a UTC
// offset ("UTC+01:00").

#include <cstdint>
#include <string>

#include "Cycles/ShortText.h"

namespace Wording {

// "13.4 E", "3.7 W", "0": a longitude as the answers show it, to four decimals at most.
std::string LongitudeText(double degrees);
// "UTC+01:00", "UTC-03:30".
Cycles::ShortText<9> UtcOffsetText(std::int32_t minutes);


}  // namespace Wording
