#include <gtest/gtest.h>

#include "Views/Stretches.h"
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
    Cycles::PointQuery none;  // no point wanted
    none.name = "nothing";
    const auto found = PointSearch(none, {2026, 12, 15}, 2, {}, ClockOf(Cycles::ClockZone(60), "Europe/Berlin"));
    ASSERT_FALSE(found.problem);
    EXPECT_EQ(found.notFound, "not open in these days");
    EXPECT_EQ(found.title, "nothing open from 2026-12-15");
    EXPECT_EQ(found.fileName, "zentavo-nothing-2026-12-15.ics");
}

}  // namespace
}  // namespace Views
