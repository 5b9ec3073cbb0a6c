#pragma once
// What the command line's reports say around the calculation's answers: the solar moment's line,
// the point's place on its chart, the notes and the next stretch, the tables' headings, and what
// the wheel's hand refuses. The machine-readable forms (--batch's columns, --ics) are not words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Cycles/OpenStretches.h"

namespace Wording {

// "solar time 2026-10-25 13:31:11 (true solar time at longitude 3.7 W; clock 2026-10-25 14:30 at
// UTC+01:00, Europe/Madrid (from TZ))"; `clockNamed` is the clock's name after the offset:
// ", Europe/Madrid (from TZ)" or " (--utc-offset)".
std::string SolarMomentLine(const Cycles::CivilMoment& solar, const Cycles::TimeSetting& setting, const Cycles::CivilMoment& clock,
                            std::int32_t offsetMinutes, std::string_view clockNamed);
// ", Europe/Madrid (from TZ)" for a zone, " (--utc-offset)" for a fixed offset.
std::string ClockNamedAfterOffset(bool fixed, std::string_view described);
// "right hand, back of the fingers: F1 at 114,119, pointer from the right".
std::string ChartLine(const Cycles::ActivePoint& point);
// "note: ..." and "next: ...", each a line of its own.
std::string NoteLine(const std::string& note);
std::string NextLine(const std::string& next);
// The columns' names of a stretch table, and of a method's search table.
std::string ColumnDate();
std::string ColumnTime();
std::string ColumnHour();
std::string ColumnMeridian();
std::string ColumnMan();
std::string ColumnWoman();
std::string ColumnDay();
std::string ColumnPoints();
std::string ColumnRoleOf(std::string_view code);  // "LU7 as"
// A row's marks after it: "  (opened before the days asked)".
std::string RowMarks(const std::string& marks);

}  // namespace Wording
