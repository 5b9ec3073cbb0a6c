#pragma once
// The practitioner's clock: a UTC offset given on the command line, or the local time zone as the
// C library keeps it (TZ on Linux, the system's zone on Windows), daylight saving included. The
// calculation never asks the system; this is where zentavo-cli does, and hands the answers on.

#include <cstdint>
#include <optional>
#include <string>

#include "Cycles/OpenStretches.h"
#include "Cycles/Problem.h"
#include "Cycles/ZoneProbe.h"

namespace ZentavoCli {

using Cycles::ClockReading;

// The local zone named, as the C library will read it: "Europe/Madrid" from "TZ", or the system's
// zone and the file it was read from. `problem` is why it cannot be used: a TZ that names no zone
// this system has, which the C library would quietly read as UTC (UnknownZone), or a zone that
// counts leap seconds (LeapSecondZone).
struct LocalZoneName {
    std::string name;
    std::string source;
    std::optional<Cycles::Problem> problem;
};
LocalZoneName IdentifyLocalZone();

// The local zone's offset at a UTC instant, in minutes.
std::int32_t LocalOffsetAt(std::int64_t utcSeconds);

class PractitionerClock {
public:
    // A fixed offset, or the local zone when there is none.
    explicit PractitionerClock(std::optional<std::int32_t> fixedOffsetMinutes);

    // The UTC minute of a clock minute (civil minutes since 1970).
    ClockReading Read(std::int64_t clockMinute);
    // Whether the clock jumps over the clock minute (Read gives its problem then).
    bool Skips(std::int64_t clockMinute);
    // The clock's offsets from one UTC minute to another.
    Cycles::ClockZone ZoneBetween(std::int64_t utcFrom, std::int64_t utcTo) const;
    // "UTC+02:00", or the local zone's name: "Europe/Madrid".
    std::string Name() const;
    // Where it comes from: "Europe/Madrid (from TZ)", "UTC+02:00 (--utc-offset)".
    std::string Described() const;
    bool IsFixed() const { return fixed_.has_value(); }
    // Why the local zone cannot be used, or nothing.
    const std::optional<Cycles::Problem>& Problem() const { return local_.problem; }
    // Today's date on this clock.
    Cycles::CivilDate Today() const;

private:
    std::optional<std::int32_t> fixed_;
    LocalZoneName local_;
    Cycles::ProbedClock localClock_{LocalOffsetAt};
};


}  // namespace ZentavoCli
