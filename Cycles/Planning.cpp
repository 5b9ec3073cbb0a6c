/*
 * Turns a date or a run of clock days into UTC minutes, with the zone probed just around them, and
 * passes both to the stretch search; a refusal met on the way comes back as a result holding only
 * its problem.
 */
#include "Cycles/Planning.h"


namespace Cycles {
namespace {

StretchSearch Refused(Problem problem) {
    StretchSearch search;
    search.problem = std::move(problem);
    return search;
}

}  // namespace

StretchSearch DayOfStretches(const CivilDate& date, const TimeSetting& setting, const ZoneSource& zone) {
    // One date gives seven days of zone changes: its own and three on either side.
    const UtcSpan around = ZoneSpanOfDays(date);
    const ClockZone clock = zone.between(around.first, around.end);
    if (auto happens = CheckDayHappens(date, setting, clock, zone.name); !happens) return Refused(happens.Refusal());
    return StretchesOfDay(date, setting, clock);
}

ClockDays ClockDaysOf(const CivilDate& from, std::int32_t days, const ZoneSource& zone) {
    // Checked before the zone is probed; ClockZone has no default, so a fixed UTC clock fills its
    // place. Callers must read the problem first.
    if (auto reach = CheckSearchReach(from, days); !reach) return {ClockZone(0), {0, 0}, reach.Refusal()};
    const UtcSpan around = ZoneSpanOfDays(from, days);
    ClockDays covered{zone.between(around.first, around.end), {}, {}};
    covered.span = UtcSpanOfClockDays(from, days, covered.clock);
    // Days that all never happened (a search of the one day a zone skipped) are refused as a plan is.
    if (covered.span.first == covered.span.end)
        if (auto happens = CheckDayHappens(from, {}, covered.clock, zone.name); !happens) covered.problem = happens.Refusal();
    return covered;
}

StretchSearch SearchStretches(const PointQuery& query, const CivilDate& from, std::int32_t days,
                              const TimeSetting& setting, const ZoneSource& zone) {
    const ClockDays covered = ClockDaysOf(from, days, zone);
    // Either refusal leaves an empty span, so searching on would lose the reason.
    if (covered.problem) return Refused(*covered.problem);
    return FindOpenStretches(query, covered.span.first, covered.span.end, setting, covered.clock);
}

}  // namespace Cycles
