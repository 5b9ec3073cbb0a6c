/*
 * Finds when a point opens by one classical method and turns the finds into titles, roles and
 * calendar events. ReadMethodQuery checks the user's words, SearchMethod turns clock days into a
 * span of UTC minutes, and FindMethodStretches takes the calculation's stretches for every point,
 * joins them into double-hours and keeps those whose answer names the query's point.
 * MethodEventsOf then reads each stretch found once more from its first moment, so a stretch has
 * to keep the start it was found with.
 */
#include "Classical/MethodSearch.h"

#include <algorithm>

#include "Classical/Points.h"
#include "Cycles/Quoting.h"

namespace Classical {
namespace {

using Cycles::MinutesPerDay;

// The calculation minute a double-hour begins: the odd hour at or before it, 23:00 of the day
// before for the minutes after midnight.
std::int64_t DoubleHourStart(const Cycles::CivilMoment& moment) {
    // For 14:20 the even hour steps back to 13, so 13:00; for 00:20 it steps back to -1, which
    // takes 60 minutes off the day and lands on 23:00 of the day before.
    const std::int64_t day = Cycles::DaysFromCivil(moment.date.year, moment.date.month, moment.date.day);
    const int startHour = moment.hour % 2 == 1 ? moment.hour : moment.hour - 1;
    return day * MinutesPerDay + startHour * 60;
}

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

}  // namespace

std::string ReadMethodQuery(std::string_view method, std::string_view point, NaJiaSupplement supplement, MethodQuery& query) {
    // Everything is read into a local query and moved out only at the end, so a refusal leaves the
    // caller's `query` as it was.
    MethodQuery read;
    if (!ReadMethod(method, read.method))
        return "method " + Cycles::Quoted(method) + " is not na-jia, na-zi, ling-gui or fei-teng";
    read.supplement = supplement;
    read.code = NormalCode(point);
    if (read.code.empty())
        return "point " + Cycles::Quoted(point) + " is not a point the classical methods open (such as LU7, GB41 or KI1)";
    const auto opened = PointsNamedBy(read.method);
    if (std::find(opened.begin(), opened.end(), read.code) == opened.end())
        return read.code + " never opens by the " + std::string(MethodTitle(read.method));
    query = std::move(read);
    return {};
}

Cycles::StretchSearch FindMethodStretches(const MethodQuery& query, std::int64_t utcFrom, std::int64_t utcTo,
                                          const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    // The search asks for every point because the method's own points are judged afterwards, once
    // per double-hour; the calculation's stretches serve only as the walk through time.
    Cycles::StretchSearch every = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), utcFrom, utcTo, setting, zone);
    if (!every.problem.empty()) return every;
    auto& stretches = every.stretches;
    // Whole double-hours at both ends: the Zi double-hour cut by the range at midnight reaches
    // into the day before or after. Beyond the tables' first or last day it stays as it is.
    if (!stretches.empty()) {
        const auto& first = stretches.front();
        const std::int64_t start = DoubleHourStart(first.momentFirst);
        // A first stretch that begins at 00:00 has its double-hour's start at 23:00, an hour
        // earlier, so the minutes from there are searched as well. Only the last stretch of that
        // extra search is taken, the one next to `first`.
        if (Cycles::CalculationMinute(first.utcFirst, setting, zone) > start) {
            const std::int64_t from = Cycles::FirstUtcMinuteReaching(start, first.utcFirst - 2 * MinutesPerDay, setting, zone);
            auto before = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), from, first.utcFirst, setting, zone);
            if (before.problem.empty() && !before.stretches.empty())
                stretches.insert(stretches.begin(), before.stretches.back());
        }
        // `last` has to be bound after the insertion above, which may move the vector's elements
        // and leave earlier references dangling.
        const auto& last = stretches.back();
        const auto lastMoment = Cycles::CivilFromSeconds(Cycles::CalculationMinute(last.utcEnd - 1, setting, zone) * 60);
        // The end is not included, so the minute before it tells the double-hour. With a range cut
        // at midnight that minute is 23:59: its double-hour starts at 23:00 and ends at 01:00, and
        // the hour after midnight is fetched.
        const std::int64_t end = DoubleHourStart(lastMoment) + 120;
        if (Cycles::CalculationMinute(last.utcEnd, setting, zone) < end) {
            const std::int64_t to = Cycles::FirstUtcMinuteReaching(end, last.utcEnd, setting, zone);
            auto after = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), last.utcEnd, to, setting, zone);
            if (after.problem.empty() && !after.stretches.empty()) stretches.push_back(after.stretches.front());
        }
    }
    Cycles::StretchSearch found;
    found.utcFrom = utcFrom;
    found.utcTo = utcTo;
    for (auto& hour : Gathered(stretches, setting, zone)) {
        // A piece added at either end that did not join its neighbour lies wholly outside the
        // range asked for and is dropped here.
        if (hour.stretch.utcEnd <= utcFrom || hour.stretch.utcFirst >= utcTo) continue;
        if (Answer(query.method, hour.hour, query.supplement).Names(query.code)) found.stretches.push_back(std::move(hour.stretch));
    }
    // The offsets must cover the double-hours that reach beyond the range as well, while utcFrom
    // and utcTo go on reporting the range asked for.
    const std::int64_t first = found.stretches.empty() ? utcFrom : std::min(utcFrom, found.stretches.front().utcFirst);
    const std::int64_t end = found.stretches.empty() ? utcTo : std::max(utcTo, found.stretches.back().utcEnd);
    if (first < end) found.offsets = Cycles::DescribeOffsets(zone, first, end);
    return found;
}

