/*
 * Turns open stretches into events and events into iCalendar text. CalendarEventsOf composes plain
 * text with raw line breaks; WriteCalendar escapes each text value and then folds the whole line.
 * That order matters, because escaping lengthens a line and folding must count the final bytes.
 * Stretches count in minutes and UtcStamp takes seconds, hence the factors of 60.
 */
#include "Cycles/Calendar.h"

#include "Cycles/PlaceEntry.h"
#include "Cycles/PointText.h"

namespace Cycles {
namespace {

// Counted in bytes, without the CRLF.
constexpr std::size_t LongestLine = 75;

std::string Place(const ActivePoint& point) { return std::string(HandName(point)) + ", " + std::string(ViewName(point)); }

}  // namespace

// Rearranges the fixed-width date and time texts by position, which relies on four-digit years.
// Offset 11 skips the ten characters of the date and the space after it.
std::string UtcStamp(std::int64_t utcSeconds) {
    const CivilMoment moment = CivilFromSeconds(utcSeconds);
    const std::string date(DateText(moment.date).View());
    const std::string time(SecondText(moment).View().substr(11));
    return date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + "T" + time.substr(0, 2) + time.substr(3, 2) +
           time.substr(6, 2) + "Z";
}

// Each input character is handled once, so the backslashes added here are not escaped again.
// Calling it twice on one value would double them.
std::string EscapeCalendarText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case ';': escaped += "\\;"; break;
            case ',': escaped += "\\,"; break;
            case '\n': escaped += "\\n"; break;
            // Dropped so that a CRLF pair becomes one escaped line break, not two.
            case '\r': break;
            default: escaped.push_back(c);
        }
    }
    return escaped;
}

// An ASCII line of 160 bytes is cut into 75, 74 and 11 bytes; the later two gain a leading space.
// An empty line still yields its CRLF.
std::string FoldCalendarLine(std::string_view line) {
    std::string folded;
    std::size_t room = LongestLine;
    while (line.size() > room) {
        // Never cut before a UTF-8 continuation byte: back up to the character's start, at most
        // three bytes; bytes that are no UTF-8 are cut where the room ends.
        std::size_t cut = room;
        while (cut > room - 3 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // Still on a continuation byte after three steps back, so this is no UTF-8 character and
        // the full room is used.
        if ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) cut = room;
        folded.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        room = LongestLine - 1;  // a continuation line starts with its space
    }
    return folded.append(line).append("\r\n");
}

std::vector<CalendarEvent> CalendarEventsOf(const std::vector<OpenStretch>& stretches, const TimeSetting& setting) {
    std::vector<CalendarEvent> events;
    events.reserve(stretches.size());
    for (const auto& stretch : stretches) {
        const std::string code(TrimmedCode(stretch.man));
        CalendarEvent event;
        // Built only from the man's point code and the start, so it does not depend on the time
        // setting or on when the export is made.
        event.uid = code + "-" + UtcStamp(stretch.utcFirst * 60) + "@zentavo.example";
        event.utcFirst = stretch.utcFirst;
        event.utcEnd = stretch.utcEnd;
        event.summary = code + " open: " + std::string(MeridianOfPoint(stretch.man));
        // Clock time needs no longitude; the other modes state the one they were calculated for.
        std::string followed = setting.mode == TimeMode::Clock
                                   ? std::string("clock time")
                                   : std::string(TimeModeName(setting.mode)) + " time at longitude " +
                                         LongitudeText(setting.longitude);
        // The line breaks stay raw here, because WriteCalendar escapes them. The cut note brings
        // its own leading break and is empty for a whole stretch.
        event.description = "Man: " + Place(stretch.man) + ". Woman: " + Place(stretch.woman) + ".\nPillars " +
                            std::string(stretch.pillars.year.View()) + " " + std::string(stretch.pillars.month.View()) +
                            " " + std::string(stretch.pillars.day.View()) + " " +
                            std::string(stretch.pillars.hour.View()) + ", by " + followed + "." + CalendarCutNote(stretch);
        events.push_back(std::move(event));
    }
    return events;
}

// Both notes can apply to one stretch, the start before the end.
std::string CalendarCutNote(const OpenStretch& stretch) {
    std::string note;
    if (stretch.cutAtStart) note += "\nCut at the tables' start: it was open before them.";
    if (stretch.cutAtEnd) note += "\nCut at the tables' end: it stays open after them.";
    return note;
}

std::string WriteCalendar(const std::vector<CalendarEvent>& events, std::int64_t stampUtcSeconds) {
    std::string out;
    // Every line goes through the folder, which also supplies its CRLF.
    const auto line = [&out](std::string_view text) { out += FoldCalendarLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Zentavo//Open points//EN");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    // One stamp serves all events, so equal arguments give identical output.
    const std::string stamp = UtcStamp(stampUtcSeconds);
    for (const auto& event : events) {
        line("BEGIN:VEVENT");
        line("UID:" + EscapeCalendarText(event.uid));
        line("DTSTAMP:" + stamp);
        line("DTSTART:" + UtcStamp(event.utcFirst * 60));
        // DTEND is exclusive in iCalendar, so the first minute after the stretch fits without
        // adjustment.
        line("DTEND:" + UtcStamp(event.utcEnd * 60));
        line("SUMMARY:" + EscapeCalendarText(event.summary));
        line("DESCRIPTION:" + EscapeCalendarText(event.description));
        // Keeps the event from marking its time as busy.
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace Cycles
