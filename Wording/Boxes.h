#pragma once
// What the desktop's boxes and marks say of a plan or a search: nothing to add or print, a file
// that could not be saved, a row that cannot be taken into the main window, the row of now.

#include <string>
#include <string_view>

#include "Cycles/CivilTime.h"

namespace Wording {

// "There is nothing to add: no stretches are shown." / "...: the search found no stretches."
std::string NothingToAdd(bool searchFoundNone);
std::string NothingToPrint();
// "The calendar could not be saved as /home/me/x.ics: No space left on device." and the printout's.
std::string CalendarNotSaved(std::string_view path, std::string_view error);
std::string PrintoutNotSaved(std::string_view path, std::string_view error);
// A row whose clock date lies outside the years the tables cover.
std::string RowOutsideTables(const Cycles::CivilDate& date);
// Whether to forget the time and place kept: the question of the Time and place window's Forget.
std::string ForgetChoicesQuestion();
// The note of the row that is open now, before the row's own marks.
std::string NowNote(const std::string& marks);

}  // namespace Wording
