#pragma once
// The one point that is open at a moment, for a man or a woman, and the chart that shows it.

#include <optional>

#include "Cycles/Types.h"

namespace Cycles {

// Reads the day pair's stem and the hour triple's meridian letter and digit. A pillar set that
// no step produced (letters outside the tables) is refused with nullopt.
[[nodiscard]] std::optional<ActivePoint> SelectActivePoint(const PillarSet& pillars, Sex sex);

// The four charts in their order: left and right hand, back of the fingers; left and right, palm side.
[[nodiscard]] constexpr int ChartOf(char side, char view) { return (view == 'd' ? 0 : 2) + (side == 'L' ? 0 : 1); }
[[nodiscard]] constexpr int ChartOf(const ActivePoint& point) { return ChartOf(point.ChartSide, point.ChartView); }

}  // namespace Cycles
