// Solar time on any finite inputs in range: an instant around the tables' sixty years, any
// longitude and any offset clocks keep. Mean solar time lies within half a day of the clock (the
// place's date, on either side of the date line) and a whole number of days from UTC moved by four
// minutes a degree, true solar time within 17 minutes of mean solar time, nothing is NaN, and the
// moment the calculation takes is covered exactly when no refusal is given.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Cycles/SolarTime.h"

namespace {

template <typename Value>
Value Take(const std::uint8_t*& data, std::size_t& size) {
    Value value{};
    const std::size_t count = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, count);
    data += count;
    size -= count;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // 2001-12-25 .. 2062-01-07, to the minute; a longitude of -180..180; an offset of -12:00..+14:00.
    const auto minuteBits = Take<std::uint32_t>(data, size);
    const auto longitudeBits = Take<double>(data, size);
    const auto offsetBits = Take<std::uint16_t>(data, size);
    const std::int64_t first = Cycles::SecondsFromCivil({{2001, 12, 25}, 0, 0, 0}) / 60;
    const std::int64_t last = Cycles::SecondsFromCivil({{2062, 1, 7}, 0, 0, 0}) / 60;
    const std::int64_t clockMinute = first + static_cast<std::int64_t>(minuteBits % static_cast<std::uint32_t>(last - first));
    if (!std::isfinite(longitudeBits)) return 0;
    const double longitude = std::fmod(longitudeBits, 180.0);
    const std::int32_t offset = static_cast<std::int32_t>(offsetBits % (26 * 60 + 1)) - 12 * 60;

    const Cycles::CivilMoment clock = Cycles::CivilFromSeconds(clockMinute * 60);
    const auto mean = Cycles::SolarMomentOf(clock, offset, longitude, Cycles::TimeMode::MeanSolar);
    const auto sun = Cycles::SolarMomentOf(clock, offset, longitude, Cycles::TimeMode::TrueSolar);
    const double equation = Cycles::EquationOfTime(sun.utcSeconds);
    if (!std::isfinite(equation) || std::fabs(equation) > 17 * 60) std::abort();
    if (mean.utcSeconds != sun.utcSeconds || sun.utcSeconds != clockMinute * 60 - std::int64_t{offset} * 60) std::abort();

    const std::int64_t meanSeconds = Cycles::SecondsFromCivil(mean.moment), trueSeconds = Cycles::SecondsFromCivil(sun.moment);
    if (std::llabs(meanSeconds - clockMinute * 60) > 12 * 3600 + 1) std::abort();
    if (std::fabs(std::remainder(static_cast<double>(meanSeconds - sun.utcSeconds) - longitude * 240, 86400.0)) > 1) std::abort();
    if (std::llabs(trueSeconds - meanSeconds) > 17 * 60) std::abort();
    // The solar date moved a day at a time must be the date counted afresh.
    if (!(Cycles::CivilFromSeconds(trueSeconds) == sun.moment)) std::abort();
    if (!sun.problem != Cycles::IsCovered(trueSeconds)) std::abort();
    if (!mean.problem != Cycles::IsCovered(meanSeconds)) std::abort();
    return 0;
}
