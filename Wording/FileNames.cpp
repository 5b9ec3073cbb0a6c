#include "Wording/FileNames.h"

#include <algorithm>

namespace Wording {

std::string PlanCalendarFileName(const Cycles::CivilDate& day) {
    return "zentavo-plan-" + std::string(Cycles::DateText(day).View()) + ".ics";
}

std::string SearchCalendarFileName(std::string_view searched, std::optional<Classical::Method> method, const Cycles::CivilDate& from) {
    std::string name = "zentavo-";
    if (method) name.append(Classical::MethodOption(*method)).append("-");
    // A meridian's name keeps its words apart without a space, which some file systems and mail
    // attachments mangle.
    std::string what(searched);
    std::replace(what.begin(), what.end(), ' ', '-');
    return name + what + "-" + std::string(Cycles::DateText(from).View()) + ".ics";
}

}  // namespace Wording
