/*
 * Trims a view of the point's own buffer, which must outlive the result.
 */
#include "Cycles/PointText.h"

#include "Cycles/Tables.h"

namespace Cycles {

std::string_view TrimmedCode(const ActivePoint& point) {
    auto code = point.pointCode.View();
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    return code;
}

}  // namespace Cycles
