#include "cli/PractitionerClock.h"

#include <ctime>
#include <vector>

#include "Cycles/PlaceEntry.h"

namespace ZentavoCli {
namespace {

using Cycles::MinutesPerDay;
// Offsets are looked at this often, and a change between two looks is found to the minute. No
// zone changes twice within twelve hours (the changes of 2002..2061 lie months apart).
constexpr std::int64_t ProbeStep = 720;

std::tm LocalFields(std::time_t instant) {
    static const bool zoneRead = [] {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
        return true;
    }();
    (void)zoneRead;
    std::tm fields{};
#ifdef _WIN32
    localtime_s(&fields, &instant);
#else
    localtime_r(&instant, &fields);
#endif
    return fields;
}

}  // namespace

std::int32_t LocalOffsetAt(std::int64_t utcSeconds) {
    // The local fields counted as if they were UTC, less the instant: the offset, on any system.
    const std::tm fields = LocalFields(static_cast<std::time_t>(utcSeconds));
    const std::int64_t local = Cycles::SecondsFromCivil(
        {{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday}, fields.tm_hour, fields.tm_min, fields.tm_sec});
    return static_cast<std::int32_t>(Cycles::FloorDivide(local - utcSeconds, 60));
}

Cycles::ClockZone PractitionerClock::ZoneBetween(std::int64_t utcFrom, std::int64_t utcTo) const {
    if (fixed_) return Cycles::ClockZone(*fixed_);
    std::vector<Cycles::OffsetChange> changes{{utcFrom, LocalOffsetAt(utcFrom * 60)}};
    for (std::int64_t probe = utcFrom + ProbeStep; probe - ProbeStep < utcTo; probe += ProbeStep) {
        const std::int32_t offset = LocalOffsetAt(probe * 60);
        if (offset == changes.back().offsetMinutes) continue;
        // The change lies after probe - ProbeStep and at or before probe.
        std::int64_t before = probe - ProbeStep, at = probe;
        while (at - before > 1) {
            const std::int64_t middle = before + (at - before) / 2;
            (LocalOffsetAt(middle * 60) == offset ? at : before) = middle;
        }
        changes.push_back({at, offset});
    }
    return Cycles::ClockZone(std::move(changes));
}

ClockReading PractitionerClock::Read(std::int64_t clockMinute) {
    if (fixed_) return {clockMinute - *fixed_, *fixed_, {}, {}};
    // A block's zone reaches two days beyond it on both sides, as ReadClock needs.
    constexpr std::int64_t BlockMinutes = 64 * MinutesPerDay, MostBlocks = 4096;
    const std::int64_t block = Cycles::FloorDivide(clockMinute, BlockMinutes);
    auto kept = blocks_.find(block);
    if (kept == blocks_.end()) {
        if (blocks_.size() >= MostBlocks) blocks_.clear();
        const std::int64_t from = block * BlockMinutes - 3 * MinutesPerDay, to = (block + 1) * BlockMinutes + 3 * MinutesPerDay;
        kept = blocks_.emplace(block, ZoneBetween(from, to)).first;
    }
    return Cycles::ReadClock(kept->second, clockMinute, "the local time zone");
}

std::string PractitionerClock::Name() const {
    return fixed_ ? std::string(Cycles::UtcOffsetText(*fixed_).View()) : std::string("the local time zone");
}

Cycles::CivilDate PractitionerClock::Today() const {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::int32_t offset = fixed_ ? *fixed_ : LocalOffsetAt(now);
    return Cycles::CivilFromSeconds(now + std::int64_t{offset} * 60).date;
}

}  // namespace ZentavoCli
