#include <gtest/gtest.h>

#include <algorithm>

#include "Views/Stretches.h"
#include "Views/Wheel.h"
#include "Wording/Languages.h"
#include "Wording/Methods.h"
#include "Wording/Problems.h"
#include "tests/TestZones.h"

namespace Views {
namespace {

// A clock whose changes are all of `zone`, named `name`.
Clock ClockOf(const Cycles::ClockZone& zone, std::string name) {
    return {{[zone](std::int64_t, std::int64_t) { return zone; }, name}, name, false};
}

// One call gives a table whole: a row, its methods and its spoken form for every stretch, the
// heading, title and file name; and a day the clock skipped gives its refusal and nothing else.
TEST(StretchTable, HoldsEveryRowWholeOrOnlyTheRefusal) {
    const auto plan = DayPlan({2026, 10, 25}, {{Cycles::TimeMode::TrueSolar, -3.7}}, ClockOf(TestZones::Madrid2026(), "Europe/Madrid"));
    ASSERT_FALSE(plan.problem);
    ASSERT_FALSE(plan.found.stretches.empty());
    EXPECT_EQ(plan.rows.size(), plan.found.stretches.size());
    EXPECT_EQ(plan.methods.size(), plan.found.stretches.size());
    EXPECT_EQ(plan.spoken.size(), plan.found.stretches.size());
    EXPECT_EQ(plan.pillars.size(), 3u);
    EXPECT_EQ(plan.title, "Plan of 2026-10-25");
    EXPECT_EQ(plan.fileName, "zentavo-plan-2026-10-25.ics");
    EXPECT_EQ(plan.heading.rfind("2026-10-25, the day by true solar time at longitude 3.7 W; times on the clock of Europe/Madrid: "
                                 "UTC+02:00, UTC+01:00 from 2026-10-25 02:00",
                                 0),
              0u)
        << plan.heading;

    const auto skipped = DayPlan({2011, 12, 30}, {}, ClockOf(TestZones::Apia2011(), "Pacific/Apia"));
    ASSERT_TRUE(skipped.problem);
    EXPECT_EQ(skipped.problem->kind, Cycles::ProblemKind::DayNeverHappened);
    EXPECT_TRUE(skipped.rows.empty() && skipped.heading.empty() && skipped.pillars.empty());
}

// A search that finds nothing says so, in the one wording every front end uses.
TEST(StretchTable, ASearchThatFindsNothingSaysSo) {
    Cycles::PointQuery none;  // D1, which opens on neither day
    none.points[5] = true;
    const auto found = PointSearch(none, {2026, 12, 15}, 2, {}, ClockOf(Cycles::ClockZone(60), "Europe/Berlin"));
    ASSERT_FALSE(found.problem);
    EXPECT_EQ(found.notFound, "not open in these days");
    EXPECT_EQ(found.title, "D1 open from 2026-12-15");
    EXPECT_EQ(found.fileName, "zentavo-D1-2026-12-15.ics");
}

// The words the calculation leaves to the wording: the search of all sixty points by name, and a
// method's closed double-hour in its column.
TEST(StretchTable, TheWordingNamesEveryPointAndAClosedHour) {
    const auto every = PointSearch(Cycles::EveryPointQuery(), {2026, 12, 15}, 1, {}, ClockOf(Cycles::ClockZone(60), "Europe/Berlin"));
    ASSERT_FALSE(every.problem);
    EXPECT_EQ(every.title, "every point open from 2026-12-15");
    EXPECT_EQ(every.heading.rfind("every point open", 0), 0u) << every.heading;
    int closed = 0;
    for (const auto& methods : every.methods)
        for (const auto& answer : methods.answers) {
            closed += answer.Closed() ? 1 : 0;
            EXPECT_EQ(Wording::MethodCodes(answer), answer.Closed() ? "closed" : answer.Codes(" ", "?"));
        }
    EXPECT_GT(closed, 0);
}

// A search typed on any front end: the readers' forms in every language, and a meridian's name in
// the language spoken only, in any case, a hyphen for a space. The names are those of the
// catalogues (Focks for German, Soulie de Morant for French: tests/NamesTest.cpp).
TEST(StretchTable, ASearchIsReadInTheLanguageSpoken) {
    struct Case {
        const char* language;
        const char* typed;
        int firstPoint;  // of the meridian's five; -1 for a refusal
    };
    const Case cases[] = {
        {"de", "Dünndarm", 40},      {"de", "DÜNNDARM", 40},     {"de", "dünndarm", 40},
        {"de", "small-intestine", 40}, {"de", "f", 40},          {"de", "F1", 40},
        {"fr", "intestin-grêle", 40}, {"fr", "Poumon", 0},       {"fr", "Dünndarm", -1},
        {"en", "Dünndarm", -1},       {"de", "Dünn", -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Wording::SetLanguage(c.language));
        const auto read = ReadSearchedPoint(c.typed);
        Wording::SetLanguage("en");
        ASSERT_EQ(static_cast<bool>(read), c.firstPoint >= 0) << c.language << " " << c.typed;
        if (read) {
            EXPECT_TRUE(read.Value().points[static_cast<std::size_t>(c.firstPoint)]) << c.language << " " << c.typed;
        }
    }
}

// The hand the wheel is asked for, set where the day's stretches hold it; a clock time of the date
// the clock skips, or one the plan's stretches do not hold (a day by the sun begins later), is
// refused as a fact, said as the command line has always said it.
TEST(DayWheel, SetsTheHandAskedOrRefusesIt) {
    const Clock madrid = ClockOf(TestZones::Madrid2026(), "Europe/Madrid");
    struct Case {
        Cycles::CivilDate date;
        Cycles::TimeSetting setting;
        std::optional<ClockTime> onClock;
        std::optional<std::int64_t> at;
        std::string refused;   // the refusal said, or empty
        std::int64_t hand;     // the hand's minute on the dial, or -1 for none
    };
    const Case cases[] = {
        {{2026, 6, 15}, {}, ClockTime{12, 0}, std::nullopt, "", 720},
        {{2026, 6, 15}, {}, std::nullopt, TestZones::UtcMinute(2026, 6, 15, 10, 30), "", 750},
        {{2026, 6, 15}, {}, std::nullopt, TestZones::UtcMinute(2026, 6, 16, 10, 30), "", -1},
        {{2026, 3, 29}, {}, ClockTime{2, 30}, std::nullopt,
         "clock time 2026-03-29 02:30 does not exist in Europe/Madrid: clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00)", -1},
        {{2026, 6, 15}, {Cycles::TimeMode::MeanSolar, 150}, ClockTime{23, 50}, std::nullopt,
         "2026-06-15 23:50 is not in the stretches of this day's plan", -1},
    };
    for (const auto& c : cases) {
        const auto plan = DayPlan(c.date, {c.setting}, madrid);
        ASSERT_FALSE(plan.problem);
        WheelAsked asked;
        asked.date = c.date;
        asked.handOnClock = c.onClock;
        asked.handAt = c.at;
        const auto wheel = WheelOfDay(plan, madrid, asked);
        EXPECT_EQ(wheel.problem ? Wording::Describe(*wheel.problem) : "", c.refused);
        if (!c.refused.empty()) {
            EXPECT_TRUE(wheel.picture.groups.empty()) << c.refused;
            continue;
        }
        const auto& groups = wheel.picture.groups;
        const auto hand = std::find_if(groups.begin(), groups.end(), [](const Wheel::Group& group) { return group.role == "hand"; });
        EXPECT_EQ(hand == groups.end() ? -1 : hand->dialMinute, c.hand);
    }
}

}  // namespace
}  // namespace Views
