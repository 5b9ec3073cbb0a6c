/*
 * Builds the calendar's text in memory, line by line. WriteCalendar escapes each event's own
 * texts, joins them to their property names and passes every line through FoldCalendarLine, which
 * also ends it. Escaping has to come before folding, or the fold's own line breaks would be
 * escaped too.
 */
#include "Formats/ICalendar.h"

#include "Cycles/CivilTime.h"


namespace Formats {
namespace {

constexpr std::size_t LongestLine = 75;

}  // namespace

std::string UtcStamp(std::int64_t utcSeconds) {
    const Cycles::CivilMoment moment = Cycles::CivilFromSeconds(utcSeconds);
    const std::string date(Cycles::DateText(moment.date).View());
    // The first 11 characters are the date and its separator; the cuts below then pick digits by
    // fixed position, stepping over the punctuation between them.
    const std::string time(Cycles::SecondText(moment).View().substr(11));
    return date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2) + "T" + time.substr(0, 2) + time.substr(3, 2) +
           time.substr(6, 2) + "Z";
}

std::string EscapeCalendarText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case ';': escaped += "\\;"; break;
            case ',': escaped += "\\,"; break;
            case '\n': escaped += "\\n"; break;
            // Dropped, so a CR LF pair becomes one escaped break.
            case '\r': break;
            default: escaped.push_back(c);
        }
    }
    return escaped;
}

std::string FoldCalendarLine(std::string_view line) {
    std::string folded;
    std::size_t room = LongestLine;
    // Strictly greater, so line[cut] below exists even when cut equals room. 160 ASCII octets
    // leave as 75, 74 and 11.
    while (line.size() > room) {
        // Never cut before a UTF-8 continuation byte: back up to the character's start, at most
        // three bytes; bytes that are no UTF-8 are cut where the room ends.
        std::size_t cut = room;
        while (cut > room - 3 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // Still a continuation byte after three steps back, so this is no UTF-8 character.
        if ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) cut = room;
        folded.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        room = LongestLine - 1;  // a continuation line starts with its space
    }
    return folded.append(line).append("\r\n");
}

std::string WriteCalendar(const std::vector<CalendarEvent>& events, std::int64_t stampUtcSeconds) {
    std::string out;
    const auto line = [&out](std::string_view text) { out += FoldCalendarLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Zentavo//Open points//EN");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    const std::string stamp = UtcStamp(stampUtcSeconds);
    for (const auto& event : events) {
        line("BEGIN:VEVENT");
        line("UID:" + EscapeCalendarText(event.uid));
        line("DTSTAMP:" + stamp);
        line("DTSTART:" + UtcStamp(event.utcFirst * 60));
        // utcEnd is already the first minute after the stretch, so nothing is added.
        line("DTEND:" + UtcStamp(event.utcEnd * 60));
        line("SUMMARY:" + EscapeCalendarText(event.summary));
        line("DESCRIPTION:" + EscapeCalendarText(event.description));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace Formats
