#include "cli/MethodReports.h"

#include <algorithm>

#include "Cycles/Planning.h"
#include "cli/SolarReports.h"
#include "Wording/Wording.h"

namespace ZentavoCli {
namespace {

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

MethodText MethodLines(const Cycles::CivilMoment& calculated, std::int32_t daysToNextDay, Classical::NaJiaSupplement supplement) {
    const auto read = Classical::ReadHour(calculated, daysToNextDay);
    if (read.problem) return {{}, Wording::Describe(*read.problem)};
    MethodText lines;
    for (const auto& answer : Classical::AnswersAt(read.hour, supplement)) lines.text += Classical::MethodLine(answer, read.hour) + "\n";
    return lines;
}

Cycles::StretchSearch SearchMethod(const Classical::MethodQuery& query, const Date& from, std::int32_t days,
                                   const Cycles::TimeSetting& setting, PractitionerClock& clock) {
    const Cycles::ZoneSource zone{[&clock](std::int64_t utcFrom, std::int64_t utcTo) { return clock.ZoneBetween(utcFrom, utcTo); },
                                  clock.Name()};
    return Classical::SearchMethod(query, {from.year, from.month, from.day}, days, setting, zone);
}

std::string MethodFoundTable(const Classical::MethodQuery& query, const Date& from, std::int32_t days,
                             const Cycles::StretchSearch& found, const Cycles::TimeSetting& setting,
                             const PractitionerClock& clock) {
    std::string out = Wording::SearchHeading(Wording::QueryTitle(query), {from.year, from.month, from.day}, days, setting, false,
                                            ClockHeading(clock, found)) +
                      "\n";
    if (found.stretches.empty()) return out + "not open in these days\n";
    const auto rows = Wording::StretchRows(found);
    std::size_t width = 14;
    for (const auto& row : rows) width = std::max(width, row.time.size() + 2);
    constexpr std::size_t PillarWidth = 16;  // the longest pillar, such as "Bing-Chen (Fc)", has 14 characters
    // The points of the double-hour, then what the point searched for is among them.
    constexpr std::size_t PointsWidth = 14;  // the most a double-hour opens: "SI3 BL64 TE4"
    out += "\ndate        " + Padded("time", width) + Padded("day", PillarWidth) + Padded("hour", PillarWidth) +
           Padded("points", PointsWidth) + query.code + " as\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto methods = Classical::MethodsOf(found.stretches[i], query.supplement);
        std::string row = rows[i].date + "  " + Padded(rows[i].time, width) + Padded(Classical::PillarName(methods.hour.day), PillarWidth) +
                          Padded(Classical::PillarName(methods.hour.hour), PillarWidth) +
                          Padded(methods.answers[static_cast<std::size_t>(query.method)].Codes(" "), PointsWidth) +
                          Classical::RoleFound(methods, query);
        if (!rows[i].reach.empty()) row += "  (" + rows[i].reach + ")";
        out += row + "\n";
    }
    return out;
}

}  // namespace ZentavoCli
