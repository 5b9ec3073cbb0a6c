#include "Cycles/Planning.h"

#include "Cycles/PillarText.h"
#include "Cycles/PlaceEntry.h"
#include "Cycles/PointText.h"

namespace Cycles {
namespace {

std::int64_t DayNumber(const CivilDate& date) { return DaysFromCivil(date.year, date.month, date.day); }

StretchSearch Refused(std::string problem) {
    StretchSearch search;
    search.problem = std::move(problem);
    return search;
}

// "23:47-00:46+1": a stretch's first and last clock minutes, with the days its end lies after
// its start, and the offset beside a time the clock shows twice.
std::string ClockSpan(const OpenStretch& stretch) {
    std::string text = TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice) + "-" +
                       TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice);
    const std::int64_t days = DayNumber(stretch.clockLast.date) - DayNumber(stretch.clockFirst.date);
    if (days > 0) text += '+';
    if (days != 0) text += std::to_string(days);
    return text;
}

std::string Place(const ActivePoint& point) {
    return std::string(HandName(point)) + ", " + (point.ChartView == 'd' ? "back" : "palm");
}


}  // namespace

StretchSearch DayOfStretches(const CivilDate& date, const TimeSetting& setting, const ZoneSource& zone) {
    const std::int64_t start = DayNumber(date) * MinutesPerDay;
    const ClockZone clock = zone.between(start - 3 * MinutesPerDay, start + 4 * MinutesPerDay);
    if (auto never = CheckDayHappens(date, setting, clock, zone.name); !never.empty()) return Refused(never);
    return StretchesOfDay(date, setting, clock);
}

ClockDays ClockDaysOf(const CivilDate& from, std::int32_t days, const ZoneSource& zone) {
    if (auto past = CheckSearchReach(from, days); !past.empty()) return {ClockZone(0), {0, 0}, std::move(past)};
    const std::int64_t start = DayNumber(from) * MinutesPerDay;
    ClockDays covered{zone.between(start - 3 * MinutesPerDay, start + (days + 3) * MinutesPerDay), {}, {}};
    covered.span = UtcSpanOfClockDays(from, days, covered.clock);
    // Days that all never happened (a search of the one day a zone skipped) are refused as a plan is.
    if (covered.span.first == covered.span.end) covered.problem = CheckDayHappens(from, {}, covered.clock, zone.name);
    return covered;
}

StretchSearch SearchStretches(const PointQuery& query, const CivilDate& from, std::int32_t days,
                              const TimeSetting& setting, const ZoneSource& zone) {
    const ClockDays covered = ClockDaysOf(from, days, zone);
    if (!covered.problem.empty()) return Refused(covered.problem);
    return FindOpenStretches(query, covered.span.first, covered.span.end, setting, covered.clock);
}

std::string SettingText(const TimeSetting& setting, bool estimatedLongitude) {
    if (setting.mode == TimeMode::Clock) return "clock time";
    return std::string(TimeModeName(setting.mode)) + " time at longitude " + LongitudeText(setting.longitude) +
           (estimatedLongitude ? " (estimated)" : "");
}

std::string PlanHeading(const CivilDate& day, const TimeSetting& setting, bool estimatedLongitude, std::string_view clock) {
    return std::string(DateText(day).View()) + ", the day by " + SettingText(setting, estimatedLongitude) + "; " + std::string(clock);
}

std::string SearchHeading(std::string_view what, const CivilDate& from, std::int32_t days, const TimeSetting& setting,
                          bool estimatedLongitude, std::string_view clock) {
    return std::string(what) + ", " + std::to_string(days) + (days == 1 ? " day" : " days") + " from " +
           std::string(DateText(from).View()) + ", by " + SettingText(setting, estimatedLongitude) + "; " + std::string(clock);
}

std::string ClockHeading(std::string_view zone, const StretchSearch& found) {
    return "times on the clock of " + std::string(zone) + (found.offsets.empty() ? "" : ": " + found.offsets);
}

