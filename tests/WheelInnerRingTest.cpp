// The wheel's inner ring said right: a stretch the wheel marks "day before" begins on the clock's day
// before the wheel's date, one marked "next day" ends on the clock's next day, and the centre's
// legend names exactly the other days the inner ring holds. The account of the day the words are
// held against is the plan's own (Cycles::DayOfStretches, each stretch's clockFirst and clockLast
// dates), never the wheel's: words swapped anywhere between the geometry and the catalogue fail it.
// The days are found by walking the plan over longitudes and dates by the sun, so that each kind is
// met, on a clock with changes and on fixed ones.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Cycles/CivilTime.h"
#include "Cycles/Planning.h"
#include "TestZones.h"
#include "Wheel/DayWheel.h"
#include "Wording/WheelWords.h"

namespace Wheel {
namespace {

constexpr std::string_view DayBefore = "day before", NextDay = "next day";

std::int64_t DayNumber(const Cycles::CivilDate& date) { return Cycles::DaysFromCivil(date.year, date.month, date.day); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct Clock {
    const char* name;
    Cycles::ClockZone zone;
};

struct Found {
    std::string name;
    bool before = false, after = false;  // the plan reaches into the day before, into the next day
};

// One day by the sun at `longitude` on `clock`: its plan, its wheel, and what each says.
Found CheckDay(const Clock& clock, const Cycles::CivilDate& date, Cycles::TimeMode mode, double longitude) {
    Found found;
    found.name = std::string(clock.name) + " " + std::string(Cycles::DateText(date).View()) + " at " + std::to_string(longitude);
    SCOPED_TRACE(found.name);
    Cycles::TimeSetting setting;
    setting.mode = mode;
    setting.longitude = longitude;
    const Cycles::ClockZone zone = clock.zone;
    const auto day = Cycles::DayOfStretches(date, setting, {[zone](std::int64_t, std::int64_t) { return zone; }, "Test/Zone"});
    if (day.problem) return found;
    DayRequest request;
    request.date = date;
    request.day = &day;
    request.zone = &zone;
    request.heading = found.name;
    request.sex = Cycles::Sex::Woman;
    request.words = &Wording::WheelWording();
    const Picture picture = DrawDay(request);

    // The plan's account: which stretches begin on the day before, which end on the next day.
    const std::int64_t wheelDay = DayNumber(date);
    std::vector<bool> beginsBefore, endsAfter;
    for (const auto& stretch : day.stretches) {
        beginsBefore.push_back(DayNumber(stretch.clockFirst.date) < wheelDay);
        endsAfter.push_back(DayNumber(stretch.clockLast.date) > wheelDay);
        found.before = found.before || beginsBefore.back();
        found.after = found.after || endsAfter.back();
    }

    // The wheel's: each stretch's texts, in its arcs or said outside the rings.
    std::size_t stretches = 0;
    std::vector<std::string> legend;
    for (const auto& group : picture.groups) {
        if (group.role == "centre") {
            for (const auto& shape : group.shapes)
                if (shape.kind == Shape::Kind::Text) legend.push_back(shape.text);
            continue;
        }
        if (group.role != "stretch") continue;
        ++stretches;
        bool saysBefore = false, saysAfter = false;
        for (const auto& shape : group.shapes) {
            if (shape.kind != Shape::Kind::Text) continue;
            saysBefore = saysBefore || Contains(shape.text, DayBefore);
            saysAfter = saysAfter || Contains(shape.text, NextDay);
        }
        const auto& stretch = day.stretches[group.row];
        const std::string row = "row " + std::to_string(group.row) + " from " + std::string(Cycles::MinuteText(stretch.clockFirst).View()) +
                                " to " + std::string(Cycles::MinuteText(stretch.clockLast).View());
        EXPECT_EQ(saysBefore, beginsBefore[group.row]) << row << (saysBefore ? " is marked \"day before\"" : " is not marked \"day before\"");
        EXPECT_EQ(saysAfter, endsAfter[group.row]) << row << (saysAfter ? " is marked \"next day\"" : " is not marked \"next day\"");
    }
    EXPECT_EQ(stretches, day.stretches.size());

    // The centre names the inner ring's other days exactly as they occur, and nothing else for them.
    std::set<std::string> days;
    for (const auto& line : legend)
        if (Contains(line, DayBefore) || Contains(line, NextDay)) days.insert(line);
    std::set<std::string> expected;
    if (found.before) expected.insert("inner ring: day before");
    if (found.after) expected.insert("inner ring: next day");
    EXPECT_EQ(days, expected);
    return found;
}

TEST(WheelInnerRing, SaysTheDayBeforeAndTheNextDayWhereThePlanReachesThem) {
    const std::vector<Clock> clocks = {
        {"Madrid", TestZones::Madrid2026()},
        {"UTC", Cycles::ClockZone(0)},
        {"UTC+14", Cycles::ClockZone(14 * 60)},
        {"Apia", TestZones::Apia2011()},
    };
    const std::vector<Cycles::CivilDate> madrid = {{2026, 3, 29}, {2026, 6, 21}, {2026, 10, 25}, {2026, 12, 16}};
    const std::vector<Cycles::CivilDate> apia = {{2011, 12, 29}, {2011, 12, 31}};
    int before = 0, after = 0, both = 0, neither = 0;
    for (const auto& clock : clocks) {
        const auto& dates = std::string_view(clock.name) == "Apia" ? apia : madrid;
        for (const auto& date : dates)
            for (const auto mode : {Cycles::TimeMode::TrueSolar, Cycles::TimeMode::MeanSolar})
                for (double longitude = -180; longitude <= 180; longitude += 22.5) {
                    const Found found = CheckDay(clock, date, mode, longitude);
                    before += found.before && !found.after;
                    after += found.after && !found.before;
                    both += found.before && found.after;
                    neither += !found.before && !found.after;
                }
    }
    // Every kind of day met, so that a word swapped shows.
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
    EXPECT_GT(both, 0);
    EXPECT_GT(neither, 0);
    std::printf("days reaching into the day before only: %d, the next day only: %d, both: %d, neither: %d\n", before, after, both,
                neither);
}

}  // namespace
}  // namespace Wheel
