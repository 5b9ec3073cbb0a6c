#include "Cycles/OpenStretches.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/Pillars.h"
#include "Cycles/Tables.h"

namespace Cycles {
namespace {

// The solar or clock moment at a UTC minute, in seconds: solar time keeps its seconds here.
std::int64_t CalculationSeconds(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    const std::int32_t offset = zone.OffsetAt(utcMinute);
    if (setting.mode == TimeMode::Clock) return (utcMinute + offset) * 60;
    return utcMinute * 60 + SolarCorrection(utcMinute * 60, setting.longitude, setting.mode, offset);
}

CivilMoment ClockAt(std::int64_t utcMinute, const ClockZone& zone) {
    return CivilFromSeconds((utcMinute + zone.OffsetAt(utcMinute)) * 60);
}

// The calculation minutes of the day's stretch that holds a calculation minute: its first, and
// the first of the stretch after it.
struct StretchBounds {
    std::int64_t first;
    std::int64_t end;
};
StretchBounds StretchAround(std::int64_t calculationMinute) {
    const std::int64_t day = FloorDivide(calculationMinute, MinutesPerDay);
    const auto minuteOfDay = static_cast<std::int32_t>(calculationMinute - day * MinutesPerDay);
    for (const auto& stretch : DayStretches)
        if (minuteOfDay <= stretch.last) return {day * MinutesPerDay + stretch.first, day * MinutesPerDay + stretch.last + 1};
    return {(day + 1) * MinutesPerDay, (day + 1) * MinutesPerDay};  // not reached: the stretches cover the day
}

// From a UTC minute on, the minutes in which the calculation takes one moment's stretch with
// one offset of the clock: their end, the moment and its points.
struct Piece {
    std::int64_t end = 0;
    CivilMoment moment;
    PillarSet pillars;
    ActivePoint man;
    ActivePoint woman;
    std::optional<Problem> problem;  // the moment lies outside the tables
};
Piece PieceAt(std::int64_t minute, const TimeSetting& setting, const ClockZone& zone) {
    Piece piece;
    const std::int64_t seconds = CalculationSeconds(minute, setting, zone);
    if (!IsCovered(seconds)) {
        piece.problem = Uncovered(CivilFromSeconds(seconds), setting.mode);
        return piece;
    }
    const std::int64_t calculationMinute = FloorDivide(seconds, 60);
    piece.moment = CivilFromSeconds(calculationMinute * 60);
    // The same point holds until the calculation reaches the next stretch, or until the clock
    // changes its offset: for the clock that moves its reading, and for solar time it may move the
    // date, where a change carries the clock across the date line.
    const std::int64_t stretchStart = StretchAround(calculationMinute).end;
    const std::int64_t next = setting.mode == TimeMode::Clock ? stretchStart - zone.OffsetAt(minute)
                                                              : FirstUtcMinuteReaching(stretchStart, minute + 1, setting, zone);
    piece.end = std::min(next, zone.NextChangeAfter(minute));

    const CivilMoment& m = piece.moment;
    const auto pillars = PillarsOf(m.date.year, m.date.month, m.date.day, m.hour, m.minute);
    const auto man = pillars ? SelectActivePoint(pillars.Value(), Sex::Man) : std::nullopt;
    const auto woman = pillars ? SelectActivePoint(pillars.Value(), Sex::Woman) : std::nullopt;
    if (!man || !woman) {
        piece.problem = Uncovered(m, setting.mode);
        return piece;
    }
    piece.pillars = pillars.Value();
    piece.man = *man;
    piece.woman = *woman;
    return piece;
}

bool SamePoints(const Piece& piece, const OpenStretch& stretch) {
    return !piece.problem && piece.man == stretch.man && piece.woman == stretch.woman;
}

// A stretch found open at `utcFrom` began earlier: from the first minute of the calculation's
// stretch (two days back at most, where no clock or place is), the run of minutes with its points
// that reaches `utcFrom`.
void ReachBack(OpenStretch& stretch, std::int64_t utcFrom, const TimeSetting& setting, const ClockZone& zone) {
    const std::int64_t first = StretchAround(CalculationMinute(utcFrom, setting, zone)).first;
    std::int64_t start = std::min(utcFrom, FirstUtcMinuteReaching(first, utcFrom - 2 * MinutesPerDay, setting, zone));
    for (std::int64_t minute = start; minute < utcFrom;) {
        const Piece piece = PieceAt(minute, setting, zone);
        const std::int64_t end = !piece.problem ? std::min(piece.end, utcFrom) : minute + 1;
        if (!SamePoints(piece, stretch)) start = end;
        minute = end;
    }
    if (start == stretch.utcFirst) return;
    const Piece piece = PieceAt(start, setting, zone);
    stretch.utcFirst = start;
    stretch.momentFirst = piece.moment;
    stretch.pillars = piece.pillars;
}

// A stretch still open at `utcTo` goes on to the minute its points change (a day at most).
void ReachOn(OpenStretch& stretch, const TimeSetting& setting, const ClockZone& zone) {
    const std::int64_t limit = stretch.utcEnd + MinutesPerDay;
    while (stretch.utcEnd < limit) {
        const Piece piece = PieceAt(stretch.utcEnd, setting, zone);
        if (!SamePoints(piece, stretch)) return;
        stretch.utcEnd = piece.end;
    }
}

// The UTC minutes a search's answer covers: the range asked, widened to its stretches, each whole.
UtcSpan CoveredSpan(const StretchSearch& search) {
    if (search.stretches.empty()) return {search.utcFrom, search.utcTo};
    return {std::min(search.utcFrom, search.stretches.front().utcFirst), std::max(search.utcTo, search.stretches.back().utcEnd)};
}

}  // namespace

PointQuery EveryPointQuery() {
    PointQuery query;
    query.points.fill(true);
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

std::vector<std::int64_t> ClockZone::UtcMinutesShowing(std::int64_t clockMinute) const {
    // In each stretch of one offset the clock shows the minute at clockMinute - offset, if that
    // lies within the stretch. No offset is a day or more away from UTC.
    std::vector<std::int64_t> showing;
    for (std::int64_t start = clockMinute - 2 * MinutesPerDay;;) {
        const std::int64_t end = NextChangeAfter(start);
        const std::int64_t at = clockMinute - OffsetAt(start);
        if (at >= start && at < end) showing.push_back(at);
        if (end > clockMinute + 2 * MinutesPerDay) return showing;
        start = end;
    }
}

ClockJump JumpAt(const ClockZone& zone, std::int64_t utcMinute) {
    return {utcMinute, zone.OffsetAt(utcMinute - 1), zone.OffsetAt(utcMinute)};
}

OffsetsKept OffsetsBetween(const ClockZone& zone, std::int64_t utcFrom, std::int64_t utcTo) {
    OffsetsKept kept;
    kept.first = zone.OffsetAt(utcFrom);
    if (zone.OffsetAt(utcFrom - 1) < kept.first) kept.jumpAtStart = JumpAt(zone, utcFrom);
    for (std::int64_t change = zone.NextChangeAfter(utcFrom); change < utcTo; change = zone.NextChangeAfter(change))
        kept.changes.push_back({change, zone.OffsetAt(change)});
    return kept;
}

namespace {

ShownTwice TwiceAt(const ClockZone& zone, std::int64_t clockMinute, const std::vector<std::int64_t>& showing, bool second,
                   std::string_view zoneName) {
    return {clockMinute, zone.OffsetAt(showing[0]), zone.OffsetAt(showing[1]), second, std::string(zoneName)};
}

}  // namespace

ClockReading ReadClock(const ClockZone& zone, std::int64_t clockMinute, std::string_view zoneName) {
    ClockReading reading;
    const auto showing = zone.UtcMinutesShowing(clockMinute);
    if (showing.empty()) {
        // Skipped: the clock jumps over it at the first minute it reaches beyond it.
        reading.utcMinute = zone.FirstReaching(clockMinute, clockMinute - 2 * MinutesPerDay);
        reading.offsetMinutes = zone.OffsetAt(reading.utcMinute);
        Problem problem;
        problem.kind = ProblemKind::ClockSkips;
        problem.moment = CivilFromSeconds(clockMinute * 60);
        problem.zone = std::string(zoneName);
        problem.jump = JumpAt(zone, reading.utcMinute);
        reading.problem = std::move(problem);
        return reading;
    }
    reading.utcMinute = showing.front();
    reading.offsetMinutes = zone.OffsetAt(reading.utcMinute);
    if (showing.size() > 1) reading.twice = TwiceAt(zone, clockMinute, showing, false, zoneName);
    return reading;
}

ClockReading ReadClockAt(const ClockZone& zone, std::int64_t utcMinute, std::string_view zoneName) {
    ClockReading reading;
    reading.utcMinute = utcMinute;
    reading.offsetMinutes = zone.OffsetAt(utcMinute);
    const std::int64_t clockMinute = utcMinute + reading.offsetMinutes;
    const auto showing = zone.UtcMinutesShowing(clockMinute);
    if (showing.size() > 1) reading.twice = TwiceAt(zone, clockMinute, showing, showing[0] != utcMinute, zoneName);
    return reading;
}

std::int64_t CalculationMinute(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    return FloorDivide(CalculationSeconds(utcMinute, setting, zone), 60);
}

std::int64_t FirstUtcMinuteReaching(std::int64_t target, std::int64_t notBefore, const TimeSetting& setting,
                                    const ClockZone& zone) {
    if (setting.mode == TimeMode::Clock) return zone.FirstReaching(target, notBefore);
    // Within one offset of the clock solar time never runs backwards: a minute of UTC moves it by
    // 59 to 61 seconds. In each such stretch, from the earliest on, start from the correction at the
    // target and step the last minute or two.
    const auto reaches = [&](std::int64_t minute) { return CalculationMinute(minute, setting, zone) >= target; };
    for (std::int64_t start = notBefore;;) {
        const std::int64_t end = zone.NextChangeAfter(start);
        const std::int64_t correction = SolarCorrection(target * 60, setting.longitude, setting.mode, zone.OffsetAt(start));
        std::int64_t minute = std::clamp(target - FloorDivide(correction, 60), start, end - 1);
        while (minute < end && !reaches(minute)) ++minute;
        if (minute < end) {
            while (minute > start && reaches(minute - 1)) --minute;
            return minute;
        }
        start = end;
    }
}

std::int32_t DaysToNextDayLived(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    const std::int64_t day = FloorDivide(CalculationMinute(utcMinute, setting, zone), MinutesPerDay);
    const std::int64_t next = FirstUtcMinuteReaching((day + 1) * MinutesPerDay, utcMinute, setting, zone);
    return static_cast<std::int32_t>(FloorDivide(CalculationMinute(next, setting, zone), MinutesPerDay) - day);
}

StretchSearch FindOpenStretches(const PointQuery& query, std::int64_t utcFrom, std::int64_t utcTo,
                                const TimeSetting& setting, const ClockZone& zone) {
    StretchSearch search;
    search.utcFrom = utcFrom;
    search.utcTo = utcTo;
    auto& found = search.stretches;
    for (std::int64_t minute = utcFrom; minute < utcTo;) {
        const Piece piece = PieceAt(minute, setting, zone);
        if (piece.problem) {
            found.clear();
            search.problem = piece.problem;
            return search;
        }
        const std::int64_t end = std::min(piece.end, utcTo);
        if (query.Wants(piece.man.pointIndex)) {
            if (!found.empty() && found.back().utcEnd == minute && SamePoints(piece, found.back())) {
                found.back().utcEnd = end;
            } else {
                OpenStretch stretch;
                stretch.utcFirst = minute;
                stretch.utcEnd = end;
                stretch.momentFirst = piece.moment;
                stretch.pillars = piece.pillars;
                stretch.man = piece.man;
                stretch.woman = piece.woman;
                found.push_back(stretch);
            }
        }
        minute = end;
    }
    if (!found.empty() && found.front().utcFirst == utcFrom) ReachBack(found.front(), utcFrom, setting, zone);
    if (!found.empty() && found.back().utcEnd == utcTo) ReachOn(found.back(), setting, zone);
    for (auto& stretch : found) {
        stretch.clockFirst = ClockAt(stretch.utcFirst, zone);
        stretch.clockLast = ClockAt(stretch.utcEnd - 1, zone);
        stretch.offsetFirst = zone.OffsetAt(stretch.utcFirst);
        stretch.offsetLast = zone.OffsetAt(stretch.utcEnd - 1);
        stretch.clockEnd = ClockAt(stretch.utcEnd, zone);
        stretch.offsetEnd = zone.OffsetAt(stretch.utcEnd);
        stretch.firstShownTwice = zone.UtcMinutesShowing(SecondsFromCivil(stretch.clockFirst) / 60).size() > 1;
        stretch.lastShownTwice = zone.UtcMinutesShowing(SecondsFromCivil(stretch.clockLast) / 60).size() > 1;
        stretch.endShownTwice = zone.UtcMinutesShowing(SecondsFromCivil(stretch.clockEnd) / 60).size() > 1;
        // The tables begin and end within a double-hour's stretch (23:00-00:59): one touching
        // their first or last minute goes on beyond them.
        stretch.cutAtStart = !IsCovered(CalculationSeconds(stretch.utcFirst - 1, setting, zone));
        stretch.cutAtEnd = !IsCovered(CalculationSeconds(stretch.utcEnd, setting, zone));
        stretch.daysToNextDay = DaysToNextDayLived(stretch.utcFirst, setting, zone);
    }
    const UtcSpan covered = CoveredSpan(search);
    if (covered.first < covered.end) search.offsets = OffsetsBetween(zone, covered.first, covered.end);
    return search;
}

Result<> CheckSearchDays(std::int64_t days) {
    if (days >= 1 && days <= LongestSearchDays) return {};
    return OutsideRange(Field::Days, days, 1, LongestSearchDays);
}

Result<> CheckSearchReach(const CivilDate& from, std::int64_t days) {
    const std::int64_t fit = DaysFromCivil(LastYear, 12, 31) - DaysFromCivil(from.year, from.month, from.day) + 1;
    if (days <= fit) return {};
    Problem problem;
    problem.kind = ProblemKind::PastTablesEnd;
    problem.field = Field::Days;
    problem.moment.date = from;
    problem.value = fit;
    return problem;
}

namespace {

// The moment the calculation takes for a clock's reading, its pillars and the stretch coming next.
// `clock` is the time the clock shows; a skipped minute has been dealt with by the caller.
MomentOnClock MomentOfReading(ClockReading reading, const CivilMoment& clock, bool skipped, const TimeSetting& setting,
                              const ClockZone& zone) {
    MomentOnClock result;
    result.reading = std::move(reading);
    result.moment = clock;
    if (setting.mode != TimeMode::Clock) {
        const auto solar = SolarMomentOf(clock, result.reading.offsetMinutes, setting.longitude, setting.mode);
        if (solar.problem) {
            result.problem = solar.problem;
            return result;
        }
        result.moment = solar.moment;
    }
    const CivilMoment& m = result.moment;
    const auto pillars = PillarsOf(m.date.year, m.date.month, m.date.day, m.hour, m.minute);
    if (!pillars) {
        result.problem = pillars.Refusal();
        return result;
    }
    result.pillars = pillars.Value();
    if (skipped) return result;
    result.daysToNextDay = DaysToNextDayLived(result.reading.utcMinute, setting, zone);
    // The stretch after this one, if it begins within the notice.
    const std::int64_t utc = result.reading.utcMinute;
    auto soon = FindOpenStretches(EveryPointQuery(), utc, utc + NextStretchNotice + 1, setting, zone);
    if (!soon.problem && soon.stretches.size() > 1) result.next = std::move(soon.stretches[1]);
    return result;
}

}  // namespace

MomentOnClock ReadMomentOnClock(const CivilMoment& clock, const TimeSetting& setting, const ClockZone& zone,
                                std::string_view zoneName) {
    ClockReading reading = ReadClock(zone, SecondsFromCivil(clock) / 60, zoneName);
    const bool skipped = reading.problem.has_value();
    if (skipped && setting.mode != TimeMode::Clock) {
        MomentOnClock refused;
        refused.problem = reading.problem;
        refused.reading = std::move(reading);
        return refused;
    }
    if (skipped) {
        // The clock's reading needs no instant: the time as entered, and a note of the jump.
        reading.answeredAsEntered.swap(reading.problem);
    }
    return MomentOfReading(std::move(reading), clock, skipped, setting, zone);
}

MomentOnClock ReadMomentAtInstant(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone,
                                  std::string_view zoneName) {
    ClockReading reading = ReadClockAt(zone, utcMinute, zoneName);
    const CivilMoment clock = CivilFromSeconds((utcMinute + reading.offsetMinutes) * 60);
    return MomentOfReading(std::move(reading), clock, false, setting, zone);
}

std::optional<OpenStretch> StretchAfter(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    for (std::int64_t hours = 1; hours <= 4; ++hours) {
        auto coming = FindOpenStretches(EveryPointQuery(), utcMinute, utcMinute + hours * 60 + 1, setting, zone);
        if (coming.problem) return std::nullopt;
        if (coming.stretches.size() > 1) return std::move(coming.stretches[1]);
    }
    return std::nullopt;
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
    const std::int64_t next = start + MinutesPerDay;
    std::int64_t end = FirstUtcMinuteReaching(next, first, setting, zone);
    // A change of the clock after that may carry the moment back into the day (a clock set back
    // across midnight; by the sun, a longitude so far from the zone's meridian that the sun's date
    // flips with the clock's offset): the day goes on to its last minute. Within one offset the
    // moment never runs backwards, and no change carries it back a whole day.
    for (bool back = true; back;) {
        back = false;
        for (std::int64_t change = zone.NextChangeAfter(end - 1); change < end + 2 * MinutesPerDay;
             change = zone.NextChangeAfter(change)) {
            if (CalculationMinute(change, setting, zone) < next) {
                end = FirstUtcMinuteReaching(next, change, setting, zone);
                back = true;
                break;
            }
        }
    }
    return {first, end};
}

StretchSearch StretchesOfDay(const CivilDate& day, const TimeSetting& setting, const ClockZone& zone) {
    const UtcSpan span = UtcSpanOfDay(day, setting, zone);
    StretchSearch found = FindOpenStretches(EveryPointQuery(), span.first, span.end, setting, zone);
    // Within the span, what a change carried into another date is that date's, not this day's.
    const auto dateOf = [&](std::int64_t utcMinute) { return CivilFromSeconds(CalculationMinute(utcMinute, setting, zone) * 60).date; };
    const std::size_t all = found.stretches.size();
    std::erase_if(found.stretches, [&](const OpenStretch& stretch) {
        return stretch.momentFirst.date != day && dateOf(stretch.utcEnd - 1) != day;
    });
    if (found.stretches.size() != all) {
        const UtcSpan covered = CoveredSpan(found);
        found.offsets.reset();
        if (covered.first < covered.end) found.offsets = OffsetsBetween(zone, covered.first, covered.end);
    }
    return found;
}

Result<> CheckDayHappens(const CivilDate& day, const TimeSetting& setting, const ClockZone& zone, std::string_view zoneName) {
    const UtcSpan span = UtcSpanOfDay(day, setting, zone);
    if (span.first < span.end) return {};
    Problem problem;
    problem.kind = ProblemKind::DayNeverHappened;
    problem.field = Field::Date;
    problem.moment.date = day;
    problem.mode = setting.mode;
    problem.zone = std::string(zoneName);
    problem.jump = JumpAt(zone, span.first);
    return problem;
}

}  // namespace Cycles
