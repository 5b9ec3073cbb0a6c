#include "cli/MomentArguments.h"

#include "Cycles/OpenStretches.h"
#include "Cycles/Validation.h"
#include "Wording/Wording.h"

namespace ZentavoCli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of minDigits..maxDigits ASCII digits at `at`; the digit limit keeps it within 32 bits.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits,
                std::int32_t& value) {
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
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != b[i]) return false;
    return true;
}

}  // namespace

std::string ParseDate(std::string_view text, Date& date) {
    const auto read = Cycles::ReadDate(text);
    if (!read) return Wording::Describe(read.Refusal());
    date = {read.Value().year, read.Value().month, read.Value().day};
    return {};
}

std::string ParseTime(std::string_view text, Time& time) {
    std::size_t at = 0;
    Time read;
    bool wellFormed = ReadNumber(text, at, 2, 2, read.hour);
    if (wellFormed && at < text.size() && (text[at] == ':' || text[at] == '.' || text[at] == '-')) ++at;
    wellFormed = wellFormed && ReadNumber(text, at, 2, 2, read.minutes) && at == text.size();
    if (!wellFormed) return "time " + Quoted(text) + " is not HH:MM";
    if (auto checked = Cycles::ValidateTime(read.hour, read.minutes); !checked) return Wording::Describe(checked.Refusal());
    time = read;
    return {};
}

std::string ParseSex(std::string_view text, Cycles::Sex& sex) {
    if (EqualsIgnoringCase(text, "man") || EqualsIgnoringCase(text, "m")) {
        sex = Cycles::Sex::Man;
        return {};
    }
    if (EqualsIgnoringCase(text, "woman") || EqualsIgnoringCase(text, "w")) {
        sex = Cycles::Sex::Woman;
        return {};
    }
    return "sex " + Quoted(text) + " is not man or woman";
}

std::string ParseDays(std::string_view text, std::int32_t& days) {
    std::size_t at = 0;
    std::int32_t read = 0;
    if (!ReadNumber(text, at, 1, 3, read) || at != text.size())
        return "days " + Quoted(text) + " is not a number of days from 1 to " + std::to_string(Cycles::LongestSearchDays);
    if (auto checked = Cycles::CheckSearchDays(read); !checked) return Wording::Describe(checked.Refusal());
    days = read;
    return {};
}

std::string ParseMoment(std::string_view date, std::string_view time, std::string_view sex, Moment& moment) {
    Moment read;
    if (auto wrong = ParseDate(date, read.date); !wrong.empty()) return wrong;
    if (auto wrong = ParseTime(time, read.time); !wrong.empty()) return wrong;
    if (auto wrong = ParseSex(sex, read.sex); !wrong.empty()) return wrong;
    moment = read;
    return {};
}

}  // namespace ZentavoCli
