#pragma once
// The one point that is open at a moment, for a man or a woman, and the chart that shows it.

#include <optional>

#include "Types.h"

namespace Cycles {

// Reads the day pair's stem and the hour triple's meridian letter and digit. A pillar set that
// no step produced (letters outside the tables) is refused with nullopt.
std::optional<ActivePoint> SelectActivePoint(const PillarSet& pillars, Sex sex);

}  // namespace Cycles
