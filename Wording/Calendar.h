#pragma once
// What a calendar's events say: one event per stretch of a search or of a classical method's
// search, its summary ("F1 open: Small Intestine", "GB40 Qiuxu, source point, by the branch method
// (Na Zi Fa)") and its description (the hands, the pillars, the time followed, a cut by the tables).

#include <string>
#include <vector>

#include "Classical/MethodSearch.h"
#include "Formats/ICalendar.h"

namespace Wording {

std::vector<Formats::CalendarEvent> CalendarEventsOf(const std::vector<Cycles::OpenStretch>& stretches,
                                                    const Cycles::TimeSetting& setting);
std::vector<Formats::CalendarEvent> MethodEventsOf(const Cycles::StretchSearch& found, const Classical::MethodQuery& query,
                                                  const Cycles::TimeSetting& setting);

// What an event says of a stretch the tables' first or last minute cuts: "\nCut at the tables'
// end: it stays open after them."; empty for one they hold whole.
std::string CalendarCutNote(const Cycles::OpenStretch& stretch);

// "LU7 Lieque open by the Sacred Tortoise (Ling Gui Ba Fa)", "... with the partner days".
std::string QueryTitle(const Classical::MethodQuery& query);

}  // namespace Wording
