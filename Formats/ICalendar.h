#pragma once
// The practitioner's calendar: open stretches as iCalendar events (RFC 5545), for any calendar
// program to import. One writer for every front end; it needs no clock: the moment the file is
// made (DTSTAMP) is handed in. What each event says is the wording's (Wording/Calendar.h).
// Standard C++ alone.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


namespace Formats {

struct CalendarEvent {
    std::string uid;               // the same for the same stretch, so a second import updates it
    std::int64_t utcFirst = 0;     // first minute, UTC minutes since 1970
    std::int64_t utcEnd = 0;       // the first minute it is over
    std::string summary;           // "F1 open: Small Intestine"
    std::string description;
};

// A whole calendar: CRLF line ends, lines folded at 75 octets, text values escaped.
std::string WriteCalendar(const std::vector<CalendarEvent>& events, std::int64_t stampUtcSeconds);

// A UTC instant as a calendar writes it and as event UIDs carry it: "20261215T143000Z".
std::string UtcStamp(std::int64_t utcSeconds);

// A TEXT value with backslashes, semicolons, commas and line breaks escaped.
std::string EscapeCalendarText(std::string_view text);

// A content line folded so that no line holds more than 75 octets, never inside a UTF-8
// character; every line, the last too, ends in CRLF.
std::string FoldCalendarLine(std::string_view line);

}  // namespace Formats
