#include "cli/ReadingGuideText.h"

#include "Wording/ReadingGuide.h"
#include "cli/Reports.h"

namespace ZentavoCli {
namespace {

// Greedy word wrap: no line longer than `width` unless one word is.
std::string Wrapped(const std::string& text, std::size_t width, const std::string& indent) {
    std::string out, line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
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
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::string GuideAsText(std::size_t width) {
    const auto guide = Wording::GuideToTheCodes();
    std::string out = guide.heading + ":\n" + Wrapped(guide.letters, width, "  ") + "\n";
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
