#pragma once
// The names a calendar file is offered under, the same on the desktop and on the page: the plan's
// by its day, a search's by what was searched (a point's code or a meridian's name, spaces as
// hyphens), the method it was searched by, and its first day. Two searches of one point by two
// methods never share a name.

#include <optional>
#include <string>
#include <string_view>

#include "Classical/Methods.h"
#include "Cycles/CivilTime.h"

namespace Wording {

// "zentavo-plan-2026-10-25.ics"
std::string PlanCalendarFileName(const Cycles::CivilDate& day);
// "zentavo-F1-2026-12-15.ics", "zentavo-Small-Intestine-2026-12-15.ics", "zentavo-ling-gui-LU7-2026-12-15.ics"
std::string SearchCalendarFileName(std::string_view searched, std::optional<Classical::Method> method, const Cycles::CivilDate& from);

}  // namespace Wording
