#pragma once
// The practitioner's clock, said: the offsets it keeps, the notes on a time it shows twice or
// skips, a clock time as a table writes it, and what a row says of a stretch beyond the days asked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Cycles/OpenStretches.h"

namespace Wording {

// "UTC+02:00", or "UTC+02:00, UTC+01:00 from 2026-10-25 02:00" (the time the clock shows after each
// change); a jump forward at the very first minute is said after the offset: "UTC-03:00; clocks
// jump from 00:00 to 01:00 (UTC-04:00 to UTC-03:00)".
std::string OffsetsText(const Cycles::OffsetsKept& offsets);

// What a reading of the clock notes: "clock time 2026-10-25 02:30 happens twice in Europe/Madrid
// (UTC+02:00, then UTC+01:00); the first is used", or of a skipped minute answered as entered,
// "clock time ... does not exist in ...: clocks jump ...; the point is that of 02:30 as entered";
// empty for an ordinary minute.
std::string ReadingNote(const Cycles::ClockReading& reading);
// The note of a skipped minute answered as entered, from the reading's refusal of it.
std::string AsEnteredNote(const Cycles::Problem& skipped);

// The line under the main window's pillar lines: what the moment is on the clock followed, or by
// the sun and on the clock, then the reading's note and the next stretch, each a sentence: "By the
// clock: 14:30 (UTC+01:00, Europe/Madrid).", "True solar time 13:31:11 at longitude 3.7 W; the
// clock shows 14:30 (UTC+01:00, Europe/Madrid). Next: F1 (Small Intestine) opens at 15:00 on the
// clock, in 3 minutes." `clock` is the clock time answered, `zone` the zone's name.
std::string MomentLine(const Cycles::CivilMoment& clock, const Cycles::MomentOnClock& answer, const Cycles::TimeSetting& setting,
                       bool estimatedLongitude, std::string_view zone);

// What is followed, in the line that says it: "By the clock" (nothing chosen), "By the clock of
// Europe/Madrid", "True solar time at longitude 3.7 W (estimated), on the clock of Europe/Madrid".
std::string FollowedSummary(const std::optional<Cycles::TimeSetting>& chosen, bool estimatedLongitude, std::string_view zone);
// Where an estimated longitude comes from: "the principal city of Europe/Madrid", "the meridian of
// UTC+01:00"; and the longitude with it: "3.7 W, estimated from the principal city of Europe/Madrid".
std::string PrincipalCityBasis(std::string_view zone);
std::string MeridianBasis(std::int32_t offsetMinutes);
std::string EstimatedLongitude(double degrees, std::string_view basis);

// A clock time in a table: "02:19", or "02:19 (UTC+02:00)" where the clock shows it twice.
std::string TableClockTime(const Cycles::CivilMoment& clock, std::int32_t offsetMinutes, bool shownTwice);

// What a table's row and a calendar's event say of a stretch beyond the minutes asked for
// (`utcFrom` up to `utcTo`): "opened before the days asked", "closes after the days asked" or "open
// before and after the days asked", then "cut at the tables' start" or "cut at the tables' end",
// joined by "; "; empty for a stretch wholly within the minutes asked.
std::string StretchMarks(const Cycles::OpenStretch& stretch, std::int64_t utcFrom, std::int64_t utcTo);

// Joins two clauses or list items the catalogue's way; an empty one leaves the other alone.
std::string JoinClauses(const std::string& first, const std::string& second);
std::string JoinList(const std::string& first, const std::string& second);

}  // namespace Wording
