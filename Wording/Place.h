#pragma once
// The place and the clock as the answers write them: a longitude ("13.4 E", "3.7 W") and a UTC
// offset ("UTC+01:00").

#include <cstdint>
#include <string>

#include <string_view>

#include "Cycles/ShortText.h"
#include "Cycles/TimeMode.h"

namespace Wording {

// "13.4 E", "3.7 W", "0": a longitude as the answers show it, to four decimals at most.
std::string LongitudeText(double degrees);
// "UTC+01:00", "UTC-03:30".
Cycles::ShortText<9> UtcOffsetText(std::int32_t minutes);

// The Time and place window's words: how time is kept as its list names it ("local mean solar
// time"), the list's first zone ("the system's zone: Europe/Madrid"), and the notes under the
// fields: a zone typed that this system does not know, the estimate shown in an empty longitude
// ("3.7 W (estimated)"), and what the longitude is for in the mode chosen.
std::string KeptByName(Cycles::TimeMode mode);
std::string SystemZoneEntry(std::string_view zone);
std::string ZoneNotKnownNote(std::string_view typed);
std::string LongitudePlaceholder(double estimate);
std::string ClockNeedsNoLongitude();
std::string LongitudeEstimateNote(std::string_view basis, double estimate);


}  // namespace Wording
