#pragma once
// What stands in the way of an answer, said: "year 2062 is outside 2002..2061", "clock time
// 2026-03-29 02:30 does not exist in Europe/Madrid: clocks jump from 02:00 to 03:00 (UTC+01:00 to
// UTC+02:00)". Lower case and without a full stop, for a front end to set in its own sentence.

#include <string>

#include "Cycles/Problem.h"
#include "Cycles/TimeMode.h"

namespace Wording {

std::string Describe(const Cycles::Problem& problem);
// The same ended as a sentence, as a window's note or box shows it: "year 2062 is outside 2002..2061.".
std::string Refused(const Cycles::Problem& problem);

// "Invalid MINUTES, minutes range: 00-59": the box the main window's steps refuse a field with, the
// field in capitals, then its range, two digits at least, as the designed box has always said it.
std::string RangeBox(const Cycles::Problem& refusal);

// "year", "minutes": a field as a refusal names it.
std::string FieldName(Cycles::Field field);
// "clock", "mean solar", "true solar".
std::string ModeName(Cycles::TimeMode mode);
// "clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00)", with the dates where the jump crosses
// one ("from 2011-12-30 00:00 to 2011-12-31 00:00").
std::string JumpText(const Cycles::ClockJump& jump);

}  // namespace Wording
