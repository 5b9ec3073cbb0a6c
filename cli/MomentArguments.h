#pragma once
// Reading a moment as practitioners write it on the command line: 2003-10-05 14:30 man.

#include <cstdint>
#include <string>
#include <string_view>

#include "Wording/Quoting.h"
#include "Cycles/Problem.h"
#include "Cycles/Types.h"

namespace ZentavoCli {

struct Date {
    std::int32_t year = 0, month = 0, day = 0;
};
struct Time {
    std::int32_t hour = 0, minutes = 0;
};
// A moment whose date and time lie within the tables: what the reports are computed from.
struct Moment {
    Date date;
    Time time;
    Cycles::Sex sex = Cycles::Sex::Woman;
};

// Each parser gives its value or what is wrong with the argument (a text not in its form, or a
// field outside its range: "month 13 is outside 1..12"). DATE is YYYY-MM-DD (month and day may
// have one digit). TIME is a two-digit hour and two-digit minutes on a 24-hour clock, as the main
// window's time field reads them: 14:30, 1430, 14.30 or 14-30 (never 9:30 or 930, which the window
// refuses or reads as another hour). SEX is man, woman, m or w in any case.
Cycles::Result<Date> ParseDate(std::string_view text);
Cycles::Result<Time> ParseTime(std::string_view text);
Cycles::Result<Cycles::Sex> ParseSex(std::string_view text);
// A search's length in days: 1..366.
Cycles::Result<std::int32_t> ParseDays(std::string_view text);
// The three in turn: the moment, or the first problem.
Cycles::Result<Moment> ParseMoment(std::string_view date, std::string_view time, std::string_view sex);

// Arguments are quoted back in messages as the calculation's readers quote them.
using Wording::Quoted;

}  // namespace ZentavoCli
