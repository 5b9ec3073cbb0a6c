#include "cli/SolarReports.h"

#include <algorithm>
#include <vector>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/PillarText.h"
#include "Cycles/PlaceEntry.h"
#include "Cycles/PointText.h"
#include "cli/Reports.h"

namespace ZentavoCli {
namespace {

using Cycles::MinutesPerDay;

std::int64_t ClockMinuteOf(const Date& date, std::int32_t hour = 0, std::int32_t minutes = 0) {
    return Cycles::DaysFromCivil(date.year, date.month, date.day) * MinutesPerDay + hour * 60 + minutes;
}

std::string Hhmm(const Cycles::CivilMoment& moment) { return std::string(Cycles::MinuteText(moment).View().substr(11)); }

// "23:47-00:46+1": a stretch's first and last clock minutes, with the days its end lies after
// its start, and the offset beside a time the clock shows twice.
std::string ClockSpan(const Cycles::OpenStretch& stretch) {
    std::string text = Cycles::TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice) + "-" +
                       Cycles::TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice);
    const std::int64_t days = Cycles::DaysFromCivil(stretch.clockLast.date.year, stretch.clockLast.date.month,
                                                    stretch.clockLast.date.day) -
                              Cycles::DaysFromCivil(stretch.clockFirst.date.year, stretch.clockFirst.date.month,
                                                    stretch.clockFirst.date.day);
    if (days != 0) text += (days > 0 ? "+" : "") + std::to_string(days);
    return text;
}

// One row per stretch under a date column: the date its clock time begins on. A stretch open
// before or after the days asked is given whole, and says so.
std::string DatedRows(const Cycles::StretchSearch& found) {
    std::vector<std::string> spans;
    std::size_t width = 0;
    for (const auto& stretch : found.stretches) {
        spans.push_back(ClockSpan(stretch));
        width = std::max(width, spans.back().size() + 2);
    }
    std::string out = "date        " + StretchTableHeading(width);
    for (std::size_t i = 0; i < found.stretches.size(); ++i) {
        const auto& stretch = found.stretches[i];
        std::string row = std::string(Cycles::DateText(stretch.clockFirst.date).View()) + "  " +
                          StretchRow(spans[i], stretch.pillars.hour.View(), stretch.man, stretch.woman, width);
        const bool before = stretch.utcFirst < found.utcFrom, after = stretch.utcEnd > found.utcTo;
        if (before || after) {
            row.pop_back();
            row += before && after ? "  (open before and after the days asked)"
                   : before        ? "  (opened before the days asked)"
                                   : "  (closes after the days asked)";
            row += "\n";
        }
        out += row;
    }
    return out;
}

Cycles::StretchSearch Refused(std::string problem) {
    Cycles::StretchSearch search;
    search.problem = std::move(problem);
    return search;
}

// "times on the clock of Europe/Madrid (from TZ): UTC+02:00, UTC+01:00 from 2026-10-25 02:00".
std::string ClockHeading(const PractitionerClock& clock, const Cycles::StretchSearch& found) {
    if (clock.IsFixed()) return "times on the clock at " + clock.Described();
    return "times on the clock of " + clock.Described() + (found.offsets.empty() ? "" : ": " + found.offsets);
}

}  // namespace

std::string SettingText(const Cycles::TimeSetting& setting) {
    if (setting.mode == Cycles::TimeMode::Clock) return "clock time";
    return std::string(Cycles::TimeModeName(setting.mode)) + " time at longitude " + Cycles::LongitudeText(setting.longitude);
}

