#include "Cycles/Validation.h"

#include "Cycles/Quoting.h"
#include "Cycles/Tables.h"

namespace Cycles {
namespace {

std::optional<Refusal> WithinRange(Field field, std::int64_t value, std::int32_t low, std::int32_t high) {
    if (value < low || value > high) return Refusal{field, value, low, high};
    return std::nullopt;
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

const char* FieldName(Field field) {
    switch (field) {
        case Field::Year: return "year";
        case Field::Month: return "month";
        case Field::Day: return "day";
        case Field::Hour: return "hour";
        case Field::Minutes: return "minutes";
    }
    return "value";
}

std::string DescribeRefusal(const Refusal& refusal) {
    return std::string(FieldName(refusal.field)) + " " + std::to_string(refusal.value) + " is outside " +
           std::to_string(refusal.low) + ".." + std::to_string(refusal.high);
}

std::int32_t MonthLength(std::int64_t year, std::int64_t month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return CommonYearDaysInMonth[static_cast<std::size_t>(month - 1)];
}

std::optional<Refusal> ValidateYear(std::int64_t year) { return WithinRange(Field::Year, year, FirstYear, LastYear); }
std::optional<Refusal> ValidateMonth(std::int64_t month) { return WithinRange(Field::Month, month, 1, 12); }
std::optional<Refusal> ValidateHour(std::int64_t hour) { return WithinRange(Field::Hour, hour, 0, 23); }
std::optional<Refusal> ValidateMinutes(std::int64_t minutes) { return WithinRange(Field::Minutes, minutes, 0, 59); }

std::optional<Refusal> ValidateDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    // A day can only be judged against a month that exists.
    if (auto wrong = ValidateMonth(month)) return wrong;
    return WithinRange(Field::Day, day, 1, MonthLength(year, month));
}

std::optional<Refusal> ValidateDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (auto wrong = ValidateYear(year)) return wrong;
    return ValidateDay(year, month, day);
}

std::optional<Refusal> ValidateTime(std::int64_t hour, std::int64_t minutes) {
    if (auto wrong = ValidateHour(hour)) return wrong;
    return ValidateMinutes(minutes);
}

std::optional<Refusal> ValidateMoment(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                                      std::int64_t minutes) {
    if (auto wrong = ValidateDate(year, month, day)) return wrong;
    return ValidateTime(hour, minutes);
}

std::string ReadDate(std::string_view text, std::int32_t& year, std::int32_t& month, std::int32_t& day) {
    std::size_t at = 0;
    std::int32_t y = 0, m = 0, d = 0;
    const bool wellFormed = ReadNumber(text, at, 4, 4, y) && Expect(text, at, '-') && ReadNumber(text, at, 1, 2, m) &&
                            Expect(text, at, '-') && ReadNumber(text, at, 1, 2, d) && at == text.size();
    if (!wellFormed) return "date " + Quoted(text) + " is not YYYY-MM-DD";
    if (auto wrong = ValidateDate(y, m, d)) return DescribeRefusal(*wrong);
    year = y;
    month = m;
    day = d;
    return {};
}

}  // namespace Cycles
