#include "Cycles/ActivePointSelection.h"

#include "Cycles/Tables.h"

namespace Cycles {
namespace {

// Hour meridians whose pointer comes in from the right, for each chart in its order (ChartOf).
constexpr std::array<std::string_view, 4> PointerFromRightLetters = {"cb", "fg", "eh", "la"};

// The point for a day stem of the given polarity, an hour meridian row and a point digit
// position. The choice depends on nothing else, so every answer is laid out at compile time.
constexpr ActivePoint Select(bool yinStem, int row, int digit, Sex sex) {
    ActivePoint point;
    const bool yinMeridian = row <= 5;
    point.ChartView = yinMeridian ? 'u' : 'd';
    // Same polarity puts a man's point on the left hand and a woman's on the right.
    const bool samePolarity = yinStem == yinMeridian;
    point.ChartSide = (samePolarity == (sex == Sex::Man)) ? 'L' : 'R';

    point.pointIndex = 5 * row + digit;
    const auto index = static_cast<std::size_t>(point.pointIndex);
    point.pointCode = ShortText<3>(PointCodes.substr(3 * index, 3));
    point.x = point.ChartSide == 'L' ? LeftX[index] : RightX[index];
    point.y = point.ChartSide == 'L' ? LeftY[index] : RightY[index];

    const char meridian = MeridianLetters[static_cast<std::size_t>(row)];
    const auto chart = static_cast<std::size_t>(ChartOf(point));
    point.PointerFromRight = PointerFromRightLetters[chart].find(meridian) != std::string_view::npos;
    return point;
}

using PointTable = std::array<ActivePoint, 2 * 2 * 60>;

constexpr std::size_t Slot(bool yinStem, Sex sex, int pointIndex) {
    return (yinStem ? 120u : 0u) + (sex == Sex::Man ? 60u : 0u) + static_cast<std::size_t>(pointIndex);
}

constexpr PointTable EveryPoint = [] {
    PointTable table;
    for (bool yinStem : {false, true})
        for (Sex sex : {Sex::Woman, Sex::Man})
            for (int row = 0; row < 12; ++row)
                for (int digit = 0; digit < 5; ++digit)
                    table[Slot(yinStem, sex, 5 * row + digit)] = Select(yinStem, row, digit, sex);
    return table;
}();

}  // namespace

std::optional<ActivePoint> SelectActivePoint(const PillarSet& pillars, Sex sex) {
    if (pillars.day.Size() != 2 || pillars.hour.Size() != 3) return std::nullopt;
    const int stem = PositionIn(StemPositions, pillars.day.View()[0]);
    const int row = PositionIn(MeridianPositions, pillars.hour.View()[1]);
    const int digit = PositionIn(PointDigitPositions, pillars.hour.View()[2]);
    if (stem < 0 || row < 0 || digit < 0) return std::nullopt;
    // Stems 0..4 are yin.
    return EveryPoint[Slot(stem <= 4, sex, 5 * row + digit)];
}

}  // namespace Cycles
