#include "Views/Wheel.h"

#include <algorithm>

#include "Wording/WheelWords.h"

namespace Views {
namespace {

// The UTC minute of the hand asked at a clock time of the date, or why there is none: the clock
// skips that time, or the day's stretches do not hold it.
Cycles::Result<std::int64_t> HandOnClock(const Cycles::StretchSearch& day, const Cycles::ClockZone& zone, std::string_view zoneName,
                                         const Cycles::CivilDate& date, const ClockTime& at) {
    const std::int64_t midnight = Cycles::DaysFromCivil(date.year, date.month, date.day) * Cycles::MinutesPerDay;
    const auto reading = Cycles::ReadClock(zone, midnight + at.hour * 60 + at.minute, zoneName);
    if (reading.problem) return *reading.problem;
    const bool held = std::any_of(day.stretches.begin(), day.stretches.end(), [&](const Cycles::OpenStretch& stretch) {
        return stretch.utcFirst <= reading.utcMinute && reading.utcMinute < stretch.utcEnd;
    });
    if (!held) return Cycles::HandOutsidePlan({date, at.hour, at.minute, 0});
    return reading.utcMinute;
}

}  // namespace

DayWheel WheelOfDay(const StretchTable& plan, const Clock& clock, const WheelAsked& asked) {
    // The wheel reads the clock around the day as the plan did.
    const Cycles::UtcSpan around = Cycles::ZoneSpanOfDays(asked.date);
    const Cycles::ClockZone zone = clock.source.between(around.first, around.end);
    Wheel::DayRequest request;
    request.date = asked.date;
    request.day = &plan.found;
    request.zone = &zone;
    request.heading = plan.heading;
    request.method = asked.method;
    request.supplement = asked.supplement;
    request.sex = asked.sex;
    request.hand = asked.handAt;
    request.layout = asked.layout;
    request.words = &Wording::WheelWording();
    if (asked.handOnClock) {
        const auto hand = HandOnClock(plan.found, zone, clock.source.name, asked.date, *asked.handOnClock);
        if (!hand) return {hand.Refusal(), {}};
        request.hand = hand.Value();
    }
    return {std::nullopt, Wheel::DrawDay(request)};
}

}  // namespace Views
