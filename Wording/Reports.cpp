/*
 * Puts the calculation's answers into single report lines and table headings. Each function
 * formats its values as text and hands them to Say with the message that holds the wording.
 * Nothing is stored between calls, so they can be made in any order.
 */
#include "Wording/Reports.h"

#include "Cycles/PointText.h"
#include "Wording/Messages.h"
#include "Wording/Place.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"

namespace Wording {

// clockNamed follows the offset directly and must bring its own comma or space, as
// ClockNamedAfterOffset returns it. The solar moment is written to the second, the clock to the
// minute.
std::string SolarMomentLine(const Cycles::CivilMoment& solar, const Cycles::TimeSetting& setting, const Cycles::CivilMoment& clock,
                            std::int32_t offsetMinutes, std::string_view clockNamed) {
    return Say(Message::SolarMomentLine, {Cycles::SecondText(solar).View(), SettingText(setting), Cycles::MinuteText(clock).View(),
                                          UtcOffsetText(offsetMinutes).View(), clockNamed});
}

// With a fixed offset, described is ignored.
std::string ClockNamedAfterOffset(bool fixed, std::string_view described) {
    return fixed ? Say(Message::ClockFixedOffset) : Say(Message::ClockNamedAfterOffset, {described});
}

std::string ChartLine(const Cycles::ActivePoint& point) {
    // The pointer's side picks between two whole messages, which take the same four arguments in
    // the same order.
    return Say(point.PointerFromRight ? Message::ChartLinePointerRight : Message::ChartLinePointerLeft,
               {ChartPlace(point), Cycles::TrimmedCode(point), std::to_string(point.x), std::to_string(point.y)});
}

std::string NoteLine(const std::string& note) { return Say(Message::NoteLine, {note}); }
std::string NextLine(const std::string& next) { return Say(Message::NextLine, {next}); }

std::string ColumnDate() { return Say(Message::ColumnDate); }
std::string ColumnTime() { return Say(Message::ColumnTime); }
std::string ColumnHour() { return Say(Message::ColumnHour); }
std::string ColumnMeridian() { return Say(Message::ColumnMeridian); }
std::string ColumnMan() { return Say(Message::ColumnMan); }
std::string ColumnWoman() { return Say(Message::ColumnWoman); }
std::string ColumnDay() { return Say(Message::ColumnDay); }
std::string ColumnPoints() { return Say(Message::ColumnPoints); }
std::string ColumnRoleOf(std::string_view code) { return Say(Message::ColumnRoleOf, {code}); }

// Empty marks are not tested for, so the message's own text around them comes back even then.
std::string RowMarks(const std::string& marks) { return Say(Message::RowMarks, {marks}); }

}  // namespace Wording
