#include "Classical/MethodSearch.h"

#include <algorithm>

#include "Classical/Points.h"

namespace Classical {
namespace {

using Cycles::MinutesPerDay;

ClassicalHour HourAt(std::int64_t utcMinute, const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    return ReadHour(Cycles::CivilFromSeconds(Cycles::CalculationMinute(utcMinute, setting, zone) * 60),
                    Cycles::DaysToNextDayLived(utcMinute, setting, zone))
        .hour;
}

// Only the pillars are compared, and the same pair comes back in later cycles, so equality alone
// does not prove that two stretches belong together.
bool SameDoubleHour(const ClassicalHour& a, const ClassicalHour& b) { return a.day == b.day && a.hour == b.hour; }

// The stretches of every point, gathered by double-hour: the calculation's stretches never cross
// one (its hour changes meridian with the double-hour), but the double-hour of Zi holds two, one
// each side of midnight.
struct DoubleHour {
    Cycles::OpenStretch stretch;
    ClassicalHour hour;
};
std::vector<DoubleHour> Gathered(const std::vector<Cycles::OpenStretch>& stretches, const Cycles::TimeSetting& setting,
                                 const Cycles::ClockZone& zone) {
    std::vector<DoubleHour> hours;
    for (const auto& stretch : stretches) {
        const ClassicalHour hour = ReadHour(stretch.momentFirst, stretch.daysToNextDay).hour;
        // Three things must hold to join: the stretches touch, their first moments have the same
        // pillars, and the minute just before this stretch still reads as that double-hour. The
        // last check looks at the end of the earlier piece, since its own hour was read only at
        // its beginning.
        if (!hours.empty() && hours.back().stretch.utcEnd == stretch.utcFirst && SameDoubleHour(hours.back().hour, hour) &&
            SameDoubleHour(HourAt(stretch.utcFirst - 1, setting, zone), hour)) {
            auto& last = hours.back().stretch;
            // Only the fields that describe the end are taken over. The first piece keeps its
            // start and first moment, from which MethodsOf later reads the pillars of the whole.
            last.utcEnd = stretch.utcEnd;
            last.clockLast = stretch.clockLast;
            last.offsetLast = stretch.offsetLast;
            last.lastShownTwice = stretch.lastShownTwice;
            last.clockEnd = stretch.clockEnd;
            last.offsetEnd = stretch.offsetEnd;
            last.endShownTwice = stretch.endShownTwice;
            last.cutAtEnd = stretch.cutAtEnd;
        } else {
            hours.push_back({stretch, hour});
        }
    }
    return hours;
}

// The double-hours at both ends of a search whole, however the range cuts them: while the minute
// before the first stretch, or the minute the last one ends, reads the same double-hour, the
// calculation's stretch there is taken in, as the calculation finds it. The clock may repeat or
// skip hours within a double-hour (a change at midnight, a skipped day): the double-hour is the
// one the methods read, minute by minute, whatever the clock shows. Beyond the tables' first or
// last day it stays as it is.
void WholeDoubleHours(std::vector<Cycles::OpenStretch>& stretches, const Cycles::TimeSetting& setting,
                      const Cycles::ClockZone& zone) {
    // A double-hour holds two of the calculation's stretches, four where the clock repeats them.
    constexpr int MostStretches = 8;
    const auto hourOf = [](const Cycles::OpenStretch& stretch) { return ReadHour(stretch.momentFirst, stretch.daysToNextDay).hour; };
    for (int taken = 0; !stretches.empty() && taken < MostStretches; ++taken) {
        const auto& first = stretches.front();
        if (first.cutAtStart || !SameDoubleHour(HourAt(first.utcFirst - 1, setting, zone), hourOf(first))) break;
        auto before = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), first.utcFirst - 1, first.utcFirst, setting, zone);
        if (before.problem || before.stretches.empty() || before.stretches.back().utcEnd != first.utcFirst) break;
        stretches.insert(stretches.begin(), before.stretches.back());
    }
    for (int taken = 0; !stretches.empty() && taken < MostStretches; ++taken) {
        const auto& last = stretches.back();
        if (last.cutAtEnd || !SameDoubleHour(HourAt(last.utcEnd, setting, zone), hourOf(last))) break;
        auto after = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), last.utcEnd, last.utcEnd + 1, setting, zone);
        if (after.problem || after.stretches.empty() || after.stretches.front().utcFirst != last.utcEnd) break;
        stretches.push_back(after.stretches.front());
    }
}

}  // namespace

Cycles::StretchSearch FindMethodStretches(const MethodQuery& query, std::int64_t utcFrom, std::int64_t utcTo,
                                          const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    Cycles::StretchSearch every = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), utcFrom, utcTo, setting, zone);
    if (every.problem) return every;
    WholeDoubleHours(every.stretches, setting, zone);
    Cycles::StretchSearch found;
    found.utcFrom = utcFrom;
    found.utcTo = utcTo;
    for (auto& hour : Gathered(every.stretches, setting, zone)) {
        if (hour.stretch.utcEnd <= utcFrom || hour.stretch.utcFirst >= utcTo) continue;
        if (Answer(query.method, hour.hour, query.supplement).Names(query.code)) found.stretches.push_back(std::move(hour.stretch));
    }
    const std::int64_t first = found.stretches.empty() ? utcFrom : std::min(utcFrom, found.stretches.front().utcFirst);
    const std::int64_t end = found.stretches.empty() ? utcTo : std::max(utcTo, found.stretches.back().utcEnd);
    if (first < end) found.offsets = Cycles::OffsetsBetween(zone, first, end);
    return found;
}

Cycles::StretchSearch SearchMethod(const MethodQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                                   const Cycles::TimeSetting& setting, const Cycles::ZoneSource& zone) {
    const Cycles::ClockDays covered = Cycles::ClockDaysOf(from, days, zone);
    if (covered.problem) {
        Cycles::StretchSearch refused;
        refused.problem = covered.problem;
        return refused;
    }
    return FindMethodStretches(query, covered.span.first, covered.span.end, setting, covered.clock);
}

// The order must be that of the Method enum: RoleFound and MethodEventsOf use the method's value
// as the index. The supplement goes to the stem method alone, the only one that reads it.
std::array<MethodAnswer, 4> AnswersAt(const ClassicalHour& hour, NaJiaSupplement supplement) {
    return {Answer(Method::NaJia, hour, supplement), Answer(Method::NaZi, hour), Answer(Method::LingGui, hour),
            Answer(Method::FeiTeng, hour)};
}

StretchMethods MethodsOf(const Cycles::OpenStretch& stretch, NaJiaSupplement supplement) {
    const ClassicalHour hour = ReadHour(stretch.momentFirst, stretch.daysToNextDay).hour;
    return {hour, AnswersAt(hour, supplement)};
}

}  // namespace Classical
