/*
 * Writes a pillar's letters out as meridian names and puts them into the labelled lines for year,
 * month, day and time. ComposePillarLines hands each pillar to Line, which has ComposePillarText
 * build the names and Say place them beside the letters.
 */
#include "Wording/PillarText.h"

#include "Cycles/PointText.h"
#include "Cycles/Tables.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"

namespace Wording {
namespace {

std::string Line(Message line, std::string_view letters, std::string_view pillar) {
    std::string names;
    ComposePillarText(names, pillar, 2);
    return Say(line, {letters, names});
}

}  // namespace

// Appends to `target` without clearing it. Mode 2 names both letters, other modes the second
// alone; an unknown first letter adds no comma either.
void ComposePillarText(std::string& target, std::string_view source, int mode) {
    const char first = source.size() > 0 ? source[0] : '\0';
    const char second = source.size() > 1 ? source[1] : '\0';
    if (mode == 2) {
        if (auto name = MeridianName(first); !name.empty()) {
            target.append(name);
            target.push_back(',');
        }
    }
    target.append(MeridianName(second));
}

// The hour's letters are cut to two, the number ComposePillarText reads.
std::array<std::string, 4> ComposePillarLines(const Cycles::PillarSet& pillars) {
    return {
        Line(Message::YearLine, pillars.year.View(), pillars.year.View()),
        Line(Message::MonthLine, pillars.month.View(), pillars.month.View()),
        Line(Message::DayLine, pillars.day.View(), pillars.day.View()),
        Line(Message::TimeLine, pillars.hour.View().substr(0, 2), pillars.hour.View()),
    };
}

std::string PointLabel(const Cycles::ActivePoint& point) { return Say(Message::PointLabel, {point.pointCode.View()}); }

std::string MeridianLabel(const Cycles::ActivePoint& point) {
    return Say(Message::MeridianLabel, {MeridianOfPoint(point)});
}

}  // namespace Wording
