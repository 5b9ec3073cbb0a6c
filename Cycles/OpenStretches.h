#pragma once
// When a point is open: every stretch of time, between two instants, in which the calculation
// names one of the points asked for. The search walks the one moment calculation from stretch to
// stretch: the moment it takes is the clock's, or solar time at a longitude, and each stretch is
// given in UTC and in what the practitioner's clock shows.
//
// Instants are UTC minutes since 1970-01-01 00:00; a moment the calculation takes is a civil
// minute counted the same way. The practitioner's clock is handed in as a ClockZone, which the
// front ends fill from their own zone facility; nothing here asks the system.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cycles/CivilTime.h"
#include "Cycles/Problem.h"
#include "Cycles/SolarTime.h"
#include "Cycles/Types.h"

namespace Cycles {

// The points a search looks for: one point, or the five of a meridian.
struct PointQuery {
    std::array<bool, 60> points{};  // by point index; the wording names a query by them

    bool Wants(std::int32_t pointIndex) const { return points[static_cast<std::size_t>(pointIndex)]; }
};


// The UTC offsets of the practitioner's clock as they change: each offset holds from its UTC
// minute on; the first holds before it too. A fixed offset is a zone with one entry.
struct OffsetChange {
    std::int64_t utcMinute;
    std::int32_t offsetMinutes;

    friend bool operator==(const OffsetChange&, const OffsetChange&) = default;
};
class ClockZone {
public:
    explicit ClockZone(std::int32_t fixedOffsetMinutes) : changes_{{0, fixedOffsetMinutes}} {}
    // The changes in time order; an empty list is UTC.
    explicit ClockZone(std::vector<OffsetChange> changes);

    std::int32_t OffsetAt(std::int64_t utcMinute) const;
    // The first minute after `utcMinute` at which the offset changes; INT64_MAX when none does.
    std::int64_t NextChangeAfter(std::int64_t utcMinute) const;
    // The first UTC minute from `notBefore` on at which the clock shows `clockMinute` or later;
    // a clock minute skipped by a change in spring gives the minute the clock jumps past it.
    std::int64_t FirstReaching(std::int64_t clockMinute, std::int64_t notBefore) const;
    // Every UTC minute at which the clock shows `clockMinute`, in time order: none for a minute a
    // change skips, two for one it shows again after being set back. The zone must know its
    // changes from two days before the minute to two days after it.
    std::vector<std::int64_t> UtcMinutesShowing(std::int64_t clockMinute) const;
    const std::vector<OffsetChange>& Changes() const { return changes_; }

private:
    std::vector<OffsetChange> changes_;
};

// How far on either side of the minutes it reads a zone's changes are probed: every reading needs
// them from two days before a minute to two days after it, and one day more keeps a stretch that
// runs over its day's end within what is known.
inline constexpr std::int64_t ZoneMargin = 3 * MinutesPerDay;

// A clock minute (civil minutes since 1970) placed in time by a zone.
// A clock minute the clock shows twice, in the zone named `zone`: the offsets of its two passes,
// and which of them is taken.
struct ShownTwice {
    std::int64_t clockMinute = 0;
    std::int32_t firstOffset = 0;
    std::int32_t secondOffset = 0;
    bool secondTaken = false;
    std::string zone;

