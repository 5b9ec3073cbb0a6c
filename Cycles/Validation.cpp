#include "Cycles/Validation.h"

#include "Cycles/Tables.h"

namespace Cycles {
namespace {

// The refusal out of the way of the check: every moment of a batch passes the checks, and a
// refusal's construction inlined into each would cost them all.
[[gnu::cold, gnu::noinline]] Result<> Refused(Field field, std::int64_t value, std::int32_t low, std::int32_t high) {
    return OutsideRange(field, value, low, high);
}

constexpr bool Within(std::int64_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

inline Result<> WithinRange(Field field, std::int64_t value, std::int32_t low, std::int32_t high) {
    if (Within(value, low, high)) return {};
    return Refused(field, value, low, high);
}

}  // namespace

std::int32_t MonthLength(std::int64_t year, std::int64_t month) {
    // Must precede the table lookup: month 0 would otherwise become a huge index.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return CommonYearDaysInMonth[static_cast<std::size_t>(month - 1)];
}

Result<> ValidateYear(std::int64_t year) { return WithinRange(Field::Year, year, FirstYear, LastYear); }
Result<> ValidateMonth(std::int64_t month) { return WithinRange(Field::Month, month, 1, 12); }
Result<> ValidateHour(std::int64_t hour) { return WithinRange(Field::Hour, hour, 0, 23); }
Result<> ValidateMinutes(std::int64_t minutes) { return WithinRange(Field::Minutes, minutes, 0, 59); }

// The checks of a date and a moment test their fields one by one and build a result only once: a
// batch's every line passes them, and a result handed on from check to check costs each a copy.
Result<> ValidateDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    // A day can only be judged against a month that exists.
    if (!Within(month, 1, 12)) return Refused(Field::Month, month, 1, 12);
    return WithinRange(Field::Day, day, 1, MonthLength(year, month));
}

Result<> ValidateDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (!Within(year, FirstYear, LastYear)) return Refused(Field::Year, year, FirstYear, LastYear);
    return ValidateDay(year, month, day);
}

Result<> ValidateTime(std::int64_t hour, std::int64_t minutes) {
    if (!Within(hour, 0, 23)) return Refused(Field::Hour, hour, 0, 23);
    return WithinRange(Field::Minutes, minutes, 0, 59);
}

Result<> ValidateMoment(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                                      std::int64_t minutes) {
    if (auto date = ValidateDate(year, month, day); !date) return date;
    return ValidateTime(hour, minutes);
}

}  // namespace Cycles
