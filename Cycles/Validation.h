#pragma once
// One check of a moment's numbers shared by every front end: the tables cover the years
// 2002..2061, and nothing outside a field's range may reach the arithmetic.

#include <cstdint>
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

}  // namespace Cycles
