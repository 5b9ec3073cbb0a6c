#include "Cycles/Pillars.h"

#include <cassert>

namespace Cycles {
namespace {

struct PeriodRange {
    std::int32_t first;
    std::int32_t last;
    std::int32_t period;
};

// The two-hour periods as minute ranges of the day, as the method gives them (24:00 belongs to
// period 10). The running code computes the period in closed form below; these ranges serve
// only to prove that form at compile time.
constexpr std::array<PeriodRange, 13> PeriodRanges = {{
    {180, 299, 0},   {300, 419, 1},   {420, 539, 2},   {540, 659, 3},  {660, 779, 4},
    {780, 899, 5},   {900, 1019, 6},  {1020, 1139, 7}, {1140, 1259, 8}, {1260, 1379, 9},
    {1380, 1440, 10}, {0, 59, 10},    {60, 179, 11},
}};

// The same periods in closed form for the minutes 0..1440: two-hour steps that start at 01:00,
// numbered so that the step from 03:00 is 0. Proved equal to the ranges for every minute, each
// minute lying in exactly one range.
constexpr std::int32_t PeriodByArithmetic(std::int32_t minuteOfDay) { return ((minuteOfDay + 60) / 120 + 10) % 12; }

constexpr bool ArithmeticMatchesTheRanges() {
    for (std::int32_t minute = 0; minute <= 1440; ++minute) {
        std::int32_t matches = 0, period = -1;
        for (const auto& range : PeriodRanges)
            if (minute >= range.first && minute <= range.last) {
                ++matches;
                period = range.period;
            }
        if (matches != 1 || period != PeriodByArithmetic(minute)) return false;
    }
    return true;
}
static_assert(ArithmeticMatchesTheRanges(), "the period ranges must cover each minute of the day once");

constexpr bool StretchesTileTheDayWithinPeriods() {
    std::int32_t next = 0;
    for (const auto& stretch : DayStretches) {
        if (stretch.first != next || stretch.last < stretch.first) return false;
        for (std::int32_t minute = stretch.first; minute <= stretch.last; ++minute)
            if (PeriodByArithmetic(minute) != PeriodByArithmetic(stretch.first)) return false;
        next = stretch.last + 1;
    }
    return next == 24 * 60;
}
static_assert(StretchesTileTheDayWithinPeriods(), "a day's stretches must cover it in order, each inside one period");

// The tables cut into their entries once, at compile time, so that a step copies a whole entry.
template <std::size_t Width>
constexpr std::array<ShortText<Width>, CycleLength> Entries(std::string_view table) {
    std::array<ShortText<Width>, CycleLength> entries;
    for (std::size_t k = 0; k < entries.size(); ++k) entries[k] = ShortText<Width>(table.substr(Width * k, Width));
    return entries;
}

constexpr auto YearPairs = Entries<2>(YearCycle);
constexpr auto MonthPairs = Entries<2>(MonthCycle);
constexpr auto DayPairs = Entries<2>(DayCycle);
constexpr auto HourTriples = Entries<3>(HourCycle);

template <typename Entry>
Entry At(const std::array<Entry, CycleLength>& entries, std::int32_t index) {
    assert(index >= 0 && index < CycleLength);
    return entries[static_cast<std::size_t>(index)];
}

}  // namespace

CyclePair YearPair(std::int32_t yearIndex) { return At(YearPairs, yearIndex); }
CyclePair MonthPair(std::int32_t monthIndex) { return At(MonthPairs, monthIndex); }
CyclePair DayPair(std::int32_t dayIndex) { return At(DayPairs, dayIndex); }
HourTriple HourEntry(std::int32_t hourIndex) { return At(HourTriples, hourIndex); }

std::int32_t DaysBeforeYear(std::int32_t year) {
    // Whole years since 2002, plus one day for every year divisible by four among 2002..year-1.
    return (year - FirstYear) * 365 + (year - 1) / 4 - (FirstYear - 1) / 4;
}

std::int32_t DaysSinceEpoch(std::int32_t year, std::int32_t month, std::int32_t day) {
    // Days before the first of each month in a common year, and the leap day once February is past.
    constexpr std::array<std::int32_t, 12> before = [] {
        std::array<std::int32_t, 12> sums{};
        for (std::size_t m = 1; m < 12; ++m) sums[m] = sums[m - 1] + CommonYearDaysInMonth[m - 1];
        return sums;
    }();
    const std::int32_t leapDay = (month > 2 && IsLeapYear(year)) ? 1 : 0;
    return DaysBeforeYear(year) + before[static_cast<std::size_t>(month - 1)] + leapDay + day - 1;
}

std::int32_t HourPeriodOf(std::int32_t minuteOfDay, std::int32_t previousPeriod) {
    if (minuteOfDay < 0 || minuteOfDay > 1440) return previousPeriod;
    return PeriodByArithmetic(minuteOfDay);
}

Result<> RunDateStep(CalculationState& state, std::int32_t year, std::int32_t month, std::int32_t day) {
    if (auto checked = ValidateDate(year, month, day); !checked) return checked;

    state.year = year;
    state.month = month;
    state.day = day;
    state.YearIndex = year - FirstYear;
    // Months count on from January 2002 and repeat every five years.
    state.MonthIndex = ((year - FirstYear) * 12 + month - 1) % CycleLength;
    state.DaysInMonth[1] = IsLeapYear(year) ? 29 : 28;
    state.DayIndex = DaysSinceEpoch(year, month, day) % CycleLength;

    state.pillars.year = YearPair(state.YearIndex);
    state.pillars.month = MonthPair(state.MonthIndex);
    state.pillars.day = DayPair(state.DayIndex);
    return {};
}

Result<> RunTimeStep(CalculationState& state, std::int32_t hour, std::int32_t minutes) {
    if (auto checked = ValidateTime(hour, minutes); !checked) return checked;

    state.hourTimes60 = hour * 60;
    state.MinuteOfDay = state.hourTimes60 + minutes;
    state.HourPeriod = HourPeriodOf(state.MinuteOfDay, state.HourPeriod);
    // Day entries d and d + 5 share their hours: twelve periods a day, sixty entries.
    state.HourIndex = (12 * state.DayIndex + state.HourPeriod) % CycleLength;
    state.pillars.hour = HourEntry(state.HourIndex);
    return {};
}

Result<PillarSet> PillarsOf(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minutes) {
    CalculationState state;
    if (auto date = RunDateStep(state, year, month, day); !date) return date.Refusal();
    if (auto time = RunTimeStep(state, hour, minutes); !time) return time.Refusal();
    return state.pillars;
}

}  // namespace Cycles
