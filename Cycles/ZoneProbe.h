#pragma once
// A practitioner's clock as the calculation needs it, probed from whatever keeps the zone: the C
// library on the command line, Qt's time zones in the windows. The front end hands in one lookup
// (the zone's offset at an instant); the probing that turns it into a ClockZone's changes, and the
// reading of clock minutes from zones kept by block, are the same for every native front end.

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "Cycles/OpenStretches.h"

namespace Cycles {

// A zone's offset from UTC, in minutes, at an instant in seconds since 1970 (UTC).
using OffsetLookup = std::function<std::int32_t(std::int64_t utcSeconds)>;

// The changes of offset between two UTC minutes, each found to the minute.
ClockZone ProbeClockZone(const OffsetLookup& offsetAt, std::int64_t utcFrom, std::int64_t utcTo);

// Clock minutes read from a zone, its changes probed by 64-day blocks and kept: a batch reads many
// minutes, in any order, from a few decades at most.
class ProbedClock {
public:
    explicit ProbedClock(OffsetLookup offsetAt) : offsetAt_(std::move(offsetAt)) {}

    ClockReading Read(std::int64_t clockMinute, std::string_view zoneName);
    ClockZone Between(std::int64_t utcFrom, std::int64_t utcTo) const { return ProbeClockZone(offsetAt_, utcFrom, utcTo); }
    std::int32_t OffsetAt(std::int64_t utcSeconds) const { return offsetAt_(utcSeconds); }

private:
    OffsetLookup offsetAt_;
    std::unordered_map<std::int64_t, ClockZone> blocks_;
};

}  // namespace Cycles
