#include "Wording/FileNames.h"

#include <algorithm>

#include "Wording/Messages.h"

namespace Wording {

std::string PlanCalendarFileName(const Cycles::CivilDate& day) {
    return Say(Message::PlanFileName, {Cycles::DateText(day).View()});
}

std::string SearchCalendarFileName(std::string_view searched, std::optional<Classical::Method> method, const Cycles::CivilDate& from) {
    std::string what;
    if (method) what.append(Classical::MethodOption(*method)).append("-");
    // A meridian's name keeps its words apart without a space, which some file systems and mail
    // attachments mangle.
    what += searched;
    std::replace(what.begin(), what.end(), ' ', '-');
    return Say(Message::SearchFileName, {what, Cycles::DateText(from).View()});
}

}  // namespace Wording
