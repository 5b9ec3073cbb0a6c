/*
 * Joins the practitioner's clock to the shared views and prints what they return. SourceOf and
 * ClockOf wrap the clock so that a view can ask for its offsets, MomentOnClockOf reads one moment
 * on it, and DayWheel draws an already computed day plan as SVG. The plan and search tables share
 * DatedRows, which adds a date column to the rows of cli/Reports.cpp.
 */
#include "cli/SolarReports.h"

#include <algorithm>
#include <vector>

#include "Cycles/ActivePointSelection.h"
#include "Views/Wheel.h"
#include "Wording/Place.h"
#include "Cycles/Planning.h"
#include "Cycles/PointText.h"
#include "Formats/Svg.h"
#include "cli/Reports.h"
#include "Wording/Wording.h"

namespace ZentavoCli {
namespace {

// One row per stretch under a date column: the date its clock time begins on. A stretch open
// before or after the days asked is given whole, and says so.
std::string DatedRows(const Views::StretchTable& table) {
    const auto& rows = table.rows;
    const auto& found = table.found;
    // The longest time plus two spaces sets the column for heading and rows alike; an 11-character
    // time asks for 13, which StretchTableHeading and StretchRow raise to their minimum of 14.
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.time.size() + 2);
    std::string out = PadTo(Wording::ColumnDate(), DateWidth) + StretchTableHeading(width);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows and stretches are parallel: the row at i holds the wording of the stretch at i, so
        // both must keep the same order and length.
        const auto& stretch = found.stretches[i];
        std::string row = rows[i].date + "  " + StretchRow(rows[i].time, stretch.pillars.hour.View(), stretch.man, stretch.woman, width);
        if (!rows[i].reach.empty()) {
            // StretchRow ends its line, so the newline is taken off to put the marks on the same
            // line, then added again.
            row.pop_back();
            row += Wording::RowMarks(rows[i].reach) + "\n";
        }
        out += row;
    }
    return out;
}

Cycles::ZoneSource SourceOf(PractitionerClock& clock) {
    // The function holds a reference to the clock, not a copy, so the clock must outlive the
    // source and any Views::Clock built from it.
    return {[&clock](std::int64_t from, std::int64_t to) { return clock.ZoneBetween(from, to); }, clock.Name()};
}

}  // namespace

Views::Clock ClockOf(PractitionerClock& clock) { return {SourceOf(clock), clock.Described(), clock.IsFixed()}; }

Views::MomentView MomentOnClockOf(const Moment& clockMoment, const Cycles::TimeSetting& setting, PractitionerClock& clock) {
    const Cycles::CivilMoment civil{{clockMoment.date.year, clockMoment.date.month, clockMoment.date.day},
                                    clockMoment.time.hour, clockMoment.time.minutes, 0};
    // The seconds are zero, so the division is exact, also before 1970, where truncation would
    // otherwise round towards zero.
    const std::int64_t clockMinute = Cycles::SecondsFromCivil(civil) / 60;
    // ZoneBetween takes UTC minutes, while only the clock's minute is known here; the margin on
    // both sides allows for the offset between them.
    const Cycles::ClockZone zone = clock.ZoneBetween(clockMinute - Cycles::ZoneMargin, clockMinute + Cycles::ZoneMargin);
    Views::MomentShown shown;
    shown.setting = setting;
    shown.sex = clockMoment.sex;
    return Views::MomentOnClock(Cycles::ReadMomentOnClock(civil, setting, zone, clock.Name()), civil, shown);
}

std::string DayPlanTable(const Views::StretchTable& plan) {
    std::string out = plan.heading + "\n";
    // A plan without stretches ends after its heading, with no pillar lines or empty table.
    if (plan.found.stretches.empty()) return out;
    for (const auto& line : plan.pillars) out += line + "\n";
    return out + "\n" + DatedRows(plan);
}

WheelResult DayWheel(const Date& date, const Views::StretchTable& plan, PractitionerClock& clock, const WheelOptions& options) {
    Views::WheelAsked asked;
    asked.date = {date.year, date.month, date.day};
    asked.method = options.method;
    asked.supplement = options.supplement;
    asked.sex = options.sex;
    // Without a time asked for, handOnClock stays unset.
    if (options.at) asked.handOnClock = Views::ClockTime{options.at->hour, options.at->minutes};
    asked.layout = options.layout;
    auto drawn = Views::WheelOfDay(plan, ClockOf(clock), asked);
    // A refusal leaves the SVG empty, so callers look at the problem before using the document.
    if (drawn.problem) return {{}, std::move(drawn.problem)};
    return {Formats::WriteSvg(drawn.picture, Wheel::LightPalette()), std::nullopt};
}

std::string FoundTable(const Views::StretchTable& found) {
    const std::string out = found.heading + "\n";
    // When the search has a not-found message, it replaces the table.
    if (!found.notFound.empty()) return out + found.notFound + "\n";
    return out + "\n" + DatedRows(found);
}

}  // namespace ZentavoCli
