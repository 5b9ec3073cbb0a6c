#include "cli/MethodReports.h"

#include <algorithm>

#include "Cycles/Planning.h"
#include "cli/Reports.h"
#include "cli/SolarReports.h"
#include "Wording/Wording.h"

namespace ZentavoCli {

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
    out += "\n" + PadTo(Wording::ColumnDate(), DateWidth) + PadTo(Wording::ColumnTime(), width) + PadTo(Wording::ColumnDay(), PillarWidth) +
           PadTo(Wording::ColumnHour(), PillarWidth) + PadTo(Wording::ColumnPoints(), PointsWidth) + Wording::ColumnRoleOf(query.code) + "\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& methods = table.methods[i];
        std::string row = rows[i].date + "  " + PadTo(rows[i].time, width) + PadTo(Wording::PillarName(methods.hour.day), PillarWidth) +
                          PadTo(Wording::PillarName(methods.hour.hour), PillarWidth) +
                          PadTo(Wording::MethodCodes(methods.answers[static_cast<std::size_t>(query.method)]), PointsWidth) +
                          Wording::RoleFound(methods, query);
        if (!rows[i].reach.empty()) row += Wording::RowMarks(rows[i].reach);
        out += row + "\n";
    }
    return out;
}

}  // namespace ZentavoCli