    friend bool operator==(const ShownTwice&, const ShownTwice&) = default;
};
struct ClockReading {
    std::int64_t utcMinute = 0;
    std::int32_t offsetMinutes = 0;
    std::optional<Problem> problem;   // the clock never shows that minute: the jump it falls into
    std::optional<ShownTwice> twice;  // the clock shows it twice: the first is taken, unless the instant was the second
    // By the clock alone a minute the clock skips is answered as it was entered: the jump it falls into.
    std::optional<Problem> answeredAsEntered;
};
// `zoneName` names the zone in what is said of it: "Europe/Madrid". The zone must know its changes
// from two days before the minute to two days after it.
ClockReading ReadClock(const ClockZone& zone, std::int64_t clockMinute, std::string_view zoneName);
// The clock at one instant, as it is there: in a minute the clock shows twice, the pass the instant
// is in, and the note says which ("the second is used"). How a front end following now, or taking
// a row of a table, reads the repeated hour.
ClockReading ReadClockAt(const ClockZone& zone, std::int64_t utcMinute, std::string_view zoneName);

// The change of the clock at a UTC minute: the offsets on either side of it.
ClockJump JumpAt(const ClockZone& zone, std::int64_t utcMinute);

// The offsets a clock keeps between two UTC minutes: the first, a jump forward at the very first
// minute (which leaves out the range's first clock minutes), and each change after it.
struct OffsetsKept {
    std::int32_t first = 0;
    std::optional<ClockJump> jumpAtStart;
    std::vector<OffsetChange> changes;

