#include "Wording/Quoting.h"

namespace Wording {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point, or 0
// when its first byte begins none (a stray continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF, or a sequence cut short).
std::size_t DecodeOne(std::string_view text, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length;
    char32_t lowest;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1F, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0F, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07, lowest = 0x10000;
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string Quoted(std::string_view text) {
    constexpr std::size_t longest = 32;
    std::string out = "'";
    std::size_t characters = 0;
    while (!text.empty() && characters < longest) {
        char32_t c = 0;
        const std::size_t length = DecodeOne(text, c);
        if (length == 0 || SteersText(c)) out.push_back('?');
        else out.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    if (!text.empty()) out += "...";
    return out + "'";
}

}  // namespace Wording
