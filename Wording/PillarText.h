#pragma once
// Pillars written for people: the letters followed by the names of the meridians they stand for,
// the four lines of the main window, and the chart's two labels.

#include <array>
#include <string>
#include <string_view>

#include "Cycles/Types.h"

namespace Wording {

// Appends meridian names to `target`: mode 2 names both letters of `source` ("Liver,Small
// Intestine"), any other mode only the second. Only the first two characters of `source` count;
// a letter that names no meridian adds nothing (in mode 2, no comma either).
void ComposePillarText(std::string& target, std::string_view source, int mode);

// The four lines of the main window: year, month, day, time ("Hf-year- Kidney,Small Intestine").
std::array<std::string, 4> ComposePillarLines(const Cycles::PillarSet& pillars);

// "zentavo - F1 ": the chart's point label, the code kept with its padding.
std::string PointLabel(const Cycles::ActivePoint& point);
// "meridian - Small Intestine": the chart's meridian label, the meridian of the point's row.
std::string MeridianLabel(const Cycles::ActivePoint& point);

}  // namespace Wording
