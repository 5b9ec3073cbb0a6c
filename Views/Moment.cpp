#include "Views/Moment.h"

#include <utility>

#include "Cycles/ActivePointSelection.h"

namespace Views {

std::optional<PointShown> PointOf(const Cycles::PillarSet& pillars, Cycles::Sex sex) {
    const auto point = Cycles::SelectActivePoint(pillars, sex);
    if (!point) return std::nullopt;
    return PointShown{*point};
}

// The view is built in place, member by member: the page's first answer carries this code, and
// builds and moves nothing more than it shows.
MomentView MomentOnClock(Cycles::MomentOnClock&& found, const Cycles::CivilMoment& clock, const MomentShown& shown,
                         const Cycles::ClockZone* comingOn) {
    const bool refused = found.problem.has_value();
    const std::int64_t utcMinute = found.reading.utcMinute;
    return {.problem = std::exchange(found.problem, std::nullopt),
            .clockRefused = found.reading.problem.has_value(),
            .pillars = found.pillars,
            .point = refused ? std::nullopt : PointOf(found.pillars, shown.sex.value_or(Cycles::Sex::Man)),
            .shown = shown,
            .clock = clock,
            .read = std::move(found),
            .coming = refused || !comingOn ? std::nullopt : Cycles::StretchAfter(utcMinute, shown.setting, *comingOn)};
}

// A moment that reads no clock is its own reading: the clock's time, and no note or next stretch.
MomentView MomentOf(const Cycles::PillarSet& pillars, const Cycles::CivilMoment& moment, std::optional<Cycles::Sex> sex) {
    Cycles::MomentOnClock read;
    read.moment = moment;
    read.pillars = pillars;
    MomentShown shown;
    shown.sex = sex;
    return MomentOnClock(std::move(read), moment, shown);
}

}  // namespace Views
