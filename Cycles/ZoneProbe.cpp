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

const ClockZone& ProbedClock::BlockOf(std::int64_t clockMinute) {
    // A block's zone reaches ZoneMargin beyond it on both sides; ReadClock needs two days.
    constexpr std::int64_t BlockMinutes = 64 * MinutesPerDay, MostBlocks = 4096;
    const std::int64_t block = FloorDivide(clockMinute, BlockMinutes);
    if (last_ && block == lastBlock_) return *last_;
    auto kept = blocks_.find(block);
    if (kept == blocks_.end()) {
        if (blocks_.size() >= MostBlocks) {
            blocks_.clear();
            last_ = nullptr;
        }
        const std::int64_t from = block * BlockMinutes - ZoneMargin, to = (block + 1) * BlockMinutes + ZoneMargin;
        kept = blocks_.emplace(block, Between(from, to)).first;
    }
    lastBlock_ = block;
    last_ = &kept->second;
    return *last_;
}

ClockReading ProbedClock::Read(std::int64_t clockMinute, std::string_view zoneName) {
    // Most minutes lie two days or more from any change of the clock: shown once, at one offset,
    // read without looking further.
    const ClockZone& zone = BlockOf(clockMinute);
    const std::int64_t before = clockMinute - 2 * MinutesPerDay;
    if (zone.NextChangeAfter(before) > clockMinute + 2 * MinutesPerDay) {
        ClockReading reading;
        reading.offsetMinutes = zone.OffsetAt(before);
        reading.utcMinute = clockMinute - reading.offsetMinutes;
        return reading;
    }
    return ReadClock(zone, clockMinute, zoneName);
}

bool ProbedClock::Skips(std::int64_t clockMinute) {
    // A change forward from offset a to b at UTC minute u: the clock goes from u - 1 + a to u + b,
    // never showing the minutes from u + a to u + b - 1.
    const auto& changes = BlockOf(clockMinute).Changes();
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const auto& [utc, offset] = changes[i];
        const std::int32_t previous = changes[i - 1].offsetMinutes;
        if (offset > previous && clockMinute >= utc + previous && clockMinute < utc + offset) return true;
    }
    return false;
}

}  // namespace Cycles
