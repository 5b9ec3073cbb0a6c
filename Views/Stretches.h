#pragma once
// The day's plan and the searches as every front end shows them: one call makes all a table shows
// (its heading, the plan's pillar lines, its rows cell by cell, what each row is for a screen
// reader, the classical methods of each, its title and the calendar file's name), from the one
// calculation and the one wording. The command line prints it, the windows lay it out, the page
// is given it; no front end composes any of it again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Classical/MethodSearch.h"
#include "Cycles/Planning.h"
#include "Cycles/Problem.h"
#include "Wording/Plans.h"

namespace Views {

// The practitioner's clock as a table names it: its changes, and its name in the heading ("Europe/
// Madrid"); a clock kept at a fixed offset is named by the offset alone, with no changes to say.
struct Clock {
    Cycles::ZoneSource source;
    std::string described;
    bool fixed = false;
};

// What a table is of: the time followed (and whether its longitude is the zone's estimate) and the
// stem method's supplement its methods' columns are read with.
struct Followed {
    Cycles::TimeSetting setting;
    bool estimatedLongitude = false;
    Classical::NaJiaSupplement supplement = Classical::NaJiaSupplement::None;
};

struct StretchTable {
    std::optional<Cycles::Problem> problem;  // refused: nothing else is to be read
    Cycles::StretchSearch found;
    Followed followed;
    std::optional<Classical::MethodQuery> method;  // the method a search is by
    std::string heading;               // the date or the search, the time followed, the clock
    std::vector<std::string> pillars;  // the plan's year, month and day lines; none for a search
    std::string notFound;              // a search that found nothing says so; empty otherwise
    std::vector<Wording::StretchRowText> rows;
    std::vector<Classical::StretchMethods> methods;  // each row's four methods
    std::vector<std::string> spoken;                 // each row as a screen reader speaks it
    std::string title;     // "Plan of 2026-12-15", "F1 open from 2026-12-15"
    std::string fileName;  // the calendar file's
};

// What a point search asks for, as typed: whatever Readers::ReadPointQuery reads (a code, a
// meridian's letter, its English name), or a meridian's name in the language spoken ("Dünndarm",
// "small-intestine" as "Small Intestine"), as the help and the plan's list show it.
Cycles::Result<Cycles::PointQuery> ReadSearchedPoint(std::string_view text);

StretchTable DayPlan(const Cycles::CivilDate& date, const Followed& followed, const Clock& clock);
StretchTable PointSearch(const Cycles::PointQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                         const Followed& followed, const Clock& clock);
StretchTable MethodSearch(const Classical::MethodQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                          const Followed& followed, const Clock& clock);

// "times on the clock of Europe/Madrid: UTC+02:00, UTC+01:00 from 2026-10-25 02:00", or for a clock
// at a fixed offset "times on the clock at UTC+02:00 (--utc-offset)".
std::string ClockHeading(const Clock& clock, const Cycles::StretchSearch& found);

}  // namespace Views
