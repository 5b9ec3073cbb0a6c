/*
 * Turns command-line text into checked dates, times, sexes and search lengths, each returned as a
 * value or as the problem found. ParseTime and ParseDays test the form with ReadNumber before they
 * hand the numbers to the calculation's range checks, so those checks see only well-formed input.
 * ParseMoment runs the date, time and sex parsers in that order and stops at the first refusal.
 */
#include "cli/MomentArguments.h"

#include "Cycles/OpenStretches.h"
#include "Cycles/Validation.h"
#include "Wording/Wording.h"
#include "Readers/Dates.h"

namespace ZentavoCli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of minDigits..maxDigits ASCII digits at `at`; the digit limit keeps it within 32 bits.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits,
                std::int32_t& value) {
    // A digit past maxDigits stays unread with `at` on it, so callers must compare `at` with the
    // text's size to refuse a longer number. On failure `at` and `value` may already have changed.
    std::size_t count = 0;
    value = 0;
    while (at < text.size() && IsDigit(text[at]) && count < maxDigits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    return count >= minDigits;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Only `a` is lowered, so `b` must be given in lower case.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != b[i]) return false;
    return true;
}

}  // namespace

Cycles::Result<Date> ParseDate(std::string_view text) {
    const auto read = Readers::ReadDate(text);
    if (!read) return read.Refusal();
    return Date{read.Value().year, read.Value().month, read.Value().day};
}

Cycles::Result<Time> ParseTime(std::string_view text) {
    std::size_t at = 0;
    Time read;
    bool wellFormed = ReadNumber(text, at, 2, 2, read.hour);
    // The separator is optional: 1430 reads as 14 and 30. With 930 the hour takes 93, which leaves
    // one digit where the minutes need two, so the text is refused.
    if (wellFormed && at < text.size() && (text[at] == ':' || text[at] == '.' || text[at] == '-')) ++at;
    wellFormed = wellFormed && ReadNumber(text, at, 2, 2, read.minutes) && at == text.size();
    if (!wellFormed) return Cycles::NotInForm(Cycles::Field::Time, text);
    if (auto checked = Cycles::ValidateTime(read.hour, read.minutes); !checked) return checked.Refusal();
    return read;
}

Cycles::Result<Cycles::Sex> ParseSex(std::string_view text) {
    if (EqualsIgnoringCase(text, "man") || EqualsIgnoringCase(text, "m")) return Cycles::Sex::Man;
    if (EqualsIgnoringCase(text, "woman") || EqualsIgnoringCase(text, "w")) return Cycles::Sex::Woman;
    return Cycles::NotInForm(Cycles::Field::Sex, text);
}

Cycles::Result<std::int32_t> ParseDays(std::string_view text) {
    std::size_t at = 0;
    std::int32_t read = 0;
    // 1000 reads as 100 with a digit left over and is refused here, while 0 is well formed and
    // goes on to the range check.
    if (!ReadNumber(text, at, 1, 3, read) || at != text.size()) {
        auto problem = Cycles::NotInForm(Cycles::Field::Days, text);
        problem.low = 1;
        problem.high = Cycles::LongestSearchDays;
        return problem;
    }
    if (auto checked = Cycles::CheckSearchDays(read); !checked) return checked.Refusal();
    return read;
}

Cycles::Result<Moment> ParseMoment(std::string_view date, std::string_view time, std::string_view sex) {
    const auto readDate = ParseDate(date);
    if (!readDate) return readDate.Refusal();
    const auto readTime = ParseTime(time);
    if (!readTime) return readTime.Refusal();
    const auto readSex = ParseSex(sex);
    if (!readSex) return readSex.Refusal();
    return Moment{readDate.Value(), readTime.Value(), readSex.Value()};
}

}  // namespace ZentavoCli
