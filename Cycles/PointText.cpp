/*
 * Puts a chosen point into words: small lookups give the hand, the side, the unpadded code and the
 * meridian, and DescribeChart joins them into one line.
 */
#include "Cycles/PointText.h"

#include "Cycles/PillarText.h"
#include "Cycles/Tables.h"

namespace Cycles {

std::string_view HandName(const ActivePoint& point) { return point.ChartSide == 'L' ? "left hand" : "right hand"; }

std::string_view ViewName(const ActivePoint& point) {
    return point.ChartView == 'd' ? "back of the fingers" : "palm side";
}

std::string_view TrimmedCode(const ActivePoint& point) {
    auto code = point.pointCode.View();
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    return code;
}

std::string_view MeridianOfPoint(const ActivePoint& point) {
    // Five points a meridian, the rows in the meridians' order.
    const auto row = static_cast<std::size_t>(point.pointIndex / 5);
    // Index 40 gives row 8, letter f, Small Intestine; a row past the twelfth gives an empty name.
    return row < MeridianLetters.size() ? MeridianName(MeridianLetters[row]) : std::string_view{};
}

std::string DescribeChart(const ActivePoint& point) {
    std::string text(HandName(point));
    // The shift works only on an ASCII lower-case letter, so both names from HandName must begin
    // with one.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    text.append(", ").append(ViewName(point)).append(": point ").append(TrimmedCode(point));
    text.append(", ").append(MeridianOfPoint(point));
    return text;
}

}  // namespace Cycles
