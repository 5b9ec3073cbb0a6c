/*
 * Checks the calendar text the program writes, from single lines up to a whole file. Two helpers
 * take that text apart: one splits it at CRLF and the other, built on it, undoes the folding, so a
 * test can look at the raw lines or at the logical ones. The last test runs the full path, from a
 * point query through the search for open stretches and the events made of them to the written
 * calendar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formats/ICalendar.h"
#include "tests/Said.h"
#include "Wording/Wording.h"
#include "Readers/Queries.h"

namespace Cycles {
namespace {

using Readers::ReadPointQuery;

using Formats::EscapeCalendarText;
using Formats::FoldCalendarLine;
using Formats::UtcStamp;
using Formats::WriteCalendar;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by a CRLF becomes a line. A remainder after the last CRLF is not returned,
    // but it leaves start short of the text's size, which the check below reports.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text must end in CRLF";
    return lines;
}

// RFC 5545's unfolding: a line that starts with a space continues the one before.
std::string Unfolded(const std::string& text) {
    std::string out;
    for (const auto& line : Lines(text)) {
        // Logical lines are joined by "\n" with none at the end, so a search for "\nNAME:value\n"
        // matches a whole line, though not the first or the last.
        if (!line.empty() && line[0] == ' ') out += line.substr(1);
        else out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

TEST(CalendarText, FoldsAtSeventyFiveOctetsAndUnfoldsToTheSameLine) {
    const std::string ascii = "DESCRIPTION:" + std::string(200, 'x');
    // Two-byte and three-byte characters placed across every possible cut.
    std::string utf8 = "SUMMARY:";
    // The forty characters take 20 x 3 + 20 x 2 = 100 bytes, 108 with the name, so this line has
    // to be folded.
    for (int i = 0; i < 40; ++i) utf8 += (i % 2 ? "\u00b0" : "\u2032");
    for (const auto& line : {ascii, utf8, std::string("SHORT:line"), std::string(75, 'y'), std::string(76, 'z')}) {
        const std::string folded = FoldCalendarLine(line);
        for (const auto& part : Lines(folded)) {
            EXPECT_LE(part.size(), 75u);
            ASSERT_FALSE(part.empty());
            // No part starts inside a character (after the continuation's space).
            const auto first = static_cast<unsigned char>(part[0] == ' ' && part.size() > 1 ? part[1] : part[0]);
            // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80
            // for them alone.
            EXPECT_NE(first & 0xC0, 0x80) << line;
        }
        EXPECT_EQ(Unfolded(folded), line);
    }
    // The limit leaves out the CRLF: exactly 75 octets stay on one line.
    EXPECT_EQ(FoldCalendarLine(std::string(75, 'y')), std::string(75, 'y') + "\r\n");
    // Bytes that are no UTF-8 (a long run of continuation bytes) are still folded, and end.
    const std::string broken = "X:" + std::string(200, '\x80');
    const std::string folded = FoldCalendarLine(broken);
    for (const auto& part : Lines(folded)) EXPECT_LE(part.size(), 75u);
    EXPECT_EQ(Unfolded(folded), broken);
}

TEST(CalendarText, EscapesWhatTextValuesMayNotHold) {
    // A newline becomes a backslash and n, while a carriage return is dropped.
    EXPECT_EQ(EscapeCalendarText("a,b;c\\d\ne\r"), "a\\,b\\;c\\\\d\\ne");
    EXPECT_EQ(EscapeCalendarText("F1 open: Small Intestine"), "F1 open: Small Intestine");
}

TEST(Calendar, OneEventPerStretchInUtcWithStableUids) {
    const ClockZone zone(60);
    const auto read = ReadPointQuery("K34");
    ASSERT_TRUE(read);
    const PointQuery& query = read.Value();
    // 23:00 UTC on the 14th is midnight on the 15th in a zone 60 minutes ahead, so the search
    // covers two whole clock days.
    const std::int64_t from = SecondsFromCivil({{2026, 12, 14}, 23, 0, 0}) / 60;
    const auto found = FindOpenStretches(query, from, from + 2 * 1440, {}, zone);
    ASSERT_EQ(found.stretches.size(), 2u);  // 00:00-00:59 and 23:00-23:59 on the 15th, clock time

    const auto events = Wording::CalendarEventsOf(found.stretches, {});
    const std::string first = WriteCalendar(events, 1'800'000'000), again = WriteCalendar(events, 1'800'009'999);
    const auto lines = Lines(first);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    const std::string unfolded = Unfolded(first);
    // DTEND is the first minute after the stretch: 00:59 by the clock is 23:59 UTC, so the event
    // ends at 00:00.
    EXPECT_NE(unfolded.find("\nDTSTART:20261214T230000Z\nDTEND:20261215T000000Z\n"), std::string::npos) << unfolded;
    EXPECT_NE(unfolded.find("\nDTSTART:20261215T220000Z\nDTEND:20261215T230000Z\n"), std::string::npos) << unfolded;
    EXPECT_NE(unfolded.find("\nSUMMARY:K34 open: Gall Bladder\n"), std::string::npos);
    EXPECT_NE(unfolded.find("\nDTSTAMP:20270115T080000Z\n"), std::string::npos);
    EXPECT_NE(unfolded.find("DESCRIPTION:Man: right hand\\, back of the fingers. Woman: left hand\\, back of the fingers."),
              std::string::npos);
    // A second file of the same stretches, made later, names the same events.
    const auto uids = [](const std::string& text) {
        std::vector<std::string> named;
        for (const auto& line : Lines(text))
            if (line.rfind("UID:", 0) == 0) named.push_back(line);
        return named;
    };
    EXPECT_EQ(uids(first), uids(again));
    EXPECT_NE(uids(first)[0], uids(first)[1]);
    EXPECT_NE(first, again);  // only DTSTAMP differs
}

}  // namespace
}  // namespace Cycles
