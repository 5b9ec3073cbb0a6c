#pragma once
// The day's plan as a wheel, as every front end shows it: one call reads the clock around the day,
// places the hand where the practitioner asked for it and draws the picture, or says why it cannot
// (a clock time the clock skips, or one outside the day's stretches). The command line writes the
// picture as SVG, the page one SVG per drawing it asks for, the plan window paints it; none of
// them reads the clock for the wheel again.

#include <cstdint>
#include <optional>

#include "Views/Stretches.h"
#include "Wheel/DayWheel.h"

namespace Views {

// A clock time of the wheel's date, as the practitioner asks for the hand at it.
struct ClockTime {
    std::int32_t hour = 0;
    std::int32_t minute = 0;
};

// What the wheel is to show besides the plan: the date the plan is of, the method on its ring
// with the stem method's supplement, the patient's sex (the hand and side of each point where
// known), the hand, and the layout.
struct WheelAsked {
    Cycles::CivilDate date;
    Classical::Method method = Classical::Method::NaJia;
    Classical::NaJiaSupplement supplement = Classical::NaJiaSupplement::None;
    std::optional<Cycles::Sex> sex;
    // The hand at a UTC minute (now, on a screen): drawn where the day's stretches hold it, left out
    // where they do not.
    std::optional<std::int64_t> handAt;
    // The hand at a clock time of the date, read on the plan's clock (the first pass of a time the
    // clock shows twice): refused where the clock skips it or the day's stretches do not hold it.
    std::optional<ClockTime> handOnClock;
    Wheel::Layout layout = Wheel::Layout::Full;
};

struct DayWheel {
    std::optional<Cycles::Problem> problem;  // refused: the picture is empty
    Wheel::Picture picture;
};

// The wheel of `plan`, a day's plan (DayPlan) made with `clock`.
DayWheel WheelOfDay(const StretchTable& plan, const Clock& clock, const WheelAsked& asked);

}  // namespace Views
