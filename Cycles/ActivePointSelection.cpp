#include "ActivePointSelection.h"

#include "PillarText.h"
#include "Tables.h"

namespace Cycles {
namespace {

struct ChartChoice {
    ChartWindow window;
    // Hour meridians whose pointer comes in from the right on this chart.
    std::string_view pointerFromRight;
};

constexpr ChartChoice ChooseChart(char side, char view) {
    if (view == 'd') return side == 'L' ? ChartChoice{ChartWindow::Form2, "cb"} : ChartChoice{ChartWindow::Form3, "fg"};
    return side == 'L' ? ChartChoice{ChartWindow::Form4, "eh"} : ChartChoice{ChartWindow::Form5, "la"};
}

}  // namespace

std::optional<ActivePoint> SelectActivePoint(const PillarSet& pillars, Sex sex) {
    if (pillars.day.Size() != 2 || pillars.hour.Size() != 3) return std::nullopt;
    const char meridian = pillars.hour.View()[1];
    const int stem = LetterPosition(StemLetters, pillars.day.View()[0]);
    const int row = LetterPosition(MeridianLetters, meridian);
    const int digit = LetterPosition(PointDigits, pillars.hour.View()[2]);
    if (stem < 0 || row < 0 || digit < 0) return std::nullopt;

    ActivePoint point;
    const bool yinStem = stem <= 4;
    const bool yinMeridian = row <= 5;
    point.ChartView = yinMeridian ? 'u' : 'd';
    // Same polarity puts a man's point on the left hand and a woman's on the right.
    const bool samePolarity = yinStem == yinMeridian;
    const bool man = sex == Sex::Man;
    point.ChartSide = (samePolarity == man) ? 'L' : 'R';
    point.SideAndView.Append(point.ChartSide);
    point.SideAndView.Append(yinMeridian ? "up" : "do");

    point.pointIndex = 5 * row + digit;
    const auto index = static_cast<std::size_t>(point.pointIndex);
    point.pointCode = ShortText<3>(PointCodes.substr(3 * index, 3));
    point.x = point.ChartSide == 'L' ? LeftX[index] : RightX[index];
    point.y = point.ChartSide == 'L' ? LeftY[index] : RightY[index];

    const ChartChoice chart = ChooseChart(point.ChartSide, point.ChartView);
    point.window = chart.window;
    point.PointerFromRight = chart.pointerFromRight.find(meridian) != std::string_view::npos;

    point.pointLabel = ComposePointLabel(point.pointCode.View());
    point.meridianLabel = ComposeMeridianLabel(pillars.hour.View());
    return point;
}

}  // namespace Cycles
