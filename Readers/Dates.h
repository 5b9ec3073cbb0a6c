#pragma once
// A date as practitioners type it, read the same way wherever it is typed.

#include <string_view>

#include "Cycles/CivilTime.h"
#include "Cycles/Problem.h"

namespace Readers {

// A date as practitioners type it, YYYY-MM-DD (the month and the day may have one digit), read
// the same way wherever it is typed: the date, or a text not of that form, or a field outside its
// range (the day 29 of a February of 28 days).
Cycles::Result<Cycles::CivilDate> ReadDate(std::string_view text);

}  // namespace Readers
