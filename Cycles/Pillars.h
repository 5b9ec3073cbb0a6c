#pragma once
// From a calendar date and a time of day to the four pillars. Counting starts on 1 January 2002,
// the first day of the tables. The front ends call the two steps in order: the date step when
// the day is confirmed, the time step when the time is confirmed; the time step reads the day
// entry the last date step left.

#include <array>
#include <cstdint>
#include <optional>

#include "Tables.h"
#include "Types.h"
#include "Validation.h"

namespace Cycles {

// The numbers of one entry sequence. A step that refuses its input leaves all of it untouched.
struct CalculationState {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hourTimes60 = 0;
    std::int32_t MinuteOfDay = 0;
    std::int32_t YearIndex = 0;
    std::int32_t MonthIndex = 0;
    std::int32_t DayIndex = 0;
    std::int32_t HourPeriod = 0;
    std::int32_t HourIndex = 0;
    // February follows the year of the last date step.
    std::array<std::int32_t, 12> DaysInMonth = CommonYearDaysInMonth;
    PillarSet pillars;
};

// Year, month and day pillars. Refuses a date outside 2002-01-01 .. 2061-12-31.
std::optional<Refusal> RunDateStep(CalculationState& state, std::int32_t year, std::int32_t month, std::int32_t day);

// Hour pillar of the day of the last date step. Refuses an hour outside 0..23 or minutes
// outside 0..59.
std::optional<Refusal> RunTimeStep(CalculationState& state, std::int32_t hour, std::int32_t minutes);

// Days from 1 January 2002 to the first of January of a year from 2002 on.
std::int32_t DaysBeforeYear(std::int32_t year);
// Days from 1 January 2002 to a valid date, in constant time.
std::int32_t DaysSinceEpoch(std::int32_t year, std::int32_t month, std::int32_t day);

// The two-hour period of a minute of the day: 0 starts at 03:00, 10 runs from 23:00 to 01:00
// (24:00 included), 11 from 01:00 to 03:00. A minute that lies in none of the ranges, below 0
// or above 1440, keeps the period it is given.
std::int32_t HourPeriodOf(std::int32_t minuteOfDay, std::int32_t previousPeriod);

// Table entries by index; the index must lie in 0..59.
CyclePair YearPair(std::int32_t yearIndex);
CyclePair MonthPair(std::int32_t monthIndex);
CyclePair DayPair(std::int32_t dayIndex);
HourTriple HourEntry(std::int32_t hourIndex);

// Both steps at once for a moment; the refusal is set when the moment is out of range.
struct MomentResult {
    PillarSet pillars;
    std::optional<Refusal> refusal;
};
MomentResult PillarsOf(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minutes);

}  // namespace Cycles
