#include "PillarText.h"

#include "Tables.h"

namespace Cycles {
namespace {

constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::size_t LongestName() {
    std::size_t longest = 0;
    for (auto name : MeridianNames) longest = name.size() > longest ? name.size() : longest;
    return longest;
}

// The longest line is a pair, the longest separator, two names and a comma; it must fit.
static_assert(2 + 7 + 2 * LongestName() + 1 <= 48, "a pillar line would not fit its text");

PillarLine Line(std::string_view letters, std::string_view separator, std::string_view pillar) {
    PillarLine line(letters);
    line.Append(separator);
    ComposePillarText(line, pillar, 2);
    return line;
}

}  // namespace

int LetterPosition(std::string_view letters, char c) {
    const auto at = letters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string_view MeridianName(char letter) {
    // The terminating zero of a short source must not match the end of the letter string.
    if (letter == '\0') return {};
    const int row = LetterPosition(MeridianLetters, Lower(letter));
    return row < 0 ? std::string_view{} : MeridianNames[static_cast<std::size_t>(row)];
}

void ComposePillarText(PillarLine& target, std::string_view source, int mode) {
    const char first = source.size() > 0 ? Lower(source[0]) : '\0';
    const char second = source.size() > 1 ? Lower(source[1]) : '\0';
    if (mode == 2) {
        if (auto name = MeridianName(first); !name.empty()) {
            target.Append(name);
            target.Append(',');
        }
    }
    target.Append(MeridianName(second));
}

std::array<PillarLine, 4> ComposePillarLines(const PillarSet& pillars) {
    // The separators are not alike: "-year- " and "-day- " end in a space, the others do not.
    return {
        Line(pillars.year.View(), "-year- ", pillars.year.View()),
        Line(pillars.month.View(), "-month-", pillars.month.View()),
        Line(pillars.day.View(), "-day- ", pillars.day.View()),
        Line(pillars.hour.View().substr(0, 2), "-time-", pillars.hour.View()),
    };
}

ChartLabel ComposePointLabel(std::string_view pointCode) {
    ChartLabel label("zentavo - ");
    label.Append(pointCode.substr(0, 3));
    return label;
}

ChartLabel ComposeMeridianLabel(std::string_view hourTriple) {
    ChartLabel label("meridian - ");
    ComposePillarText(label, hourTriple, 1);
    return label;
}

}  // namespace Cycles