    friend bool operator==(const OffsetsKept&, const OffsetsKept&) = default;
};
OffsetsKept OffsetsBetween(const ClockZone& zone, std::int64_t utcFrom, std::int64_t utcTo);

// The moment the calculation takes: the clock's, or solar time at a longitude.
struct TimeSetting {
    TimeMode mode = TimeMode::Clock;
    double longitude = 0;  // degrees east; read only for solar time
};

// The civil minute the calculation takes at a UTC minute: the seconds of solar time dropped.
std::int64_t CalculationMinute(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone);

// The first UTC minute from `notBefore` on at which the calculation's minute is `target` or later.
std::int64_t FirstUtcMinuteReaching(std::int64_t target, std::int64_t notBefore, const TimeSetting& setting,
                                    const ClockZone& zone);

// How many days on from the calculation's date at a UTC minute the next day the place lives comes:
// 1, or 2 where its clock skipped the day after (Samoa's clocks passed over 2011-12-30). The
// classical methods, whose day begins at 23:00, read that day from then.
std::int32_t DaysToNextDayLived(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone);

// A stretch of time with one open point throughout.
struct OpenStretch {
    std::int64_t utcFirst = 0;  // its first minute
    std::int64_t utcEnd = 0;    // the first minute it is no longer open
    CivilMoment clockFirst;     // what the clock shows in its first minute
    CivilMoment clockLast;      // what the clock shows in its last minute
    CivilMoment clockEnd;       // what the clock shows in the minute it is over: "to 15:00"
    CivilMoment momentFirst;    // the moment the calculation takes in its first minute
    PillarSet pillars;          // the pillars of that moment
    ActivePoint man;
    ActivePoint woman;
    // The clock's offsets in the first and last minute, and whether the clock shows that time
    // twice (the hour repeated in autumn), when a table must say which of the two is meant.
    std::int32_t offsetFirst = 0;
    std::int32_t offsetLast = 0;
    std::int32_t offsetEnd = 0;
    bool firstShownTwice = false;
    bool lastShownTwice = false;
    bool endShownTwice = false;
    // Cut by the tables' first or last minute: the point was open before what the tables cover, or
    // stays open after it, for as long as its stretch lasts, which no table can tell.
    bool cutAtStart = false;
    bool cutAtEnd = false;
    // From the first moment's date, the days to the next day the place lived (DaysToNextDayLived).
    std::int32_t daysToNextDay = 1;
};

struct StretchSearch {
    std::vector<OpenStretch> stretches;
    std::optional<Problem> problem;  // set when the search reaches a moment outside the tables
    // The UTC minutes asked for: a stretch may begin before them or end after them.
    std::int64_t utcFrom = 0;
    std::int64_t utcTo = 0;
    // The clock's offsets over the minutes asked and the stretches whole; none where neither has a minute.
    std::optional<OffsetsKept> offsets;
};

// Every stretch from `utcFrom` up to `utcTo` (not included) in which a point of the query is open,
// each whole: one open at `utcFrom` is given from the minute it opened, one still open at `utcTo`
// until the minute it closes, so the same stretch has the same minutes whatever range found it.
// Stretches that touch and show the same point for both sexes are one (a clock's change of
// offset does not cut a stretch). The search is refused, naming the moment, when it reaches a
// moment outside the tables within the range.
StretchSearch FindOpenStretches(const PointQuery& query, std::int64_t utcFrom, std::int64_t utcTo,
                                const TimeSetting& setting, const ClockZone& zone);

// The longest search, in days, and the check of a search's length (1..366).
inline constexpr std::int32_t LongestSearchDays = 366;
Result<> CheckSearchDays(std::int64_t days);
// A search's days within the tables: refused past the tables' last day with how many days fit.
Result<> CheckSearchReach(const CivilDate& from, std::int64_t days);

// One moment of the practitioner's clock as the calculation takes it: the clock minute placed in
// time by the zone, the moment of the time setting (the clock's, or solar time to the second),
// its pillars, and the next stretch when it begins within five minutes. `problem` is set when the
// clock never shows that minute (and then the reading's problem too) or the moment lies outside
// the tables; the rest is then not to be read. By the clock alone a minute the clock skips is still
// answered as it was entered, as the designed windows answer it, and the reading's note says so.
struct MomentOnClock {
    ClockReading reading;
    CivilMoment moment;
    PillarSet pillars;
    std::optional<OpenStretch> next;
    std::optional<Problem> problem;
    std::int32_t daysToNextDay = 1;  // from the moment's date to the next day the place lives
};
inline constexpr std::int64_t NextStretchNotice = 5;  // minutes
MomentOnClock ReadMomentOnClock(const CivilMoment& clock, const TimeSetting& setting, const ClockZone& zone,
                                std::string_view zoneName);
// The same for an instant (a UTC minute): the clock's moment there, never a skipped one, and in the
// repeated hour the pass the instant is in.
MomentOnClock ReadMomentAtInstant(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone,
                                  std::string_view zoneName);

// The stretch after the one open at a UTC minute, however far off; none where the tables end first.
// A stretch lasts at most three hours of the clock (on the day the clock goes back): the search goes
// an hour further at a time, so that near the tables' end it stops at the first stretch past them
// rather than at one still within them.
std::optional<OpenStretch> StretchAfter(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone);

// The UTC minutes of one calculation day: from the first minute whose moment is that day's 00:00
// to the last of the day's, after which the moment stays in the days after. For the clock, the
// clock's day; for solar time, the solar day. Empty (first == end) for a day the clock skips, as
// Samoa's clocks skipped 2011-12-30.
struct UtcSpan {
    std::int64_t first;
    std::int64_t end;
};
UtcSpan UtcSpanOfDay(const CivilDate& day, const TimeSetting& setting, const ClockZone& zone);
// The stretches of that day with every point: those of its span whose moments are the day's, so
// that a minute a change of the clock carries into another date is that date's alone.
StretchSearch StretchesOfDay(const CivilDate& day, const TimeSetting& setting, const ClockZone& zone);
// Refused for a day the clock skips in the zone `zoneName` (Samoa's 2011-12-30), with the jump.
Result<> CheckDayHappens(const CivilDate& day, const TimeSetting& setting, const ClockZone& zone, std::string_view zoneName);
// The UTC minutes of `days` days of the clock from `from`: from its midnight to the midnight after
// the last day; a midnight the clock skips counts from the minute it jumps to. What a search covers.
UtcSpan UtcSpanOfClockDays(const CivilDate& from, std::int64_t days, const ClockZone& zone);
// The UTC minutes whose zone changes reading `days` days of the clock from `from` needs: from
// ZoneMargin before its midnight to ZoneMargin after the midnight that ends the last day.
constexpr UtcSpan ZoneSpanOfDays(const CivilDate& from, std::int64_t days = 1) {
    const std::int64_t midnight = DaysFromCivil(from.year, from.month, from.day) * MinutesPerDay;
    return {midnight - ZoneMargin, midnight + days * MinutesPerDay + ZoneMargin};
}

// A query for all sixty points: a day's plan is the search over one day. It has no name of its
// own; the wording names it (Wording::QueryName).
PointQuery EveryPointQuery();

}  // namespace Cycles
