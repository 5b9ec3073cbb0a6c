// The longitude and UTC-offset readers on any bytes: a value in range or a refusal naming the
// field, never both, and a refused text leaves the value alone. An accepted longitude written
// back as the answers write it reads again to the same place, to the nearest 0.0001 degree. A
// refusal quotes the text as typed: well-formed UTF-8 with no character that steers the message,
// at most 32 characters between the quotes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Readers/Place.h"
#include "Wording/Place.h"
#include "Wording/Quoting.h"
#include "Wording/Wording.h"

namespace {

// The characters of a quoted text, or -1 if it is not well-formed UTF-8 or holds a character
// that steers the text around it.
long ShowableCharacters(std::string_view quoted) {
    long characters = 0;
    for (std::size_t at = 0; at < quoted.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(quoted[at]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || at + length > quoted.size()) return -1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(quoted[at + i]);
            if ((next & 0xC0) != 0x80) return -1;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < lowest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || Wording::SteersText(c)) return -1;
        at += length;
    }
    return characters;
}

void CheckQuoted(std::string_view text) {
    const std::string quoted = Wording::Quoted(text);
    const bool cut = quoted.size() >= 5 && quoted.compare(quoted.size() - 4, 4, "...'") == 0;
    const std::string_view inside = std::string_view(quoted).substr(1, quoted.size() - (cut ? 5 : 2));
    const long characters = ShowableCharacters(inside);
    if (quoted.front() != '\'' || quoted.back() != '\'' || characters < 0 || characters > 32) std::abort();
    // What is shown in full is the text itself when it holds nothing to hide.
    if (!cut && ShowableCharacters(text) >= 0 && inside != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto read = Readers::ReadLongitude(text)) {
        const double degrees = read.Value();
        if (!(std::fabs(degrees) <= Readers::LongestLongitude)) std::abort();
        const auto again = Readers::ReadLongitude(Wording::LongitudeText(degrees));
        if (!again) std::abort();
        if (!(std::fabs(again.Value() - degrees) <= 0.00005 + 1e-12)) std::abort();
    } else if (Wording::Describe(read.Refusal()).rfind("longitude '", 0) != 0) {
        std::abort();
    }

    CheckQuoted(text);

    if (const auto read = Readers::ReadUtcOffset(text)) {
        const std::int32_t minutes = read.Value();
        if (minutes < Readers::LowestUtcOffset || minutes > Readers::HighestUtcOffset) std::abort();
        const auto again = Readers::ReadUtcOffset(Wording::UtcOffsetText(minutes).View());
        if (!again || again.Value() != minutes) std::abort();
    } else if (Wording::Describe(read.Refusal()).rfind("UTC offset '", 0) != 0) {
        std::abort();
    }
    return 0;
}
