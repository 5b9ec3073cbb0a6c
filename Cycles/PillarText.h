#pragma once
// Pillars written for people: the letters followed by the names of the meridians they stand for.
// Everything here is constexpr, so the chart labels can be laid out once at compile time.

#include <array>
#include <string_view>

#include "Cycles/Tables.h"
#include "Cycles/Types.h"

namespace Cycles {

constexpr char LowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Name of the meridian a letter stands for, in either case; empty for any other character.
constexpr std::string_view MeridianName(char letter) {
    const int row = PositionIn(MeridianPositions, LowerCase(letter));
    return row < 0 ? std::string_view{} : MeridianNames[static_cast<std::size_t>(row)];
}

// Appends meridian names to `target`: mode 2 names both letters of `source` ("Liver,Small
// Intestine"), any other mode only the second. Only the first two characters of `source` count;
// a letter that names no meridian adds nothing (in mode 2, no comma either).
constexpr void ComposePillarText(PillarLine& target, std::string_view source, int mode) {
    const char first = source.size() > 0 ? source[0] : '\0';
    const char second = source.size() > 1 ? source[1] : '\0';
    if (mode == 2) {
        if (auto name = MeridianName(first); !name.empty()) {
            target.Append(name);
            target.Append(',');
        }
    }
    target.Append(MeridianName(second));
}

// "zentavo - F1 ": the chart's point label, the code kept with its padding.
constexpr ChartLabel ComposePointLabel(std::string_view pointCode) {
    ChartLabel label("zentavo - ");
    label.Append(pointCode.substr(0, 3));
    return label;
}

// "meridian - Small Intestine": the chart's meridian label, from the hour triple.
constexpr ChartLabel ComposeMeridianLabel(std::string_view hourTriple) {
    ChartLabel label("meridian - ");
    ComposePillarText(label, hourTriple, 1);
    return label;
}

// The four lines of the main window: year, month, day, time.
std::array<PillarLine, 4> ComposePillarLines(const PillarSet& pillars);

}  // namespace Cycles
