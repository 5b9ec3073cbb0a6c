#include "cli/Reports.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Cycles/CivilTime.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Wording/Wording.h"
#include "Wording/Names.h"

namespace ZentavoCli {
namespace {

void AppendLine(std::string& out, std::string_view line) {
    out.append(line);
    out.push_back('\n');
}

constexpr std::size_t TimeWidth = 14, HourWidth = 6, MeridianWidth = 18, ManWidth = 24;


std::string ShortPlace(const Cycles::ActivePoint& point) {
    return PadTo(std::string(Cycles::TrimmedCode(point)), 5) + Wording::TablePlace(point);
}

}  // namespace

std::string PadTo(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

Views::MomentView DesignedMoment(const Moment& moment) {
    const Cycles::CivilMoment asEntered{{moment.date.year, moment.date.month, moment.date.day}, moment.time.hour, moment.time.minutes, 0};
    const auto calculated = Cycles::PillarsOf(asEntered.date.year, asEntered.date.month, asEntered.date.day, asEntered.hour, asEntered.minute);
    if (!calculated) {
        Views::MomentView refused;
        refused.problem = calculated.Refusal();
        return refused;
    }
    return Views::MomentOf(calculated.Value(), asEntered, moment.sex);
}

std::string MomentText(const Views::MomentView& view, PractitionerClock& clock, const Views::MethodsShown* methods) {
    // The reports take moments that were read and checked, each with its point.
    if (!view.point) throw std::logic_error("no point for a computed moment");
    std::string out;
    if (view.BySun()) AppendLine(out, view.SolarLine(clock.IsFixed(), clock.Described()));
    for (const auto& line : view.Lines()) AppendLine(out, line);
    AppendLine(out, view.point->ChartLine());
    AppendLine(out, view.point->Label());
    AppendLine(out, view.point->MeridianLabel());
    if (const auto note = view.Note(); !note.empty()) AppendLine(out, Wording::NoteLine(note));
    if (const auto next = view.Next(); !next.empty()) AppendLine(out, Wording::NextLine(next));
    if (methods)
        for (const auto& method : methods->answers) AppendLine(out, method.line);
    return out;
}

std::string StretchTableHeading(std::size_t timeWidth) {
    return PadTo(Wording::ColumnTime(), std::max(timeWidth, TimeWidth)) + PadTo(Wording::ColumnHour(), HourWidth) +
           PadTo(Wording::ColumnMeridian(), MeridianWidth) + PadTo(Wording::ColumnMan(), ManWidth) + Wording::ColumnWoman() + "\n";
}

std::string StretchRow(std::string_view time, std::string_view hourTriple, const Cycles::ActivePoint& man,
                       const Cycles::ActivePoint& woman, std::size_t timeWidth) {
    return PadTo(std::string(time), std::max(timeWidth, TimeWidth)) + PadTo(std::string(hourTriple.substr(0, 2)), HourWidth) +
           PadTo(Wording::MeridianName(hourTriple[1]), MeridianWidth) + PadTo(ShortPlace(man), ManWidth) +
           ShortPlace(woman) + "\n";
}

}  // namespace ZentavoCli
