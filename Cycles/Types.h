#pragma once
// The values that travel between the calculation and its front ends.

#include <cstdint>

#include "Cycles/ShortText.h"

namespace Cycles {

// Stem letter (upper case) then meridian letter (lower case), as stored in the pair tables.
using CyclePair = ShortText<2>;
// Stem letter, meridian letter and point digit '1'..'5', as stored in the hour table.
using HourTriple = ShortText<3>;

// The four pillars of one moment, copied out of the tables exactly as stored.
struct PillarSet {
    CyclePair year;
    CyclePair month;
    CyclePair day;
    HourTriple hour;

    friend bool operator==(const PillarSet&, const PillarSet&) = default;
};

enum class Sex : std::uint8_t { Woman = 0, Man = 1 };

// The chart is told by side and view alone: the hand, and the back of the fingers or the palm side.
struct ActivePoint {
    char ChartSide = 'L';           // 'L' left hand, 'R' right hand
    char ChartView = 'u';           // 'u' palm side (yin rows), 'd' back of the fingers (yang rows)
    std::int32_t pointIndex = 0;    // row * 5 + point number - 1
    ShortText<3> pointCode;         // as in the code table, padded to three characters
    std::int32_t x = 0;             // position in the 490 x 418 picture area
    std::int32_t y = 0;
    bool PointerFromRight = false;  // the pointer line comes in from the right of the point

    friend bool operator==(const ActivePoint&, const ActivePoint&) = default;
};

}  // namespace Cycles