Report DescribeSolarMoment(const Moment& clockMoment, const Cycles::TimeSetting& setting, PractitionerClock& clock) {
    const Cycles::CivilMoment civil{{clockMoment.date.year, clockMoment.date.month, clockMoment.date.day},
                                    clockMoment.time.hour, clockMoment.time.minutes, 0};
    const std::int64_t clockMinute = Cycles::SecondsFromCivil(civil) / 60;
    const Cycles::ClockZone zone = clock.ZoneBetween(clockMinute - 3 * MinutesPerDay, clockMinute + 3 * MinutesPerDay);
    const auto answer = Cycles::ReadMomentOnClock(civil, setting, zone, clock.Name());
    if (!answer.problem.empty()) return {{}, answer.problem};

    const Cycles::CivilMoment& solar = answer.moment;
    Report report;
    report.text = "solar time " + std::string(Cycles::SecondText(solar).View()) + " (" + SettingText(setting) +
                  "; clock " + std::string(Cycles::MinuteText(civil).View()) + " at " +
                  std::string(Cycles::UtcOffsetText(answer.reading.offsetMinutes).View()) +
                  (clock.IsFixed() ? " (--utc-offset)" : ", " + clock.Described()) + ")\n";
    report.text += DescribeMoment({{solar.date.year, solar.date.month, solar.date.day}, {solar.hour, solar.minute}, clockMoment.sex});
    if (!answer.reading.note.empty()) report.text += "note: " + answer.reading.note + "\n";
    if (answer.next) {
        const auto& point = clockMoment.sex == Cycles::Sex::Man ? answer.next->man : answer.next->woman;
        const std::int64_t wait = answer.next->utcFirst - answer.reading.utcMinute;
        report.text += "next: " + std::string(Cycles::TrimmedCode(point)) + " (" + std::string(Cycles::MeridianOfPoint(point)) +
                       ") opens at " + Hhmm(answer.next->clockFirst) + " on the clock, in " + std::to_string(wait) +
                       (wait == 1 ? " minute" : " minutes") + ": " + std::string(Cycles::HandName(point)) + ", " +
                       std::string(Cycles::ViewName(point)) + "\n";
    }
    return report;
}

Cycles::StretchSearch DayOfStretches(const Date& date, const Cycles::TimeSetting& setting, PractitionerClock& clock) {
    const std::int64_t start = ClockMinuteOf(date);
    const Cycles::ClockZone zone = clock.ZoneBetween(start - 3 * MinutesPerDay, start + 4 * MinutesPerDay);
    const Cycles::CivilDate day{date.year, date.month, date.day};
    if (auto never = Cycles::CheckDayHappens(day, setting, zone, clock.Name()); !never.empty()) return Refused(never);
    const Cycles::UtcSpan span = Cycles::UtcSpanOfDay(day, setting, zone);
    return Cycles::FindOpenStretches(Cycles::EveryPointQuery(), span.first, span.end, setting, zone);
}

Cycles::StretchSearch SearchStretches(const Cycles::PointQuery& query, const Date& from, std::int32_t days,
                                      const Cycles::TimeSetting& setting, PractitionerClock& clock) {
    const std::int64_t start = ClockMinuteOf(from);
    const Cycles::ClockZone zone = clock.ZoneBetween(start - 3 * MinutesPerDay, start + (days + 3) * MinutesPerDay);
    const Cycles::CivilDate first{from.year, from.month, from.day};
    const auto span = Cycles::UtcSpanOfClockDays(first, days, zone);
    // Days that all never happened (a search of the one day a zone skipped) are refused as a plan is.
    if (span.first == span.end) return Refused(Cycles::CheckDayHappens(first, {}, zone, clock.Name()));
    return Cycles::FindOpenStretches(query, span.first, span.end, setting, zone);
}

std::string SolarDaySchedule(const Date& date, const Cycles::StretchSearch& day, const Cycles::TimeSetting& setting,
                             const PractitionerClock& clock) {
    std::string out = std::string(Cycles::DateText({date.year, date.month, date.day}).View()) + ", the day by " +
                      SettingText(setting) + "; " + ClockHeading(clock, day) + "\n";
    if (day.stretches.empty()) return out;
    const auto lines = Cycles::ComposePillarLines(day.stretches.front().pillars);
    for (std::size_t i = 0; i < 3; ++i) out += std::string(lines[i].View()) + "\n";
    return out + "\n" + DatedRows(day);
}

std::string FoundTable(const Cycles::PointQuery& query, const Date& from, std::int32_t days,
                       const Cycles::StretchSearch& found, const Cycles::TimeSetting& setting,
                       const PractitionerClock& clock) {
    std::string out = query.name + " open, " + std::to_string(days) + (days == 1 ? " day" : " days") + " from " +
                      std::string(Cycles::DateText({from.year, from.month, from.day}).View()) + ", by " +
                      SettingText(setting) + "; " + ClockHeading(clock, found) + "\n";
    if (found.stretches.empty()) return out + "not open in these days\n";
    return out + "\n" + DatedRows(found);
}

}  // namespace ZentavoCli
