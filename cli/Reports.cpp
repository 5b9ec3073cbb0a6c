#include "cli/Reports.h"

#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "Cycles/PillarText.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"

namespace ZentavoCli {
namespace {

void AppendLine(std::string& out, std::string_view line) {
    out.append(line);
    out.push_back('\n');
}

std::string PadTo(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string ShortPlace(const Cycles::ActivePoint& point) {
    return PadTo(std::string(TrimmedCode(point)), 5) + std::string(HandName(point)) + ", " +
           (point.ChartView == 'd' ? "back" : "palm");
}

// The reports take moments that were read and checked; a refusal here is a caller's mistake.
void Require(std::optional<Cycles::Refusal> refusal) {
    if (refusal) throw std::invalid_argument(Cycles::DescribeRefusal(*refusal));
}

}  // namespace

std::string DescribeMoment(const Moment& moment) {
    const auto [pillars, refusal] =
        Cycles::PillarsOf(moment.date.year, moment.date.month, moment.date.day, moment.time.hour, moment.time.minutes);
    Require(refusal);
    const auto point = Cycles::SelectActivePoint(pillars, moment.sex);
    if (!point) throw std::logic_error("no point for a computed moment");

    std::string out;
    for (const auto& line : Cycles::ComposePillarLines(pillars)) AppendLine(out, line.View());
    out += std::string(HandName(*point)) + ", " + std::string(ViewName(*point)) + ": " + std::string(TrimmedCode(*point)) +
           " at " + std::to_string(point->x) + "," + std::to_string(point->y) + ", pointer from the " +
           (point->PointerFromRight ? "right" : "left") + "\n";
    AppendLine(out, point->pointLabel.View());
    AppendLine(out, point->meridianLabel.View());
    return out;
}

std::string DaySchedule(const Date& date) {
    Cycles::CalculationState state;
    Require(Cycles::RunDateStep(state, date.year, date.month, date.day));
    const auto lines = Cycles::ComposePillarLines(state.pillars);

    std::string out;
    char heading[16];
    std::snprintf(heading, sizeof heading, "%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
    AppendLine(out, heading);
    for (std::size_t i = 0; i < 3; ++i) AppendLine(out, lines[i].View());
    out.push_back('\n');

    const std::size_t timeWidth = 14, hourWidth = 6, meridianWidth = 18, manWidth = 24;
    AppendLine(out, PadTo("time", timeWidth) + PadTo("hour", hourWidth) + PadTo("meridian", meridianWidth) +
                        PadTo("man", manWidth) + "woman");
    for (const auto& stretch : Cycles::DayStretches) {
        Require(Cycles::RunTimeStep(state, stretch.first / 60, stretch.first % 60));
        const auto man = Cycles::SelectActivePoint(state.pillars, Cycles::Sex::Man);
        const auto woman = Cycles::SelectActivePoint(state.pillars, Cycles::Sex::Woman);
        if (!man || !woman) throw std::logic_error("no point for a computed moment");
        const auto hour = state.pillars.hour.View();
        AppendLine(out, PadTo(std::string(Cycles::ClockText(stretch.first).View()) + "-" +
                                      std::string(Cycles::ClockText(stretch.last).View()),
                                  timeWidth) +
                            PadTo(std::string(hour.substr(0, 2)), hourWidth) +
                            PadTo(std::string(Cycles::MeridianName(hour[1])), meridianWidth) +
                            PadTo(ShortPlace(*man), manWidth) + ShortPlace(*woman));
    }
    return out;
}

}  // namespace ZentavoCli
