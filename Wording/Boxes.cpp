#include "Wording/Boxes.h"

#include "Cycles/Tables.h"
#include "Wording/Clock.h"
#include "Wording/Messages.h"

namespace Wording {

std::string NothingToAdd(bool searchFoundNone) {
    return Say(searchFoundNone ? Message::NothingToAddFound : Message::NothingToAddShown);
}

std::string NothingToPrint() { return Say(Message::NothingToPrint); }

std::string CalendarNotSaved(std::string_view path, std::string_view error) { return Say(Message::CalendarNotSaved, {path, error}); }
std::string PrintoutNotSaved(std::string_view path, std::string_view error) { return Say(Message::PrintoutNotSaved, {path, error}); }

std::string RowOutsideTables(const Cycles::CivilDate& date) {
    return Say(Message::RowOutsideTables,
               {Cycles::DateText(date).View(), std::to_string(Cycles::FirstYear), std::to_string(Cycles::LastYear)});
}

std::string NowNote(const std::string& marks) { return JoinClauses(Say(Message::Now), marks); }

std::string ForgetChoicesQuestion() { return Say(Message::ForgetTimeAndPlace); }

}  // namespace Wording
