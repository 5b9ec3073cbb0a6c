/*
 * Converts the calculation's pillar letters into stem and branch numbers; only in the hour from
 * 23:00 does it look up another day's pair and work out the hour's stem itself.
 */
#include "Classical/Reading.h"

#include "Cycles/Pillars.h"
#include "Cycles/Validation.h"

namespace Classical {
namespace {

// A letter missing from the cycle gives -1, because find's npos narrows to it.
int StemOf(char letter) { return static_cast<int>(StemCode.find(letter)); }
int BranchOf(char letter) { return static_cast<int>(BranchCode.find(letter)); }

}  // namespace

HourReading ReadHour(const Cycles::CivilMoment& moment, std::int32_t daysToNextDay) {
    HourReading reading;
    const auto& d = moment.date;
    const auto calculated = Cycles::PillarsOf(d.year, d.month, d.day, moment.hour, moment.minute);
    // On refusal `hour` keeps its zeros, which look like a real pillar, so callers must check
    // `problem` first.
    if (!calculated) {
        reading.problem = calculated.Refusal();
        return reading;
    }
    const Cycles::PillarSet& pillars = calculated.Value();
    auto& hour = reading.hour;
    hour.hour.branch = BranchOf(pillars.hour.View()[1]);
    if (moment.hour == 23) {
        // The day cycle runs on without a break: the next day's pillar is the next entry, even
        // after the tables' last day.
        const auto next = Cycles::DayPair((Cycles::DaysSinceEpoch(d.year, d.month, d.day) + daysToNextDay) % Cycles::CycleLength);
        hour.day = {StemOf(next.View()[0]), BranchOf(next.View()[1])};
        // Needs `hour.day` set first: day stem 9 with branch 0 gives 18 % 10 = 8.
        hour.hour.stem = HourStem(hour.day.stem, hour.hour.branch);
        hour.nextDay = true;
    } else {
        hour.day = {StemOf(pillars.day.View()[0]), BranchOf(pillars.day.View()[1])};
        hour.hour.stem = StemOf(pillars.hour.View()[0]);
    }
    return reading;
}

}  // namespace Classical