std::vector<StretchRowText> StretchRows(const StretchSearch& found) {
    std::vector<StretchRowText> rows;
    rows.reserve(found.stretches.size());
    for (const auto& stretch : found.stretches) {
        StretchRowText row;
        row.date = std::string(DateText(stretch.clockFirst.date).View());
        row.time = ClockSpan(stretch);
        const std::string_view hour = stretch.pillars.hour.View();
        row.hour = std::string(hour.substr(0, 2));
        row.meridian = std::string(MeridianName(hour[1]));
        row.manCode = std::string(TrimmedCode(stretch.man));
        row.manPlace = Place(stretch.man);
        row.womanCode = std::string(TrimmedCode(stretch.woman));
        row.womanPlace = Place(stretch.woman);
        row.reach = StretchMarks(stretch, found.utcFrom, found.utcTo);
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// "F1 (Small Intestine) opens at 13:00 on the clock", for the patient's point (a man's when none
// is chosen: the code and meridian are the same for both).
std::string OpensAtText(const OpenStretch& next, std::optional<Sex> sex) {
    const ActivePoint& point = sex == Sex::Woman ? next.woman : next.man;
    return std::string(TrimmedCode(point)) + " (" + std::string(MeridianOfPoint(point)) + ") opens at " +
           TableClockTime(next.clockFirst, next.offsetFirst, next.firstShownTwice) + " on the clock";
}

std::string HandText(const OpenStretch& next, std::optional<Sex> sex) {
    if (!sex) return "";
    const ActivePoint& point = *sex == Sex::Woman ? next.woman : next.man;
    return ": " + std::string(HandName(point)) + ", " + std::string(ViewName(point));
}

}  // namespace

std::string NextStretchText(const OpenStretch& next, std::int64_t utcMinute, std::optional<Sex> sex) {
    const std::int64_t wait = next.utcFirst - utcMinute;
    return OpensAtText(next, sex) + ", in " + std::to_string(wait) + (wait == 1 ? " minute" : " minutes") + HandText(next, sex);
}

std::string ComingStretchText(const OpenStretch& next, std::optional<Sex> sex) {
    return OpensAtText(next, sex) + HandText(next, sex);
}

std::string SpokenSpan(const OpenStretch& stretch) {
    const std::int64_t days = DayNumber(stretch.clockEnd.date) - DayNumber(stretch.clockFirst.date);
    return TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice) + " to " +
           TableClockTime(stretch.clockEnd, stretch.offsetEnd, stretch.endShownTwice) +
           (days == 1 ? " the next day" : days > 1 ? " " + std::to_string(days) + " days later" : "");
}

std::string SpokenPoints(const OpenStretch& stretch) {
    const auto side = [](const ActivePoint& point) {
        return std::string(HandName(point)) + (point.ChartView == 'd' ? " back" : " palm");
    };
    std::string text = std::string(TrimmedCode(stretch.man)) + " " + std::string(MeridianOfPoint(stretch.man));
    if (TrimmedCode(stretch.woman) == TrimmedCode(stretch.man))
        return text + ", " + side(stretch.man) + " for a man, " + side(stretch.woman) + " for a woman";
    return text + " on the " + side(stretch.man) + " for a man, " + std::string(TrimmedCode(stretch.woman)) + " " +
           std::string(MeridianOfPoint(stretch.woman)) + " on the " + side(stretch.woman) + " for a woman";
}

std::string SpokenRow(const OpenStretch& stretch) { return SpokenSpan(stretch) + ", " + SpokenPoints(stretch); }

std::string WrittenSpan(const OpenStretch& stretch, const CivilDate& day, std::int64_t utcFrom, std::int64_t utcTo) {
    std::string text = TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice) + "\xE2\x80\x93" +
                       TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice);
    const std::int64_t first = DayNumber(stretch.clockFirst.date), own = DayNumber(day);
    std::string notes = first > own ? "next day" : first < own ? "day before" : DayNumber(stretch.clockLast.date) > first ? "ends next day" : "";
    if (const std::string marks = StretchMarks(stretch, utcFrom, utcTo); !marks.empty()) notes += (notes.empty() ? "" : "; ") + marks;
    return notes.empty() ? text : text + " (" + notes + ")";
}

}  // namespace Cycles
