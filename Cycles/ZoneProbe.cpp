#include "Cycles/ZoneProbe.h"

#include <vector>

namespace Cycles {
namespace {

// Offsets are looked at this often, and a change between two looks is found to the minute. No
// zone changes twice within twelve hours (the changes of 2002..2061 lie months apart).
constexpr std::int64_t ProbeStep = 720;

}  // namespace

ClockZone ProbeClockZone(const OffsetLookup& offsetAt, std::int64_t utcFrom, std::int64_t utcTo) {
    std::vector<OffsetChange> changes{{utcFrom, offsetAt(utcFrom * 60)}};
    for (std::int64_t probe = utcFrom + ProbeStep; probe - ProbeStep < utcTo; probe += ProbeStep) {
        const std::int32_t offset = offsetAt(probe * 60);
        if (offset == changes.back().offsetMinutes) continue;
        // The change lies after probe - ProbeStep and at or before probe.
        std::int64_t before = probe - ProbeStep, at = probe;
        while (at - before > 1) {
            const std::int64_t middle = before + (at - before) / 2;
            (offsetAt(middle * 60) == offset ? at : before) = middle;
        }
        changes.push_back({at, offset});
    }
    return ClockZone(std::move(changes));
}

ClockReading ProbedClock::Read(std::int64_t clockMinute, std::string_view zoneName) {
    // A block's zone reaches three days beyond it on both sides; ReadClock needs two.
    constexpr std::int64_t BlockMinutes = 64 * MinutesPerDay, MostBlocks = 4096;
    const std::int64_t block = FloorDivide(clockMinute, BlockMinutes);
    auto kept = blocks_.find(block);
    if (kept == blocks_.end()) {
        if (blocks_.size() >= MostBlocks) blocks_.clear();
        const std::int64_t from = block * BlockMinutes - 3 * MinutesPerDay, to = (block + 1) * BlockMinutes + 3 * MinutesPerDay;
        kept = blocks_.emplace(block, Between(from, to)).first;
    }
    return ReadClock(kept->second, clockMinute, zoneName);
}

}  // namespace Cycles
