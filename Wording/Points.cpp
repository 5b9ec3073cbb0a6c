#include "Wording/Points.h"

#include "Cycles/PointText.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"

namespace Wording {

std::string HandName(char chartSide) { return Say(chartSide == 'L' ? Message::LeftHand : Message::RightHand); }
std::string HandName(const Cycles::ActivePoint& point) { return HandName(point.ChartSide); }

std::string ViewName(const Cycles::ActivePoint& point) {
    return Say(point.ChartView == 'd' ? Message::BackOfTheFingers : Message::PalmSide);
}

std::string ChartPlace(const Cycles::ActivePoint& point) { return Say(Message::ChartPlace, {HandName(point), ViewName(point)}); }

std::string TablePlace(const Cycles::ActivePoint& point) {
    return Say(point.ChartView == 'd' ? Message::TableBack : Message::TablePalm, {HandName(point)});
}

std::string SpokenPlace(const Cycles::ActivePoint& point) {
    return Say(point.ChartView == 'd' ? Message::SpokenBack : Message::SpokenPalm, {HandName(point)});
}

namespace {

// The capital of a small letter's code point, or the code point itself.
char32_t Capital(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ, but ÷
    if (c == 0xFF) return 0x178;                               // ÿ
    // Latin Extended-A pairs each capital with its small letter: capitals even up to U+0137 and
    // from U+014A to U+0177, odd from U+0139 to U+0148 and from U+0179 to U+017E.
    const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131) return c;  // dotless i: its capital is I, which would not read back
    if ((evenCapitals && c % 2 == 1) || (oddCapitals && c % 2 == 0)) return c - 1;
    return c;
}

// The UTF-8 sequence at `at` as a code point, `size` its bytes; a stray byte stands for itself.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& size) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0xC0 && byte < 0xE0 && at + 1 < text.size()) {
        size = 2;
        return (char32_t{byte} & 0x1F) << 6 | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
    }
    size = 1;
    return byte;
}

void AppendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The first code point of `text` from `at` in capitals, and how many bytes it took.
std::size_t CapitalAt(std::string_view text, std::size_t at, std::string& out) {
    std::size_t size = 1;
    const char32_t c = CodePointAt(text, at, size);
    if (size == 1 && c >= 0x80) out += text[at];  // a byte of a longer sequence, kept as it is
    else AppendCodePoint(out, Capital(c));
    return size;
}

}  // namespace

std::string Capitalised(std::string text) {
    if (text.empty()) return text;
    std::string out;
    const std::size_t first = CapitalAt(text, 0, out);
    return out + text.substr(first);
}

std::string UpperCased(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) at += CapitalAt(text, at, out);
    return out;
}

std::string AsSentence(const std::string& text) { return Say(Message::Sentence, {Capitalised(text)}); }

std::string DescribeChart(const Cycles::ActivePoint& point) {
    return Say(Message::ChartDescription,
               {Capitalised(HandName(point)), ViewName(point), Cycles::TrimmedCode(point), MeridianOfPoint(point)});
}

}  // namespace Wording
