#include "cli/Reports.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "Cycles/CivilTime.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Wording/Wording.h"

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

std::string DescribeMoment(const Moment& moment) {
    const auto calculated =
        Cycles::PillarsOf(moment.date.year, moment.date.month, moment.date.day, moment.time.hour, moment.time.minutes);
    // The reports take moments that were read and checked; a refusal here is a caller's mistake.
    if (!calculated) throw std::invalid_argument(Wording::Describe(calculated.Refusal()));
    const Cycles::PillarSet& pillars = calculated.Value();
    const auto point = Cycles::SelectActivePoint(pillars, moment.sex);
    if (!point) throw std::logic_error("no point for a computed moment");

    std::string out;
    for (const auto& line : Wording::ComposePillarLines(pillars)) AppendLine(out, line);
    AppendLine(out, Wording::ChartLine(*point));
    AppendLine(out, Wording::PointLabel(*point));
    AppendLine(out, Wording::MeridianLabel(*point));
    return out;
}

std::string StretchTableHeading(std::size_t timeWidth) {
    return PadTo(Wording::ColumnTime(), std::max(timeWidth, TimeWidth)) + PadTo(Wording::ColumnHour(), HourWidth) +
           PadTo(Wording::ColumnMeridian(), MeridianWidth) + PadTo(Wording::ColumnMan(), ManWidth) + Wording::ColumnWoman() + "\n";
}

std::string StretchRow(std::string_view time, std::string_view hourTriple, const Cycles::ActivePoint& man,
                       const Cycles::ActivePoint& woman, std::size_t timeWidth) {
    return PadTo(std::string(time), std::max(timeWidth, TimeWidth)) + PadTo(std::string(hourTriple.substr(0, 2)), HourWidth) +
           PadTo(std::string(Cycles::MeridianName(hourTriple[1])), MeridianWidth) + PadTo(ShortPlace(man), ManWidth) +
           ShortPlace(woman) + "\n";
}

}  // namespace ZentavoCli
