#include "Cycles/Validation.h"

#include "Cycles/Tables.h"

namespace Cycles {
namespace {

// The refusal out of the way of the check: every moment of a batch passes the checks, and a
// refusal's construction inlined into each would cost them all.
[[gnu::cold, gnu::noinline]] Result<> Refused(Field field, std::int64_t value, std::int32_t low, std::int32_t high) {
    return OutsideRange(field, value, low, high);
}

inline Result<> WithinRange(Field field, std::int64_t value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) return {};
    return Refused(field, value, low, high);
}

// A run of minDigits..maxDigits ASCII digits at `at`; four digits at most, so never beyond 32 bits.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits, std::int32_t& value) {
    std::size_t count = 0;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && count < maxDigits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    return count >= minDigits;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::int32_t MonthLength(std::int64_t year, std::int64_t month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return CommonYearDaysInMonth[static_cast<std::size_t>(month - 1)];
}

Result<> ValidateYear(std::int64_t year) { return WithinRange(Field::Year, year, FirstYear, LastYear); }
Result<> ValidateMonth(std::int64_t month) { return WithinRange(Field::Month, month, 1, 12); }
Result<> ValidateHour(std::int64_t hour) { return WithinRange(Field::Hour, hour, 0, 23); }
Result<> ValidateMinutes(std::int64_t minutes) { return WithinRange(Field::Minutes, minutes, 0, 59); }

Result<> ValidateDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    // A day can only be judged against a month that exists.
    if (auto checked = ValidateMonth(month); !checked) return checked;
    return WithinRange(Field::Day, day, 1, MonthLength(year, month));
}

Result<> ValidateDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (auto checked = ValidateYear(year); !checked) return checked;
    return ValidateDay(year, month, day);
}

Result<> ValidateTime(std::int64_t hour, std::int64_t minutes) {
    if (auto checked = ValidateHour(hour); !checked) return checked;
    return ValidateMinutes(minutes);
}

Result<> ValidateMoment(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                                      std::int64_t minutes) {
    if (auto date = ValidateDate(year, month, day); !date) return date;
    return ValidateTime(hour, minutes);
}

Result<CivilDate> ReadDate(std::string_view text) {
    std::size_t at = 0;
    std::int32_t y = 0, m = 0, d = 0;
    const bool wellFormed = ReadNumber(text, at, 4, 4, y) && Expect(text, at, '-') && ReadNumber(text, at, 1, 2, m) &&
                            Expect(text, at, '-') && ReadNumber(text, at, 1, 2, d) && at == text.size();
    if (!wellFormed) {
        Problem problem;
        problem.kind = ProblemKind::NotInForm;
        problem.field = Field::Date;
        problem.typed = std::string(text);
        return problem;
    }
    if (auto date = ValidateDate(y, m, d); !date) return date.Refusal();
    return CivilDate{y, m, d};
}

}  // namespace Cycles
