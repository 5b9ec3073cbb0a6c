#include "Cycles/PillarText.h"

namespace Cycles {
namespace {

constexpr std::size_t LongestName() {
    std::size_t longest = 0;
    for (auto name : MeridianNames) longest = name.size() > longest ? name.size() : longest;
    return longest;
}

// The longest line is a pair, the longest separator, two names and a comma; it must fit.
static_assert(2 + 7 + 2 * LongestName() + 1 <= 48, "a pillar line would not fit its text");

PillarLine Line(std::string_view letters, std::string_view separator, std::string_view pillar) {
    PillarLine line(letters);
    line.Append(separator);
    ComposePillarText(line, pillar, 2);
    return line;
}

}  // namespace

std::array<PillarLine, 4> ComposePillarLines(const PillarSet& pillars) {
    // The separators are not alike: "-year- " and "-day- " end in a space, the others do not.
    return {
        Line(pillars.year.View(), "-year- ", pillars.year.View()),
        Line(pillars.month.View(), "-month-", pillars.month.View()),
        Line(pillars.day.View(), "-day- ", pillars.day.View()),
        Line(pillars.hour.View().substr(0, 2), "-time-", pillars.hour.View()),
    };
}

}  // namespace Cycles
