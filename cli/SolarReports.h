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
#include "Views/Moment.h"
#include "Views/Stretches.h"

namespace ZentavoCli {

// A moment read on the practitioner's clock, by the clock or by the sun (the clock's note and the
// next point with it), or the refusal of a clock time the zone skips when the sun is followed, or
// of a solar moment outside the tables.
Views::MomentView MomentOnClockOf(const Moment& clockMoment, const Cycles::TimeSetting& setting, PractitionerClock& clock);

// The practitioner's clock as the tables name it: its changes, probed where a table needs them, and
// its name in their headings ("Europe/Madrid (from TZ)", or a fixed offset's).
Views::Clock ClockOf(PractitionerClock& clock);

// A day's plan, the clock's day or the solar day: the heading naming the clock and its offsets, the
// day's year, month and day lines, and its stretches in the times the clock shows (a time it shows
// twice with its offset; none in an hour it skips).
std::string DayPlanTable(const Views::StretchTable& plan);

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
    std::optional<Cycles::Problem> problem;
};
WheelResult DayWheel(const Date& date, const Views::StretchTable& plan, PractitionerClock& clock, const WheelOptions& options);

// The stretches found for a query, one row each, with the date and the clock's times.
std::string FoundTable(const Views::StretchTable& found);

}  // namespace ZentavoCli
