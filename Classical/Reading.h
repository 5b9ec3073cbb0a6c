#pragma once
// The day and the hour as the classical methods read them, from the pillars the calculation
// gives. Their day begins at 23:00: the double-hour 23:00-01:00 (Zi) is the first of the next day,
// so from 23:00 to 23:59 they read the next day's pillar and its Zi hour. The rest of the day
// reads the calculation's own day and hour pillars.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Cycles/CivilTime.h"
#include "Cycles/Problem.h"
#include "Cycles/Tables.h"

namespace Classical {

// Stems 0..9 Jia..Gui and branches 0..11 Zi..Hai, in the calculation's letters (its tables' cycle);
// their names are the wording's (Wording/Names.h).
inline constexpr std::string_view StemCode = Cycles::CycleStems;
inline constexpr std::string_view BranchCode = Cycles::CycleBranches;

// The hour's stem from the day's stem and the hour's branch.
constexpr int HourStem(int dayStem, int hourBranch) { return (2 * dayStem + hourBranch) % 10; }
constexpr bool IsYangStem(int stem) { return stem % 2 == 0; }

struct StemBranch {
    int stem = 0;    // 0..9
    int branch = 0;  // 0..11
    friend bool operator==(const StemBranch&, const StemBranch&) = default;
};

// The two pillars a method reads.
struct ClassicalHour {
    StemBranch day;
    StemBranch hour;
    bool nextDay = false;  // 23:00-23:59: the next day's pillar is read
    friend bool operator==(const ClassicalHour&, const ClassicalHour&) = default;
};

// The classical reading of a moment the calculation takes; `problem` names a moment outside the
// tables (then nothing else is to be read).
struct HourReading {
    ClassicalHour hour;
    std::optional<Cycles::Problem> problem;
};
// From 23:00 the next day read is the next day the place lived, `daysToNextDay` on from the moment's
// date (2 across a day its clock skipped; see Cycles::DaysToNextDayLived).
HourReading ReadHour(const Cycles::CivilMoment& moment, std::int32_t daysToNextDay = 1);

// The double-hour's number in the ten days from a Jia day's Zi hour (0..119): the stem method's
// place in Xu Feng's table.
constexpr int TenDayHour(const ClassicalHour& hour) { return 12 * hour.day.stem + hour.hour.branch; }

}  // namespace Classical
