#pragma once
// What the day's wheel says, asked of the wording layer: the geometry measures and places each text
// (it needs their widths), but never spells one. It hands over the fact a text stands for, and the
// wording (Wording/WheelWords.h) says it; Wheel neither includes nor links the wording, which lies
// a layer above it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Classical/Methods.h"
#include "Classical/Reading.h"
#include "Cycles/CivilTime.h"
#include "Cycles/OpenStretches.h"
#include "Cycles/Types.h"

namespace Wheel {

// A change of the clock's offset the wheel's day sees, as its rim marks it.
struct ClockChange {
    // The clock goes forward over minutes of the date, goes back over them (they come a second
    // time), or jumps across one of the date's midnights (Apia's skipped day), said with its dates.
    enum class Kind : std::uint8_t { Skips, Repeats, Jumps };
    Kind kind = Kind::Skips;
    std::int64_t utcMinute = 0;  // the first minute of the new offset
    // The clock minutes it skips or shows again, from the lower reading to the higher, counted from
    // the date's midnight (below 0 the day before, from 1440 the next day).
    std::int64_t low = 0, high = 0;
};

// What a part of the inner ring holds: the second pass of a time the clock shows twice, or the
// clock time of the day before or of the next day that a day by the sun reaches into.
enum class InnerPass : std::uint8_t { Again, DayBefore, NextDay };

// Where a point is needled, said whole ("left hand, back") and as two lines over each other
// ("left hand" over "back"), which said in one line again are `hand`, `between` and `side`.
struct PlaceWords {
    std::string whole, hand, between, side;
};

// The classical method's points on its ring: all in one line (or that the hour is closed), and
// where they do not fit, all but the last over the last (both empty for fewer than two points).
struct MethodWords {
    std::string whole, first, last;
};

// A stretch's row as a program reads it back from the picture: its date, clock times and hour, as
// the plan's table writes them.
struct RowCells {
    std::string date, time, hour;
};

class Words {
public:
    virtual ~Words() = default;

    // The picture as a whole, by the plan's heading.
    virtual std::string Picture(std::string_view heading) const = 0;

    // The rim: an hour's number; and its name, with what the clock does on the date (`changes`, in
    // their order; `zone` the clock) and the date's length in minutes on its clock.
    virtual std::string Hour(int hour) const = 0;
    virtual std::string Rim(const std::vector<ClockChange>& changes, const Cycles::ClockZone& zone, std::int64_t dayMinutes) const = 0;

    // A stretch of the plan, `row` of `day`, named as the plan writes its row on the wheel's `date`,
    // and whether the hand stands in it; described by the method the wheel shows.
    virtual std::string Stretch(const Cycles::StretchSearch& day, std::size_t row, const Cycles::CivilDate& date, bool now) const = 0;
    virtual std::string StretchMethod(const Classical::MethodAnswer& answer, const Classical::ClassicalHour& hour) const = 0;
    // Every row of `day` as the plan's table gives its cells.
    virtual std::vector<RowCells> Rows(const Cycles::StretchSearch& day) const = 0;

    // The texts of a stretch's rings: its double-hour's branch (0 Zi to 11 Hai), the meridian at
    // its peak, where its point is needled, the method's points, what its inner ring holds (`offset`
    // the clock's offset there). The point's code the geometry writes itself, as the plan does.
    virtual std::string Branch(int branch) const = 0;
    virtual std::string Meridian(const Cycles::OpenStretch& stretch) const = 0;
    virtual PlaceWords Place(const Cycles::ActivePoint& point) const = 0;
    virtual MethodWords MethodPoints(const Classical::MethodAnswer& answer) const = 0;
    // The method's points as the plan's column writes them, for a program reading them back.
    virtual std::string Codes(const Classical::MethodAnswer& answer) const = 0;
    virtual std::string InnerNote(InnerPass pass, std::int32_t offset) const = 0;
    // What stands between two texts of an arc said in one line outside it.
    virtual std::string Between() const = 0;

    // The centre: the date, its length where it is not 24 hours, a change of the clock on the
    // date's own clock (Skips or Repeats), what the inner ring holds; and its lines said as one.
    virtual std::string Date(const Cycles::CivilDate& date) const = 0;
    virtual std::string DayLength(std::int64_t minutes) const = 0;
    virtual std::string CentreChange(const ClockChange& change) const = 0;
    virtual std::string InnerLegend(InnerPass pass) const = 0;
    virtual std::string Centre(const std::vector<std::string>& lines) const = 0;

    // The hand at a dial minute of the date's clock, with the clock's offset there.
    virtual std::string Hand(std::int64_t dialMinute, std::int32_t offset) const = 0;
};

}  // namespace Wheel
