#include "Cycles/OpenStretches.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/PillarText.h"
#include "Cycles/Pillars.h"
#include "Cycles/PlaceEntry.h"
#include "Cycles/Quoting.h"
#include "Cycles/Tables.h"

namespace Cycles {
namespace {

std::string Folded(std::string_view text) {
    // Lower case, blanks, hyphens and underscores as one space: "small-intestine" is the meridian.
    std::string folded;
    for (char c : text) {
        const bool gap = c == ' ' || c == '\t' || c == '-' || c == '_';
        if (gap) {
            if (!folded.empty() && folded.back() != ' ') folded.push_back(' ');
        } else {
            folded.push_back(LowerCase(c));
        }
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

PointQuery MeridianQuery(std::size_t row) {
    PointQuery query;
    for (std::size_t n = 0; n < 5; ++n) query.points[5 * row + n] = true;
    query.name = std::string(MeridianNames[row]);
    return query;
}

// The solar or clock moment at a UTC minute, in seconds: solar time keeps its seconds here.
std::int64_t CalculationSeconds(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    if (setting.mode == TimeMode::Clock) return (utcMinute + zone.OffsetAt(utcMinute)) * 60;
    return utcMinute * 60 + SolarCorrection(utcMinute * 60, setting.longitude, setting.mode);
}

CivilMoment ClockAt(std::int64_t utcMinute, const ClockZone& zone) {
    return CivilFromSeconds((utcMinute + zone.OffsetAt(utcMinute)) * 60);
}

// The first minute of the stretch after the one that holds a calculation minute.
std::int64_t NextStretchStart(std::int64_t calculationMinute) {
    const std::int64_t day = FloorDivide(calculationMinute, MinutesPerDay);
    const auto minuteOfDay = static_cast<std::int32_t>(calculationMinute - day * MinutesPerDay);
    for (const auto& stretch : DayStretches)
        if (minuteOfDay <= stretch.last) return day * MinutesPerDay + stretch.last + 1;
    return (day + 1) * MinutesPerDay;
}

}  // namespace

std::string ReadPointQuery(std::string_view text, PointQuery& query) {
    const std::string folded = Folded(text);
    if (folded.size() == 1) {
        if (const int row = PositionIn(MeridianPositions, folded[0]); row >= 0) {
            query = MeridianQuery(static_cast<std::size_t>(row));
            return {};
        }
    }
    for (std::size_t row = 0; row < MeridianNames.size(); ++row) {
        if (folded == Folded(MeridianNames[row])) {
            query = MeridianQuery(row);
            return {};
        }
    }
    for (std::size_t index = 0; index < 60; ++index) {
        std::string_view code = PointCodes.substr(3 * index, 3);
        if (code.back() == ' ') code.remove_suffix(1);
        if (folded == Folded(code)) {
            query = PointQuery{};
            query.points[index] = true;
            query.name = std::string(code);
            return {};
        }
    }
    return "point " + Quoted(text) +
           " is not a point code (such as F1 or K34), a meridian letter (a..l) or a meridian's name";
}

PointQuery EveryPointQuery() {
    PointQuery query;
    query.points.fill(true);
    query.name = "every point";
    return query;
}

ClockZone::ClockZone(std::vector<OffsetChange> changes) : changes_(std::move(changes)) {
    if (changes_.empty()) changes_.push_back({0, 0});
}

std::int32_t ClockZone::OffsetAt(std::int64_t utcMinute) const {
    // The last change at or before the minute; before the first change, the first offset.
    auto after = std::upper_bound(changes_.begin(), changes_.end(), utcMinute,
                                  [](std::int64_t minute, const OffsetChange& change) { return minute < change.utcMinute; });
    return after == changes_.begin() ? changes_.front().offsetMinutes : std::prev(after)->offsetMinutes;
}

std::int64_t ClockZone::NextChangeAfter(std::int64_t utcMinute) const {
    auto after = std::upper_bound(changes_.begin(), changes_.end(), utcMinute,
                                  [](std::int64_t minute, const OffsetChange& change) { return minute < change.utcMinute; });
    return after == changes_.end() ? std::numeric_limits<std::int64_t>::max() : after->utcMinute;
}

std::int64_t ClockZone::FirstReaching(std::int64_t clockMinute, std::int64_t notBefore) const {
    // Within a stretch of one offset the clock runs with UTC: it reaches the minute at
    // clockMinute - offset, unless that lies beyond the stretch's end.
    std::int64_t start = notBefore;
    for (;;) {
        const std::int64_t end = NextChangeAfter(start);
        const std::int64_t candidate = std::max(start, clockMinute - OffsetAt(start));
        if (candidate < end) return candidate;
        start = end;
    }
}

ClockReading ReadClock(const ClockZone& zone, std::int64_t clockMinute, std::string_view zoneName) {
    const auto clockText = [](std::int64_t minute) { return std::string(MinuteText(CivilFromSeconds(minute * 60)).View()); };
    const auto offsetText = [](std::int32_t offset) { return std::string(UtcOffsetText(offset).View()); };
    ClockReading reading;
    reading.utcMinute = zone.FirstReaching(clockMinute, clockMinute - 2 * MinutesPerDay);
    reading.offsetMinutes = zone.OffsetAt(reading.utcMinute);
    if (reading.utcMinute + reading.offsetMinutes != clockMinute) {
        // Skipped: the clock jumped over it at reading.utcMinute.
        const std::int32_t before = zone.OffsetAt(reading.utcMinute - 1);
        reading.problem = "clock time " + clockText(clockMinute) + " does not exist in " + std::string(zoneName) +
                          ": clocks jump from " + clockText(reading.utcMinute + before).substr(11) + " to " +
                          clockText(reading.utcMinute + reading.offsetMinutes).substr(11) + " (" + offsetText(before) +
                          " to " + offsetText(reading.offsetMinutes) + ")";
        return reading;
    }
    // Shown again later, after the clock is set back?
    for (std::int64_t change = zone.NextChangeAfter(reading.utcMinute); change <= clockMinute + 2 * MinutesPerDay;
         change = zone.NextChangeAfter(change)) {
        const std::int32_t offset = zone.OffsetAt(change);
        const std::int64_t again = clockMinute - offset;
        if (again >= change && again < zone.NextChangeAfter(change)) {
            reading.note = "clock time " + clockText(clockMinute) + " happens twice in " + std::string(zoneName) + " (" +
                           offsetText(reading.offsetMinutes) + ", then " + offsetText(offset) + "); the first is used";
            break;
        }
    }
    return reading;
}

std::int64_t CalculationMinute(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    return FloorDivide(CalculationSeconds(utcMinute, setting, zone), 60);
}

std::int64_t FirstUtcMinuteReaching(std::int64_t target, std::int64_t notBefore, const TimeSetting& setting,
                                    const ClockZone& zone) {
    if (setting.mode == TimeMode::Clock) return zone.FirstReaching(target, notBefore);
    // Solar time never runs backwards: a minute of UTC moves it by 59 to 61 seconds. Start from
    // the correction at the target and step the last minute or two.
    const auto reaches = [&](std::int64_t minute) { return CalculationMinute(minute, setting, zone) >= target; };
    std::int64_t minute =
        std::max(notBefore, target - FloorDivide(SolarCorrection(target * 60, setting.longitude, setting.mode), 60));
    while (!reaches(minute)) ++minute;
    while (minute > notBefore && reaches(minute - 1)) --minute;
    return minute;
}

StretchSearch FindOpenStretches(const PointQuery& query, std::int64_t utcFrom, std::int64_t utcTo,
                                const TimeSetting& setting, const ClockZone& zone) {
    StretchSearch search;
    for (std::int64_t minute = utcFrom; minute < utcTo;) {
        const std::int64_t seconds = CalculationSeconds(minute, setting, zone);
        if (!IsCovered(seconds)) return {{}, DescribeUncovered(CivilFromSeconds(seconds), setting.mode)};
        const std::int64_t calculationMinute = FloorDivide(seconds, 60);
        const CivilMoment moment = CivilFromSeconds(calculationMinute * 60);

        // The same point holds until the calculation reaches the next stretch, or, for the
        // clock, until the clock changes its offset.
        const std::int64_t stretchStart = NextStretchStart(calculationMinute);
        const std::int64_t next =
            setting.mode == TimeMode::Clock
                ? std::min(stretchStart - zone.OffsetAt(minute), zone.NextChangeAfter(minute))
                : FirstUtcMinuteReaching(stretchStart, minute + 1, setting, zone);
        const std::int64_t end = std::min(next, utcTo);

        const auto [pillars, refusal] =
            PillarsOf(moment.date.year, moment.date.month, moment.date.day, moment.hour, moment.minute);
        const auto man = SelectActivePoint(pillars, Sex::Man);
        const auto woman = SelectActivePoint(pillars, Sex::Woman);
        if (refusal || !man || !woman) return {{}, DescribeUncovered(moment, setting.mode)};

        if (query.Wants(man->pointIndex)) {
            auto& found = search.stretches;
            if (!found.empty() && found.back().utcEnd == minute && found.back().man == *man &&
                found.back().woman == *woman) {
                found.back().utcEnd = end;
                found.back().clockLast = ClockAt(end - 1, zone);
            } else {
                found.push_back({minute, end, ClockAt(minute, zone), ClockAt(end - 1, zone), moment, pillars, *man, *woman});
            }
        }
        minute = end;
    }
    return search;
}

std::string CheckSearchDays(std::int64_t days) {
    if (days >= 1 && days <= LongestSearchDays) return {};
    return "days " + std::to_string(days) + " is outside 1.." + std::to_string(LongestSearchDays);
}

MomentOnClock ReadMomentOnClock(const CivilMoment& clock, const TimeSetting& setting, const ClockZone& zone,
                                std::string_view zoneName) {
    MomentOnClock result;
    result.reading = ReadClock(zone, SecondsFromCivil(clock) / 60, zoneName);
    if (!result.reading.problem.empty()) {
        result.problem = result.reading.problem;
        return result;
    }
    result.moment = clock;
    if (setting.mode != TimeMode::Clock) {
        const auto solar = SolarMomentOf(clock, result.reading.offsetMinutes, setting.longitude, setting.mode);
        if (!solar.problem.empty()) {
            result.problem = solar.problem;
            return result;
        }
        result.moment = solar.moment;
    }
    const CivilMoment& m = result.moment;
    const auto [pillars, refusal] = PillarsOf(m.date.year, m.date.month, m.date.day, m.hour, m.minute);
    if (refusal) {
        result.problem = DescribeRefusal(*refusal);
        return result;
    }
    result.pillars = pillars;
    // The stretch after this one, if it begins within the notice.
    const std::int64_t utc = result.reading.utcMinute;
    auto soon = FindOpenStretches(EveryPointQuery(), utc, utc + NextStretchNotice + 1, setting, zone);
    if (soon.problem.empty() && soon.stretches.size() > 1) result.next = std::move(soon.stretches[1]);
    return result;
}

UtcSpan UtcSpanOfClockDays(const CivilDate& from, std::int64_t days, const ClockZone& zone) {
    const std::int64_t midnight = DaysFromCivil(from.year, from.month, from.day) * MinutesPerDay;
    const std::int64_t first = zone.FirstReaching(midnight, midnight - 2 * MinutesPerDay);
    return {first, zone.FirstReaching(midnight + days * MinutesPerDay, first)};
}

UtcSpan UtcSpanOfDay(const CivilDate& day, const TimeSetting& setting, const ClockZone& zone) {
    const std::int64_t start = DaysFromCivil(day.year, day.month, day.day) * MinutesPerDay;
    // No clock or place is two days away from UTC.
    const std::int64_t notBefore = start - 2 * MinutesPerDay;
    const std::int64_t first = FirstUtcMinuteReaching(start, notBefore, setting, zone);
    return {first, FirstUtcMinuteReaching(start + MinutesPerDay, first, setting, zone)};
}

}  // namespace Cycles
