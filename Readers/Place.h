#pragma once
// Reading the place and the clock as people write them: a longitude ("13.4", "-3.7", "3.7W",
// "13.4 E", "13,4", "13°24'E") and a UTC offset ("+02:00", "+2", "-03:30", "Z"). Each reader
// gives the value, or the problem with the text as typed. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

#include "Cycles/Problem.h"

namespace Readers {

inline constexpr double LongestLongitude = 180.0;
// The offsets clocks keep: from UTC-12:00 to UTC+14:00.
inline constexpr std::int32_t LowestUtcOffset = -12 * 60;
inline constexpr std::int32_t HighestUtcOffset = 14 * 60;

// Degrees east positive, west negative, within -180..180. Decimal degrees with a point or a comma,
// or degrees, minutes and seconds with ° ' " (or ′ ″); a sign or a hemisphere letter E or W (any
// case), not both.
Cycles::Result<double> ReadLongitude(std::string_view text);

// Minutes east of UTC: "Z" (or "UTC", "GMT"), or a sign and an hour of one or two digits, with
// minutes after an optional colon: +2, +02, +0200, +02:00, -03:30; "UTC+2" too.
Cycles::Result<std::int32_t> ReadUtcOffset(std::string_view text);

}  // namespace Readers
