#pragma once
// Pillars written for people: the letters followed by the names of the meridians they stand for.

#include <array>
#include <string_view>

#include "Types.h"

namespace Cycles {

// Position of a character in one of the letter strings, compared exactly; -1 when absent.
int LetterPosition(std::string_view letters, char c);

// Name of the meridian a letter stands for, in either case; empty for any other character.
std::string_view MeridianName(char letter);

// Appends meridian names to `target`: mode 2 names both letters of `source` ("Liver,Small
// Intestine"), any other mode only the second. Only the first two characters of `source` count;
// a letter that names no meridian adds nothing (in mode 2, no comma either).
void ComposePillarText(PillarLine& target, std::string_view source, int mode);

// The four lines of the main window: year, month, day, time.
std::array<PillarLine, 4> ComposePillarLines(const PillarSet& pillars);

// "zentavo - F1 ": the chart's point label, the code kept with its padding.
ChartLabel ComposePointLabel(std::string_view pointCode);
// "meridian - Small Intestine": the chart's meridian label, from the hour triple.
ChartLabel ComposeMeridianLabel(std::string_view hourTriple);

}  // namespace Cycles
