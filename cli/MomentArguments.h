#pragma once
// Reading a moment as practitioners write it on the command line: 2003-10-05 14:30 man.

#include <cstdint>
#include <string>
#include <string_view>

#include "Types.h"

namespace ZentavoCli {

struct Date {
    std::int32_t year = 0, month = 0, day = 0;
};
struct Time {
    std::int32_t hour = 0, minutes = 0;
};

// Each parser fills its value and returns an empty text, or returns what is wrong with the
// argument ("date '2004-13-01' ..." or "month 13 is outside 1..12"). DATE is YYYY-MM-DD (month
// and day may have one digit), TIME is HH:MM on a 24-hour clock (the hour may have one digit),
// SEX is man, woman, m or w in any case.
std::string ParseDate(std::string_view text, Date& date);
std::string ParseTime(std::string_view text, Time& time);
std::string ParseSex(std::string_view text, Cycles::Sex& sex);

// An argument as it may be quoted back in a message: printable ASCII kept, anything else shown
// as '?', long texts cut.
std::string Quoted(std::string_view text);

}  // namespace ZentavoCli
