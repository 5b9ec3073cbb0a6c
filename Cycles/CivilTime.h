#pragma once
// Civil dates and times as counts, for the arithmetic that crosses midnights, months and years:
// solar time and the search for open stretches. Counts run from 1970-01-01 00:00, the epoch the
// front ends' zone facilities use, in the proleptic Gregorian calendar; a civil moment is counted
// as if its clock were UTC, a UTC instant as what it is.

#include <cstdint>

#include "Cycles/ShortText.h"

namespace Cycles {

struct CivilDate {
    std::int32_t year = 1970;
    std::int32_t month = 1;
    std::int32_t day = 1;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days from 1970-01-01 to a date, after Howard Hinnant's days_from_civil: the year is shifted to
// start in March, so the leap day is the last day of its year, and counted in 400-year eras.
constexpr std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The date of a day count, the inverse of DaysFromCivil (Hinnant's civil_from_days).
constexpr CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0 && DaysFromCivil(2002, 1, 1) == 11688 && DaysFromCivil(2000, 3, 1) == 11017);
static_assert(CivilFromDays(11688) == CivilDate{2002, 1, 1} && CivilFromDays(-1) == CivilDate{1969, 12, 31});
static_assert(CivilFromDays(DaysFromCivil(2004, 2, 29)) == CivilDate{2004, 2, 29});

// The next and the previous day, by the month lengths of the Gregorian calendar.
constexpr std::int32_t DaysInCivilMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}
constexpr CivilDate DayAfter(CivilDate date) {
    if (date.day < DaysInCivilMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}
constexpr CivilDate DayBefore(CivilDate date) {
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, DaysInCivilMonth(date.year, date.month - 1)};
    return {date.year - 1, 12, 31};
}
static_assert(DayAfter({2004, 2, 28}) == CivilDate{2004, 2, 29} && DayAfter({2100, 2, 28}) == CivilDate{2100, 3, 1});
static_assert(DayBefore({2002, 1, 1}) == CivilDate{2001, 12, 31} && DayBefore({2000, 3, 1}) == CivilDate{2000, 2, 29});

inline constexpr std::int64_t MinutesPerDay = 24 * 60;

// Floor division: minutes and seconds before the epoch still fall into the right day.
constexpr std::int64_t FloorDivide(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// A moment to the second, as a clock shows it.
struct CivilMoment {
    CivilDate date;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;

    friend bool operator==(const CivilMoment&, const CivilMoment&) = default;
};

constexpr std::int64_t SecondsFromCivil(const CivilMoment& moment) {
    return DaysFromCivil(moment.date.year, moment.date.month, moment.date.day) * 86400 + moment.hour * 3600 +
           moment.minute * 60 + moment.second;
}

constexpr CivilMoment CivilFromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDivide(seconds, 86400);
    const auto within = static_cast<std::int32_t>(seconds - days * 86400);
    return {CivilFromDays(days), within / 3600, within / 60 % 60, within % 60};
}

static_assert(CivilFromSeconds(-1) == CivilMoment{{1969, 12, 31}, 23, 59, 59});
static_assert(SecondsFromCivil(CivilFromSeconds(1'234'567'890)) == 1'234'567'890);

// Writes "2003-10-05" (ten characters) at `to` and returns where it ends: for a line built in place.
char* WriteDate(char* to, const CivilDate& date);
// "2003-10-05", "2003-10-05 14:30" and "2003-10-05 14:30:07": four-digit years, as the tables'.
ShortText<10> DateText(const CivilDate& date);
ShortText<16> MinuteText(const CivilMoment& moment);
ShortText<19> SecondText(const CivilMoment& moment);

}  // namespace Cycles
