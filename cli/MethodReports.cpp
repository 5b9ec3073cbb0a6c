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
    for (const auto& answer : Classical::AnswersAt(read.hour, supplement)) lines.text += Wording::MethodLine(answer, read.hour) + "\n";
    return lines;
}

std::string MethodFoundTable(const Views::StretchTable& table) {
    const auto& query = *table.method;
    std::string out = table.heading + "\n";
    if (!table.notFound.empty()) return out + table.notFound + "\n";
    const auto& rows = table.rows;
    std::size_t width = 14;
    for (const auto& row : rows) width = std::max(width, row.time.size() + 2);
    constexpr std::size_t PillarWidth = 16;  // the longest pillar, such as "Bing-Chen (Fc)", has 14 characters
    // The points of the double-hour, then what the point searched for is among them.
    constexpr std::size_t PointsWidth = 14;  // the most a double-hour opens: "SI3 BL64 TE4"
    out += "\ndate        " + Padded("time", width) + Padded("day", PillarWidth) + Padded("hour", PillarWidth) +
           Padded("points", PointsWidth) + query.code + " as\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& methods = table.methods[i];
        std::string row = rows[i].date + "  " + Padded(rows[i].time, width) + Padded(Wording::PillarName(methods.hour.day), PillarWidth) +
                          Padded(Wording::PillarName(methods.hour.hour), PillarWidth) +
                          Padded(methods.answers[static_cast<std::size_t>(query.method)].Codes(" "), PointsWidth) +
                          Wording::RoleFound(methods, query);
        if (!rows[i].reach.empty()) row += "  (" + rows[i].reach + ")";
        out += row + "\n";
    }
    return out;
}

}  // namespace ZentavoCli
