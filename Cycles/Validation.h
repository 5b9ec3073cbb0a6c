#pragma once
// One check of a moment's numbers shared by every front end: the tables cover the years
// 2002..2061, and nothing outside a field's range may reach the arithmetic.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cycles {

enum class Field { Year, Month, Day, Hour, Minutes };

// A value outside its field's inclusive range low..high.
struct Refusal {
    Field field;
    std::int64_t value;
    std::int32_t low;
    std::int32_t high;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

const char* FieldName(Field field);
// "year 2062 is outside 2002..2061"
std::string DescribeRefusal(const Refusal& refusal);

// Leap years are the years divisible by four; exact from 1901 to 2099, so across the tables.
constexpr bool IsLeapYear(std::int64_t year) { return year % 4 == 0; }
// Length of a month 1..12 of the given year; 0 for a month outside 1..12.
std::int32_t MonthLength(std::int64_t year, std::int64_t month);

// Each check takes 64-bit values so that a caller's wider number is never narrowed into range.
[[nodiscard]] std::optional<Refusal> ValidateYear(std::int64_t year);
[[nodiscard]] std::optional<Refusal> ValidateMonth(std::int64_t month);
[[nodiscard]] std::optional<Refusal> ValidateDay(std::int64_t year, std::int64_t month, std::int64_t day);
[[nodiscard]] std::optional<Refusal> ValidateHour(std::int64_t hour);
[[nodiscard]] std::optional<Refusal> ValidateMinutes(std::int64_t minutes);

[[nodiscard]] std::optional<Refusal> ValidateDate(std::int64_t year, std::int64_t month, std::int64_t day);
[[nodiscard]] std::optional<Refusal> ValidateTime(std::int64_t hour, std::int64_t minutes);
// The first wrong field in the order year, month, day, hour, minutes.
[[nodiscard]] std::optional<Refusal> ValidateMoment(std::int64_t year, std::int64_t month, std::int64_t day,
                                                    std::int64_t hour, std::int64_t minutes);

// A date as practitioners type it, YYYY-MM-DD (the month and the day may have one digit), read
// the same way wherever it is typed. Returns an empty text with the three numbers filled, or what
// is wrong ("date '02026-01-01' is not YYYY-MM-DD", "day 29 is outside 1..28") with them left alone.
[[nodiscard]] std::string ReadDate(std::string_view text, std::int32_t& year, std::int32_t& month, std::int32_t& day);

}  // namespace Cycles
