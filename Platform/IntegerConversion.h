#pragma once
// Turning an entry's text into a 32-bit integer by the rules the entry fields have always had:
// leading spaces, an optional sign, decimal digits or a hexadecimal number with the prefix $, x
// or 0x, and nothing else: no trailing blank, no other script's digits, nothing beyond 32 bits.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// Raised for a text that is not a whole number; its message is "'text' is not a valid integer
// value" with the text as entered, made safe to show by QuotableText.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::u16string_view text);
};

// Decimal values cover -2147483648..2147483647. A hexadecimal number covers 32 bits, $FFFFFFFF
// being -1, as the entry fields have always read it.
std::int32_t StrToInt(std::u16string_view text);

// The same rules without the exception, for callers that only ask.
bool TryStrToInt(std::u16string_view text, std::int32_t& value);

// An entry's text as a message may quote it: characters that would steer the message instead of
// showing in it (controls, line breaks, direction and zero-width marks) become '?', and a text
// of more than 32 characters is cut there, with "..." after it.
std::u16string QuotableText(std::u16string_view text);

// UTF-16 to UTF-8, a lone surrogate becoming U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace Platform
