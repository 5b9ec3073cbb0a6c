#pragma once
// The one point that is open at a moment, for a man or a woman, and the chart that shows it.

#include <optional>

#include "Cycles/Types.h"

namespace Cycles {

// Reads the day pair's stem and the hour triple's meridian letter and digit. A pillar set that
// no step produced (letters outside the tables) is refused with nullopt.
[[nodiscard]] std::optional<ActivePoint> SelectActivePoint(const PillarSet& pillars, Sex sex);

// The window that shows a point's chart: left or right hand, back of the fingers or palm side.
[[nodiscard]] constexpr ChartWindow ChartWindowOf(char side, char view) {
    if (view == 'd') return side == 'L' ? ChartWindow::Form2 : ChartWindow::Form3;
    return side == 'L' ? ChartWindow::Form4 : ChartWindow::Form5;
}
[[nodiscard]] constexpr ChartWindow ChartWindowOf(const ActivePoint& point) {
    return ChartWindowOf(point.ChartSide, point.ChartView);
}

}  // namespace Cycles
