#pragma once
// The day's plan and the search for when a point opens, said: their headings, their rows cell by
// cell, the stretch coming next, and a row as a screen reader speaks it. The same words for every
// table of every front end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cycles/OpenStretches.h"

namespace Wording {

// "true solar time at longitude 13.4 E", "clock time"; "... at longitude 3.7 W (estimated)" where the
// longitude is the zone's estimate rather than the practitioner's.
std::string SettingText(const Cycles::TimeSetting& setting, bool estimatedLongitude = false);

// "Plan of 2026-12-15", "F1 open from 2026-12-15": a plan's and a search's titles; "F1 open": what a
// point's search looks for; "times on the clock at UTC+02:00 (--utc-offset)": the heading's clock
// part for a clock kept at a fixed offset; and what a search that found nothing says.
std::string PlanTitle(const Cycles::CivilDate& day);
std::string SearchTitle(std::string_view searched, const Cycles::CivilDate& from);
std::string PointOpen(std::string_view point);
// What a point's search is for, by name: "F1", "Small Intestine", or "every point" for the query
// of all sixty (Cycles::EveryPointQuery, which names none).
std::string QueryName(const Cycles::PointQuery& query);
std::string FixedClockHeading(std::string_view described);
std::string NotOpenInTheseDays();

// "times on the clock of Europe/Madrid: UTC+02:00, UTC+01:00 from 2026-10-25 02:00": the zone as
// the front end names it, and the offsets its clock kept over what was found.
std::string ClockHeading(std::string_view zone, const Cycles::StretchSearch& found);

// The headings every front end gives a plan and a search, the clock's part as ClockHeading composes
// it: "2026-10-25, the day by true solar time at longitude 3.7 W (estimated); times on the clock of
// Europe/Madrid: UTC+02:00, UTC+01:00 from 2026-10-25 02:00"; "F1 open, 7 days from 2026-12-15, by
// clock time; times on the clock of ...", `what` being "F1 open" or a classical method's title.
std::string PlanHeading(const Cycles::CivilDate& day, const Cycles::TimeSetting& setting, bool estimatedLongitude, std::string_view clock);
std::string SearchHeading(std::string_view what, const Cycles::CivilDate& from, std::int32_t days, const Cycles::TimeSetting& setting,
                          bool estimatedLongitude, std::string_view clock);

// One stretch as a table shows it, cell by cell.
struct StretchRowText {
    std::string date;      // "2026-12-15": the date its clock time begins on
    std::string time;      // "23:02-00:01+1", "02:19 (UTC+02:00)-02:18 (UTC+01:00)"
    std::string hour;      // "Gk": the hour's pair
    std::string meridian;  // "Gall Bladder": the meridian of the hour's branch
    std::string manCode, manPlace;  // "K34", "right hand, back"
    std::string womanCode, womanPlace;
    std::string reach;  // "", or "opened before the days asked" and the like (see StretchMarks)
};
std::vector<StretchRowText> StretchRows(const Cycles::StretchSearch& found);
// "K34 right hand, back": a row's point for a man or a woman in one cell.
std::string PointAtPlace(std::string_view code, std::string_view place);
// "F1 (Small Intestine)": a point as a search offers it.
std::string PointOfMeridian(std::string_view code, std::string_view meridian);

// The stretch coming next, as every front end says it after "Next: " or "next: ": "F1 (Small
// Intestine) opens at 13:00 on the clock, in 3 minutes", then ": right hand, back of the fingers"
// for a patient whose sex is known; a clock time the clock shows twice with its offset, "03:00
// (UTC+13:45)". `utcMinute` is the moment's.
std::string NextStretchText(const Cycles::OpenStretch& next, std::int64_t utcMinute, std::optional<Cycles::Sex> sex);
// The same without the wait, however far off the stretch is: "F1 (Small Intestine) opens at 13:00
// on the clock: right hand, back of the fingers".
std::string ComingStretchText(const Cycles::OpenStretch& next, std::optional<Cycles::Sex> sex);

// "02:51 (UTC+01:00) to 04:51 (UTC+01:00)": when a row is open, as people say "from one to
// three" (the end is the first minute it is over), with the offset of a time the clock shows twice
// and "the next day" for an end on another day.
std::string SpokenSpan(const Cycles::OpenStretch& stretch);

// "13:00 to 15:00, F1 Small Intestine, right hand back for a man, left hand back for a woman":
// a row as a screen reader speaks it.
std::string SpokenRow(const Cycles::OpenStretch& stretch);
// "F1 Small Intestine, right hand back for a man, left hand back for a woman": the point of a row
// and the hands it is found on, as SpokenRow says them after the row's times.
std::string SpokenPoints(const Cycles::OpenStretch& stretch);

// "23:20–01:19 (ends next day)", "00:06–01:05 (next day)": a stretch's clock times as the page's
// plan of `day` writes them, first minute to last, with the day they fall on where it is not `day`
// and the marks a table gives them (StretchMarks).
std::string WrittenSpan(const Cycles::OpenStretch& stretch, const Cycles::CivilDate& day, std::int64_t utcFrom, std::int64_t utcTo);

}  // namespace Wording
