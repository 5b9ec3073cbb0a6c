#include "cli/ReadingGuideText.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "Wording/ReadingGuide.h"
#include "cli/Reports.h"

namespace ZentavoCli {
namespace {

// One character of UTF-8 text at `at`: its bytes and its code point.
struct Character {
    std::string_view bytes;
    char32_t code;
};
Character CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t size = std::min<std::size_t>(byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4, text.size() - at);
    char32_t code = size == 1 ? byte : byte & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) code = code << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return {text.substr(at, size), code};
}

// Chinese and Japanese write no spaces between words: a line may break beside any wide character,
// but not before a closing mark (，。） and the like, or a narrow one) nor after an opening one.
bool Wide(const Character& c) { return DisplayWidth(c.bytes) == 2; }
bool Closing(const Character& c) {
    static constexpr std::u32string_view marks = U"\u3001\u3002\uff0c\uff0e\uff1a\uff1b\uff01\uff1f\uff09\u300d\u300f\u201d\u2019\u300b\u3009\u3011.,;:!?)";
    return marks.find(c.code) != std::u32string_view::npos;
}
bool Opening(const Character& c) {
    static constexpr std::u32string_view marks = U"\uff08\u300c\u300e\u201c\u2018\u300a\u3008\u3010(";
    return marks.find(c.code) != std::u32string_view::npos;
}
bool BreaksBetween(const Character& before, const Character& after) {
    return (Wide(before) || Wide(after)) && !Opening(before) && !Closing(after);
}

// Greedy wrap by the columns a text fills: no line wider than `width` unless one word is. A line
// breaks at a space, which it drops, or beside a wide character.
std::string Wrapped(const std::string& text, std::size_t width, const std::string& indent) {
    // The words, each with what goes before it on the line it does not begin: a space or nothing.
    std::vector<std::pair<std::string, std::string>> words;
    std::string word, glue;
    Character last{};
    for (std::size_t at = 0; at < text.size();) {
        const Character c = CharacterAt(text, at);
        at += c.bytes.size();
        if (c.code == U' ') {
            if (!word.empty()) words.emplace_back(std::exchange(word, {}), std::exchange(glue, " "));
            else glue = " ";
            last = {};
            continue;
        }
        if (!word.empty() && BreaksBetween(last, c)) words.emplace_back(std::exchange(word, {}), std::exchange(glue, ""));
        word += c.bytes;
        last = c;
    }
    if (!word.empty()) words.emplace_back(word, glue);
    std::string out, line;
    for (const auto& [next, before] : words) {
        if (!line.empty() && DisplayWidth(indent) + DisplayWidth(line) + DisplayWidth(before) + DisplayWidth(next) > width) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : before) + next;
    }
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

// Roff reads a backslash as an escape, a dash as a hyphen and a line starting with a dot or an
// apostrophe as a request.
std::string RoffText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // Only the first character is tested, so the text must be a single line that the caller puts
    // at the start of a roff line. The inserted \& prints nothing but keeps the dot or apostrophe
    // from being the first character.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::string GuideAsText(std::size_t width) {
    const auto guide = Wording::GuideToTheCodes();
    std::string out = guide.headingLine + "\n" + Wrapped(guide.letters, width, "  ") + "\n";
    constexpr std::size_t columns = 4, cell = 22;
    for (std::size_t row = 0; row < guide.meanings.size() / columns; ++row) {
        std::string line = "    ";
        for (std::size_t column = 0; column < columns; ++column) {
            const auto& meaning = guide.meanings[column * (guide.meanings.size() / columns) + row];
            const std::string entry = std::string(1, meaning.letter) + " " + std::string(meaning.meridian);
            // Padded by the columns it fills, so that a name with accents keeps the table straight.
            line += column + 1 < columns ? PadTo(entry, cell) : entry;
        }
        out += line + "\n";
    }
    for (const auto& paragraph : guide.paragraphs) out += "\n" + Wrapped(paragraph, width, "  ");
    return out;
}

std::string GuideAsRoff() {
    const auto guide = Wording::GuideToTheCodes();
    // The letters as a list of tagged lines with no space between them.
    std::string out = ".SH " + guide.manualHeading + "\n" + RoffText(guide.letters) + "\n.PP\n.PD 0\n";
    for (const auto& meaning : guide.meanings)
        out += ".TP 4\n.B " + std::string(1, meaning.letter) + "\n" + RoffText(std::string(meaning.meridian)) + "\n";
    out += ".PD\n";
    for (const auto& paragraph : guide.paragraphs) out += ".PP\n" + RoffText(paragraph) + "\n";
    return out;
}

std::string GuideAsMarkdown() {
    const auto guide = Wording::GuideToTheCodes();
    const std::string columns = "| " + guide.letterColumn + " | " + guide.meridianColumn + " ";
    std::string out = guide.letters + "\n\n" + columns + columns + "|\n|---|---|---|---|\n";
    const std::size_t half = guide.meanings.size() / 2;
    for (std::size_t row = 0; row < half; ++row) {
        const auto& left = guide.meanings[row];
        const auto& right = guide.meanings[half + row];
        out += "| " + std::string(1, left.letter) + " | " + std::string(left.meridian) + " | " +
               std::string(1, right.letter) + " | " + std::string(right.meridian) + " |\n";
    }
    for (const auto& paragraph : guide.paragraphs) out += "\n" + paragraph + "\n";
    return out;
}

}  // namespace ZentavoCli
