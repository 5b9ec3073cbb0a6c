/*
 * Turns a typed date into a civil date in two stages. The form is read from left to right by small
 * helpers that share one position, `at`, and stop at the first mismatch; only a text of the right
 * form goes on to Cycles::ValidateDate for its ranges.
 */
#include "Readers/Dates.h"

#include <cstdint>
#include <string>

#include "Cycles/Validation.h"

namespace Readers {
namespace {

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

Cycles::Result<Cycles::CivilDate> ReadDate(std::string_view text) {
    std::size_t at = 0;
    std::int32_t y = 0, m = 0, d = 0;
    // The closing test of `at` refuses anything left over: in 2014-03-145 the day takes 14 and the
    // 5 remains.
    const bool wellFormed = ReadNumber(text, at, 4, 4, y) && Expect(text, at, '-') && ReadNumber(text, at, 1, 2, m) &&
                            Expect(text, at, '-') && ReadNumber(text, at, 1, 2, d) && at == text.size();
    if (!wellFormed) return Cycles::NotInForm(Cycles::Field::Date, text);
    if (auto date = Cycles::ValidateDate(y, m, d); !date) return date.Refusal();
    return Cycles::CivilDate{y, m, d};
}

}  // namespace Readers
