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

// An offset a zone gives in seconds, to the nearest minute: a zone that counts leap seconds
// (right/UTC, right/Europe/Madrid) is 27 seconds behind its clock's minutes, which would otherwise
// move every time by a whole minute. No zone's offset since 1970 has been a fraction of a minute.
constexpr std::int32_t NearestMinute(std::int64_t offsetSeconds) {
    const std::int64_t shifted = offsetSeconds + 30;
    return static_cast<std::int32_t>(shifted >= 0 ? shifted / 60 : -((-shifted + 59) / 60));
}
static_assert(NearestMinute(-27) == 0 && NearestMinute(27) == 0 && NearestMinute(3600) == 60 && NearestMinute(-12600) == -210 &&
              NearestMinute(-3573) == -60 && NearestMinute(-31) == -1);

// The changes of offset between two UTC minutes, each found to the minute.
ClockZone ProbeClockZone(const OffsetLookup& offsetAt, std::int64_t utcFrom, std::int64_t utcTo);

// Clock minutes read from a zone, its changes probed by 64-day blocks and kept: a batch reads many
// minutes, in any order, from a few decades at most.
class ProbedClock {
public:
    explicit ProbedClock(OffsetLookup offsetAt) : offsetAt_(std::move(offsetAt)) {}
    // A copy keeps the blocks read, not the pointer to the one read last, which is the original's.
    ProbedClock(const ProbedClock& other) : offsetAt_(other.offsetAt_), blocks_(other.blocks_) {}
    ProbedClock& operator=(const ProbedClock& other) {
        offsetAt_ = other.offsetAt_;
        blocks_ = other.blocks_;
        last_ = nullptr;
        return *this;
    }

    ClockReading Read(std::int64_t clockMinute, std::string_view zoneName);
    // Whether the clock jumps over the minute (Read would give its problem): for a batch by the
    // clock, which needs nothing else of the zone, at a fraction of a reading's cost.
    bool Skips(std::int64_t clockMinute);
    ClockZone Between(std::int64_t utcFrom, std::int64_t utcTo) const { return ProbeClockZone(offsetAt_, utcFrom, utcTo); }
    std::int32_t OffsetAt(std::int64_t utcSeconds) const { return offsetAt_(utcSeconds); }

private:
    const ClockZone& BlockOf(std::int64_t clockMinute);

    OffsetLookup offsetAt_;
    std::unordered_map<std::int64_t, ClockZone> blocks_;
    // The block read last: a batch's lines mostly come in runs of nearby days.
    std::int64_t lastBlock_ = 0;
    const ClockZone* last_ = nullptr;
};

}  // namespace Cycles
