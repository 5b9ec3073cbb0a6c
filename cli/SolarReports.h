#pragma once
// What zentavo-cli prints when the moment follows the sun, and when it is asked when a point is
// open: a moment, a day's plan in clock times, the stretches a point is open, and the same
// stretches as a calendar.

#include <cstdint>
#include <optional>
#include <string>

#include "Classical/Methods.h"
#include "Cycles/OpenStretches.h"
#include "Wheel/DayWheel.h"
#include "cli/MomentArguments.h"
#include "cli/PractitionerClock.h"

namespace ZentavoCli {

// A report, or the reason there is none (a moment outside the tables, a clock time that never
// happens); nothing of a refused report is printed.
struct Report {
    std::string text;
    std::string problem;
    Cycles::CivilMoment moment;  // the moment the calculation took
    std::int32_t daysToNextDay = 1;  // from its date to the next day the place lives
};

// "solar time 2014-03-14 08:38:28 (...)" and then the usual lines of that solar moment; notes
// follow them: a clock time shown twice, and the next point when it is less than 5 minutes away.
Report DescribeSolarMoment(const Moment& clockMoment, const Cycles::TimeSetting& setting, PractitionerClock& clock);

// What a moment by the clock adds with --next, read on the practitioner's clock: "note: ..." on a
// clock time the zone skips or shows twice, and "next: ..." when the next stretch begins within
// five minutes, as the windows and the page say them.
std::string ClockNotes(const Moment& clockMoment, PractitionerClock& clock);

// The stretches of one day of the calculation (the clock's day, or the solar day) with every
// point; and of `days` clock days from `from` with the points asked for.
Cycles::StretchSearch DayOfStretches(const Date& date, const Cycles::TimeSetting& setting, PractitionerClock& clock);
Cycles::StretchSearch SearchStretches(const Cycles::PointQuery& query, const Date& from, std::int32_t days,
                                      const Cycles::TimeSetting& setting, PractitionerClock& clock);

// A day's plan, the clock's day or the solar day: the heading naming the clock and its offsets, the
// day's year, month and day lines, and its stretches in the times the clock shows (a time it shows
// twice with its offset; none in an hour it skips).
std::string DayPlanTable(const Date& date, const Cycles::StretchSearch& day, const Cycles::TimeSetting& setting,
                         const PractitionerClock& clock);

// The day's plan as a wheel, an SVG document in black on white: the stretches on a 24-hour dial
// of the clock, one classical method's points, and a hand at a clock time of the date (the first
// pass of a time the clock shows twice; one it skips is refused, in `problem`).
struct WheelOptions {
    Classical::Method method = Classical::Method::NaJia;
    Classical::NaJiaSupplement supplement = Classical::NaJiaSupplement::None;
    std::optional<Cycles::Sex> sex;
    std::optional<Time> at;
    Wheel::Layout layout = Wheel::Layout::Full;
};
struct WheelResult {
    std::string svg;
    std::string problem;
};
WheelResult DayWheel(const Date& date, const Cycles::StretchSearch& day, const Cycles::TimeSetting& setting,
                     PractitionerClock& clock, const WheelOptions& options);

// "times on the clock of Europe/Madrid (from TZ): UTC+02:00, UTC+01:00 from 2026-10-25 02:00".
std::string ClockHeading(const PractitionerClock& clock, const Cycles::StretchSearch& found);

// The stretches found for a query, one row each, with the date and the clock's times.
std::string FoundTable(const Cycles::PointQuery& query, const Date& from, std::int32_t days,
                       const Cycles::StretchSearch& found, const Cycles::TimeSetting& setting,
                       const PractitionerClock& clock);

}  // namespace ZentavoCli
