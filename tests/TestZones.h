#pragma once
// The clocks the tests read days and moments by, as their zones' tables give them.

#include <cstdint>

#include "Cycles/CivilTime.h"
#include "Cycles/OpenStretches.h"

namespace TestZones {

inline std::int64_t UtcMinute(int year, int month, int day, int hour, int minute = 0) {
    return Cycles::SecondsFromCivil({{year, month, day}, hour, minute, 0}) / 60;
}

// Madrid's clock in 2026: UTC+01:00, UTC+02:00 from 29 March 01:00 UTC, UTC+01:00 again from
// 25 October 01:00 UTC.
inline Cycles::ClockZone Madrid2026() {
    return Cycles::ClockZone({{UtcMinute(2026, 1, 1, 0), 60}, {UtcMinute(2026, 3, 29, 1), 120}, {UtcMinute(2026, 10, 25, 1), 60}});
}

// Apia's clock in 2011: UTC-10:00 (summer time) until Samoa moved west of the date line at its
// midnight between 29 and 31 December, UTC+14:00 after: 2011-12-30 never happened there.
inline Cycles::ClockZone Apia2011() {
    return Cycles::ClockZone({{UtcMinute(2011, 12, 1, 0), -10 * 60}, {UtcMinute(2011, 12, 30, 10), 14 * 60}});
}

}  // namespace TestZones
