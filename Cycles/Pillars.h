#pragma once
// From a calendar date and a time of day to the four pillars. Counting starts on 1 January 2002,
// the first day of the tables. The front ends call the two steps in order: the date step when
// the day is confirmed, the time step when the time is confirmed; the time step reads the day
// entry the last date step left.

#include <array>
#include <cstdint>
#include <optional>

#include "Cycles/Tables.h"
#include "Cycles/Types.h"
#include "Cycles/Validation.h"

namespace Cycles {

// The numbers of one entry sequence. A step that refuses its input leaves all of it untouched.
// The entered year, month and day belong to the data model the front ends share and are kept
// although no later step reads them; hour * 60 is kept beside the minute of the day it starts.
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
    // February follows the year of the last date step. Part of the shared data model: the date
    // step counts days with the constant-time sums of DaysSinceEpoch, not with this table.
    std::array<std::int32_t, 12> DaysInMonth = CommonYearDaysInMonth;
    PillarSet pillars;

    friend bool operator==(const CalculationState&, const CalculationState&) = default;
};

// Year, month and day pillars. Refuses a date outside 2002-01-01 .. 2061-12-31.
Result<> RunDateStep(CalculationState& state, std::int32_t year, std::int32_t month, std::int32_t day);

// Hour pillar of the day of the last date step. Refuses an hour outside 0..23 or minutes
// outside 0..59.
Result<> RunTimeStep(CalculationState& state, std::int32_t hour, std::int32_t minutes);

// Days from 1 January 2002 to the first of January of a year from 2002 on.
std::int32_t DaysBeforeYear(std::int32_t year);
// Days from 1 January 2002 to a valid date, in constant time.
std::int32_t DaysSinceEpoch(std::int32_t year, std::int32_t month, std::int32_t day);

// The two-hour period of a minute of the day: 0 starts at 03:00, 10 runs from 23:00 to 01:00
// (24:00 included), 11 from 01:00 to 03:00. A minute that lies in none of the ranges, below 0
// or above 1440, keeps the period it is given.
std::int32_t HourPeriodOf(std::int32_t minuteOfDay, std::int32_t previousPeriod);

// A day in clock order for a day's plan: thirteen stretches of whole minutes, each inside one
// two-hour period. The hour after midnight and the hour before the next midnight belong to the
// same period (23:00 to 01:00) but are shown as two stretches of this calendar day.
struct DayStretch {
    std::int32_t first;  // first minute of the day
    std::int32_t last;   // last minute of the day
};
inline constexpr std::array<DayStretch, 13> DayStretches = [] {
    std::array<DayStretch, 13> stretches{};
    stretches[0] = {0, 59};
    for (std::size_t i = 1; i < 12; ++i) {
        const auto first = static_cast<std::int32_t>(60 + 120 * (i - 1));
        stretches[i] = {first, first + 119};
    }
    stretches[12] = {1380, 1439};
    return stretches;
}();

// "HH:MM" of a minute of the day 0..1439, as the day plans write a stretch's ends.
constexpr ShortText<5> ClockText(std::int32_t minuteOfDay) {
    const std::int32_t hour = minuteOfDay / 60, minute = minuteOfDay % 60;
    const char text[5] = {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
                          static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
    return ShortText<5>(std::string_view(text, 5));
}
static_assert(ClockText(0) == "00:00" && ClockText(1439) == "23:59" && ClockText(14 * 60 + 5) == "14:05");

// Table entries by index; the index must lie in 0..59.
CyclePair YearPair(std::int32_t yearIndex);
CyclePair MonthPair(std::int32_t monthIndex);
CyclePair DayPair(std::int32_t dayIndex);
HourTriple HourEntry(std::int32_t hourIndex);

// Both steps at once for a moment: its pillars, or the refusal of the field out of range.
Result<PillarSet> PillarsOf(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minutes);

}  // namespace Cycles
