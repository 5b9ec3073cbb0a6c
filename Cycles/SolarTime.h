#pragma once
// The moment as the sun keeps it at a place. Local mean solar time is UTC moved by four minutes
// for every degree of longitude east; true (apparent, sundial) solar time adds the equation of
// time. The result is one more input to the same calculation: its date and its hour and minute
// (the seconds dropped) go into the pillars unchanged. The clock stays the default everywhere.
//
// Pure arithmetic: no clock, no zone. The front ends find the UTC offset of a civil moment with
// their own zone facility and hand it in.

#include <cstdint>
#include <optional>

#include "Cycles/CivilTime.h"
#include "Cycles/Problem.h"
#include "Cycles/Tables.h"
#include "Cycles/TimeMode.h"

namespace Cycles {

// Sine and cosine of an angle in degrees, by reduction to ±45° and a fixed polynomial: only IEEE
// additions, multiplications, divisions and floor, so Linux, Windows and WebAssembly agree to the
// last bit (their C libraries' sin and cos need not).
double SineOfDegrees(double degrees);
double CosineOfDegrees(double degrees);

// Apparent minus mean solar time, in seconds, at a UTC instant (seconds since 1970): the series of
// Meeus, Astronomical Algorithms, eq. 28.3, from the sun's geometric mean longitude, its mean
// anomaly, the orbit's eccentricity and the mean obliquity. Nutation, aberration and the few
// seconds between universal and dynamical time are left out: over 2002..2061 the series stays
// within 4 seconds of the apparent sun (the tests' own account of it, and an ephemeris).
double EquationOfTime(std::int64_t utcSeconds);

// Seconds that solar time at `longitude` (degrees, east positive) runs ahead of UTC at an instant
// when the practitioner's clock is `clockOffsetMinutes` ahead of UTC: longitude × 240 s, plus the
// equation of time for true solar time; 0 for the clock's mode. It is computed in double and
// rounded once, to the nearest whole second, a half second up.
//
// The place's calendar names the date: solar time lies within twelve hours (and the equation of
// time) of the clock, never a day away. So the longitude's distance from the clock's own meridian
// is taken within (-12 h, +12 h], moved by whole days where the two lie on either side of the date
// line (Kiritimati's clock at UTC+14:00 with the sun of 157.4 W: half an hour behind the clock,
// not a day and a half). 180 E and 180 W are one meridian and give one time.
std::int64_t SolarCorrection(std::int64_t utcSeconds, double longitude, TimeMode mode, std::int32_t clockOffsetMinutes);

// The moments the tables cover, to the minute.
inline constexpr CivilMoment FirstCoveredMoment{{FirstYear, 1, 1}, 0, 0, 0};
inline constexpr CivilMoment LastCoveredMoment{{LastYear, 12, 31}, 23, 59, 59};
// Whether the calculation can take a moment (its seconds are dropped before it does).
constexpr bool IsCovered(std::int64_t civilSeconds) {
    return civilSeconds >= SecondsFromCivil(FirstCoveredMoment) && civilSeconds <= SecondsFromCivil(LastCoveredMoment);
}
// The refusal of a moment the tables do not cover, as the calculation takes it by `mode`.
Problem Uncovered(const CivilMoment& moment, TimeMode mode);

// A clock's moment (to the minute) at a UTC offset, as the sun keeps it at a longitude.
struct SolarMoment {
    CivilMoment moment;       // the solar date and time, to the second
    std::int64_t utcSeconds;  // the instant it belongs to
    std::optional<Problem> problem;  // set when the moment lies outside the tables
};
SolarMoment SolarMomentOf(const CivilMoment& clock, std::int32_t utcOffsetMinutes, double longitude, TimeMode mode);

}  // namespace Cycles