Cycles::StretchSearch SearchMethod(const MethodQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                                   const Cycles::TimeSetting& setting, const Cycles::ZoneSource& zone) {
    const Cycles::ClockDays covered = Cycles::ClockDaysOf(from, days, zone);
    if (!covered.problem.empty()) {
        Cycles::StretchSearch refused;
        refused.problem = covered.problem;
        return refused;
    }
    return FindMethodStretches(query, covered.span.first, covered.span.end, setting, covered.clock);
}

std::string QueryTitle(const MethodQuery& query) {
    return CodeAndName(query.code) + " open by the " + std::string(MethodTitle(query.method)) +
           (query.method == Method::NaJia && query.supplement == NaJiaSupplement::PartnerDay ? " with the partner days" : "");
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

std::string RoleFound(const StretchMethods& methods, const MethodQuery& query) {
    return methods.answers[static_cast<std::size_t>(query.method)].RoleOf(query.code);
}

std::vector<Cycles::CalendarEvent> MethodEventsOf(const Cycles::StretchSearch& found, const MethodQuery& query,
                                                  const Cycles::TimeSetting& setting) {
    std::vector<Cycles::CalendarEvent> events;
    for (const auto& stretch : found.stretches) {
        const auto methods = MethodsOf(stretch, query.supplement);
        const auto& answer = methods.answers[static_cast<std::size_t>(query.method)];
        Cycles::CalendarEvent event;
        // The uid comes from the method, the point and the first UTC minute. As double-hours are
        // widened to their true start, a range beginning in the middle of one gives the same uid
        // as a longer range.
        event.uid = std::string(MethodOption(query.method)) + "-" + query.code + "-" + Cycles::UtcStamp(stretch.utcFirst * 60) +
                    "@zentavo.example";
        event.utcFirst = stretch.utcFirst;
        event.utcEnd = stretch.utcEnd;
        event.summary = CodeAndName(query.code) + ", " + RoleFound(methods, query) + ", by the " + std::string(MethodTitle(query.method));
        event.description = MethodLine(answer, methods.hour) + ".\nBy " + Cycles::SettingText(setting) + "." +
                            Cycles::CalendarCutNote(stretch);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace Classical
