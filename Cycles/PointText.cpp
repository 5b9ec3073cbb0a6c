#include "Cycles/PointText.h"

#include "Cycles/Tables.h"

namespace Cycles {

std::string_view TrimmedCode(const ActivePoint& point) {
    auto code = point.pointCode.View();
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    return code;
}

std::string_view MeridianOfPoint(const ActivePoint& point) {
    // Five points a meridian, the rows in the meridians' order.
    const auto row = static_cast<std::size_t>(point.pointIndex / 5);
    return row < MeridianLetters.size() ? MeridianName(MeridianLetters[row]) : std::string_view{};
}

}  // namespace Cycles
