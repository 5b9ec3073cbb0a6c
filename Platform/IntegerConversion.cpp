/*
 * Parses entry text into 32-bit integers and words the message for text it refuses. TryStrToInt
 * does the parsing in one pass; StrToInt wraps it and throws ConversionError on refusal. That
 * message goes through QuotableText, which cuts and cleans the text while it is still UTF-16, and
 * then ToUtf8, as what() carries bytes.
 */
#include "Platform/IntegerConversion.h"

#include <algorithm>

#include "Wording/Quoting.h"

namespace Platform {
namespace {

// -1 marks a character that is no hexadecimal digit; TryStrToInt refuses the text on it.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::u16string QuotableText(std::u16string_view text) {
    constexpr std::size_t longest = 32;
    std::size_t keep = std::min(text.size(), longest);
    // Never cut a character in two.
    if (keep < text.size() && keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
    std::u16string out(text.substr(0, keep));
    for (char16_t& c : out)
        if (Wording::SteersText(c)) c = u'?';
    // A text of exactly 32 units is kept whole, without dots; in a longer one whose 32nd unit
    // begins a surrogate pair, 31 units come before them.
    if (keep < text.size()) out += u"...";
    return out;
}

ConversionError::ConversionError(std::u16string_view text)
    : std::runtime_error("'" + ToUtf8(QuotableText(text)) + "' is not a valid integer value") {}

// `value` is written only on success, so a refused text leaves the caller's number as it was.
bool TryStrToInt(std::u16string_view text, std::int32_t& value) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == u' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }

    bool hex = false;
    if (at < text.size() && (text[at] == u'$' || text[at] == u'x' || text[at] == u'X')) {
        hex = true;
        at += 1;
    } else if (at + 1 < text.size() && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        hex = true;
        at += 2;
    }
    // No digits after the spaces, sign or prefix: "", "-" and "0x" are refused here, as the loop
    // below would pass them as 0.
    if (at == text.size()) return false;

    // Accumulated in 64 bits and checked at every digit, so no length of text can overflow it.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    std::uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = hex ? HexDigit(text[at]) : (text[at] >= u'0' && text[at] <= u'9' ? text[at] - u'0' : -1);
        if (digit < 0) return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return false;
    }

    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negated unsigned, since 2147483648 has no positive int32: "-2147483648" keeps the bits
    // 0x80000000, the lowest value. "$FFFFFFFF" becomes -1 and "-$FFFFFFFF" becomes 1.
    const std::uint32_t signedBits = negative ? 0u - bits : bits;
    value = static_cast<std::int32_t>(signedBits);
    return true;
}

std::int32_t StrToInt(std::u16string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) throw ConversionError(text);
    return value;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The pair 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra ++i steps
            // over the low half already used.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace Platform
