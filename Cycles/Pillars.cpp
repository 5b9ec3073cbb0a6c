#include "Pillars.h"

#include <cassert>

namespace Cycles {
namespace {

struct PeriodRange {
    std::int32_t first;
    std::int32_t last;
    std::int32_t period;
};

// Tested in this order; the ranges do not overlap, so at most one matches.
constexpr std::array<PeriodRange, 13> PeriodRanges = {{
    {180, 299, 0},   {300, 419, 1},   {420, 539, 2},   {540, 659, 3},  {660, 779, 4},
    {780, 899, 5},   {900, 1019, 6},  {1020, 1139, 7}, {1140, 1259, 8}, {1260, 1379, 9},
    {1380, 1440, 10}, {0, 59, 10},    {60, 179, 11},
}};

std::string_view Entry(std::string_view table, std::int32_t index, std::size_t width) {
    assert(index >= 0 && index < CycleLength);
    return table.substr(static_cast<std::size_t>(index) * width, width);
}

}  // namespace

CyclePair YearPair(std::int32_t yearIndex) { return CyclePair(Entry(YearCycle, yearIndex, 2)); }
CyclePair MonthPair(std::int32_t monthIndex) { return CyclePair(Entry(MonthCycle, monthIndex, 2)); }
CyclePair DayPair(std::int32_t dayIndex) { return CyclePair(Entry(DayCycle, dayIndex, 2)); }
HourTriple HourEntry(std::int32_t hourIndex) { return HourTriple(Entry(HourCycle, hourIndex, 3)); }

std::int32_t DaysBeforeYear(std::int32_t year) {
    // Whole years since 2002, plus one day for every year divisible by four among 2002..year-1.
    return (year - FirstYear) * 365 + (year - 1) / 4 - (FirstYear - 1) / 4;
}

std::int32_t DaysSinceEpoch(std::int32_t year, std::int32_t month, std::int32_t day,
                            const std::array<std::int32_t, 12>& daysInMonth) {
    std::int32_t count = DaysBeforeYear(year);
    for (std::int32_t m = 1; m < month; ++m) count += daysInMonth[static_cast<std::size_t>(m - 1)];
    return count + day - 1;
}

std::int32_t HourPeriodOf(std::int32_t minuteOfDay, std::int32_t previousPeriod) {
    for (const auto& range : PeriodRanges)
        if (minuteOfDay >= range.first && minuteOfDay <= range.last) return range.period;
    return previousPeriod;
}

std::optional<Refusal> RunDateStep(CalculationState& state, std::int32_t year, std::int32_t month, std::int32_t day) {
    if (auto wrong = ValidateDate(year, month, day)) return wrong;

    state.year = year;
    state.month = month;
    state.day = day;
    state.YearIndex = year - FirstYear;
    // Months count on from January 2002 and repeat every five years.
    state.MonthIndex = ((year - FirstYear) * 12 + month - 1) % CycleLength;
    state.DaysInMonth[1] = IsLeapYear(year) ? 29 : 28;
    state.DayIndex = DaysSinceEpoch(year, month, day, state.DaysInMonth) % CycleLength;

    state.pillars.year = YearPair(state.YearIndex);
    state.pillars.month = MonthPair(state.MonthIndex);
    state.pillars.day = DayPair(state.DayIndex);
    return std::nullopt;
}

std::optional<Refusal> RunTimeStep(CalculationState& state, std::int32_t hour, std::int32_t minutes) {
    if (auto wrong = ValidateTime(hour, minutes)) return wrong;

    state.hourTimes60 = hour * 60;
    state.MinuteOfDay = state.hourTimes60 + minutes;
    state.HourPeriod = HourPeriodOf(state.MinuteOfDay, state.HourPeriod);
    // Day entries d and d + 5 share their hours: twelve periods a day, sixty entries.
    state.HourIndex = (12 * state.DayIndex + state.HourPeriod) % CycleLength;
    state.pillars.hour = HourEntry(state.HourIndex);
    return std::nullopt;
}

MomentResult PillarsOf(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minutes) {
    CalculationState state;
    if (auto wrong = RunDateStep(state, year, month, day)) return {{}, wrong};
    if (auto wrong = RunTimeStep(state, hour, minutes)) return {{}, wrong};
    return {state.pillars, std::nullopt};
}

}  // namespace Cycles
