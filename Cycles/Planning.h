#pragma once
// The day's plan and the search for when a point opens, as every front end asks for them: the
// stretches of one calculation day or of a run of clock days, with the zone's offsets probed for
// just the span they need.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cycles/OpenStretches.h"

namespace Cycles {

// The practitioner's clock as a plan needs it: the zone's changes between two UTC minutes, and
// its name for the texts ("Europe/Madrid", "UTC+02:00").
struct ZoneSource {
    std::function<ClockZone(std::int64_t utcFrom, std::int64_t utcTo)> between;
    std::string name;
};

// The stretches of one day of the calculation (the clock's day, or the solar day) with every
// point; refused, with the reason, for a day the clock skips.
StretchSearch DayOfStretches(const CivilDate& date, const TimeSetting& setting, const ZoneSource& zone);

// What a search of `days` clock days from `from` covers: the zone's clock around them and their UTC
// minutes, or why there is none (all of them never happened, as a skipped day).
struct ClockDays {
    ClockZone clock;
    UtcSpan span;
    std::optional<Problem> problem;
};
ClockDays ClockDaysOf(const CivilDate& from, std::int32_t days, const ZoneSource& zone);

// The stretches of `days` clock days from `from` in which a point of the query is open.
StretchSearch SearchStretches(const PointQuery& query, const CivilDate& from, std::int32_t days,
                              const TimeSetting& setting, const ZoneSource& zone);

}  // namespace Cycles
