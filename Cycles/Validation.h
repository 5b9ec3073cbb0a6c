#pragma once
// One check of a moment's numbers shared by every front end: the tables cover the years
// 2002..2061, and nothing outside a field's range may reach the arithmetic.

#include <cstdint>
#include <string_view>

#include "Cycles/CivilTime.h"
#include "Cycles/Problem.h"

namespace Cycles {

// Leap years are the years divisible by four; exact from 1901 to 2099, so across the tables.
constexpr bool IsLeapYear(std::int64_t year) { return year % 4 == 0; }
// Length of a month 1..12 of the given year; 0 for a month outside 1..12.
std::int32_t MonthLength(std::int64_t year, std::int64_t month);

// Each check takes 64-bit values so that a caller's wider number is never narrowed into range.
Result<> ValidateYear(std::int64_t year);
Result<> ValidateMonth(std::int64_t month);
Result<> ValidateDay(std::int64_t year, std::int64_t month, std::int64_t day);
Result<> ValidateHour(std::int64_t hour);
Result<> ValidateMinutes(std::int64_t minutes);

Result<> ValidateDate(std::int64_t year, std::int64_t month, std::int64_t day);
Result<> ValidateTime(std::int64_t hour, std::int64_t minutes);
// The first wrong field in the order year, month, day, hour, minutes.
Result<> ValidateMoment(std::int64_t year, std::int64_t month, std::int64_t day,
                                                    std::int64_t hour, std::int64_t minutes);

// A date as practitioners type it, YYYY-MM-DD (the month and the day may have one digit), read
// the same way wherever it is typed: the date, or a text not of that form, or a field outside its
// range (the day 29 of a February of 28 days).
Result<CivilDate> ReadDate(std::string_view text);

}  // namespace Cycles
