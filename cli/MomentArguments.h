#pragma once
// Reading a moment as practitioners write it on the command line: 2003-10-05 14:30 man.

#include <cstdint>
#include <string>
#include <string_view>

#include "Wording/Quoting.h"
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

// Each parser fills its value and returns an empty text, or returns what is wrong with the
// argument ("date '2004-13-01' ..." or "month 13 is outside 1..12") and leaves the value alone.
// DATE is YYYY-MM-DD (month and day may have one digit). TIME is a two-digit hour and two-digit
// minutes on a 24-hour clock, as the main window's time field reads them: 14:30, 1430, 14.30 or
// 14-30 (never 9:30 or 930, which the window refuses or reads as another hour). SEX is man,
// woman, m or w in any case.
[[nodiscard]] std::string ParseDate(std::string_view text, Date& date);
[[nodiscard]] std::string ParseTime(std::string_view text, Time& time);
[[nodiscard]] std::string ParseSex(std::string_view text, Cycles::Sex& sex);
// A search's length in days: 1..366.
[[nodiscard]] std::string ParseDays(std::string_view text, std::int32_t& days);
// The three in turn: the first problem, or an empty text with `moment` filled.
[[nodiscard]] std::string ParseMoment(std::string_view date, std::string_view time, std::string_view sex, Moment& moment);

// Arguments are quoted back in messages as the calculation's readers quote them.
using Wording::Quoted;

}  // namespace ZentavoCli
