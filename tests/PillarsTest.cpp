/*
 * Checks the calculation of the year, month, day and hour pillars, first against worked moments
 * and then step by step. The steps share a CalculationState: RunDateStep fills in the date's
 * indexes, and RunTimeStep builds the hour index on the day index it finds there, so the date step
 * has to run first. The last tests walk through each day from 2002 to 2061 and compare
 * neighbouring days, which shows a slip at a month or year end that single examples could miss.
 */
#include <gtest/gtest.h>

#include "Cycles/Pillars.h"

namespace Cycles {
namespace {

struct WorkedMoment {
    int year, month, day, hour, minutes;
    const char *yearPair, *monthPair, *dayPair, *hourTriple;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorkedMoment. Without it a failing case would be shown as raw bytes.
void PrintTo(const WorkedMoment& m, std::ostream* os) {
    *os << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minutes;
}

class WorkedMoments : public ::testing::TestWithParam<WorkedMoment> {};

TEST_P(WorkedMoments, GiveTheirPillars) {
    const auto& m = GetParam();
    const auto result = PillarsOf(m.year, m.month, m.day, m.hour, m.minutes);
    // A refused moment has no pillars to read, so the test ends before Value() is called.
    ASSERT_TRUE(result);
    EXPECT_EQ(result.Value().year.View(), m.yearPair);
    EXPECT_EQ(result.Value().month.View(), m.monthPair);
    EXPECT_EQ(result.Value().day.View(), m.dayPair);
    EXPECT_EQ(result.Value().hour.View(), m.hourTriple);
}

// The second letter of the hour triple follows the two-hour period, counted from a at 3:00: 14:30
// is in period 5, hence the f of Lf1, and 0:30 is in period 10, hence the k of Kk2.
INSTANTIATE_TEST_SUITE_P(Cycles, WorkedMoments, ::testing::Values(
    WorkedMoment{2002, 1, 1, 3, 0, "Ge", "Al", "Dd", "Fa2"},
    WorkedMoment{2002, 1, 1, 0, 30, "Ge", "Al", "Dd", "Kk2"},
    WorkedMoment{2003, 10, 5, 14, 30, "Hf", "Gi", "Aj", "Lf1"},
    WorkedMoment{2004, 2, 29, 23, 15, "Kg", "Fa", "Ca", "Gk1"},
    WorkedMoment{2004, 3, 1, 1, 0, "Kg", "Eb", "Db", "Ll2"},
    WorkedMoment{2005, 3, 10, 8, 0, "Lh", "Db", "Hd", "Fc2"},
    WorkedMoment{2006, 11, 20, 8, 0, "Fi", "Dj", "Hl", "Fc2"},
    WorkedMoment{2061, 12, 31, 12, 0, "Ad", "Bk", "Hf", "Ce3"}));

TEST(HourPeriod, BoundariesFallInTheRightPeriodAloneAndThroughTheStep) {
    // 24:00 is a minute of the day the period knows, but no time the step accepts.
    struct Case { int hour, minutes, period; };
    const Case cases[] = {
        {0, 0, 10},  {0, 59, 10},  {1, 0, 11},   {2, 59, 11},  {3, 0, 0},   {4, 59, 0},
        {5, 0, 1},   {22, 59, 9},  {23, 0, 10},  {23, 59, 10}, {24, 0, 10},
    };
    CalculationState state;
    // This date is the first of the day count, so its block of hour entries starts at 0 and
    // HourIndex below equals the period itself.
    ASSERT_TRUE(RunDateStep(state, 2002, 1, 1));
    for (const auto& c : cases) {
        const int minuteOfDay = c.hour * 60 + c.minutes;
        // The 7 is the previous period to fall back on. No case expects 7, so a wrong fallback
        // would show.
        EXPECT_EQ(HourPeriodOf(minuteOfDay, 7), c.period) << c.hour << ":" << c.minutes;
        if (c.hour == 24) continue;
        ASSERT_TRUE(RunTimeStep(state, c.hour, c.minutes));
        EXPECT_EQ(state.HourPeriod, c.period) << c.hour << ":" << c.minutes;
        EXPECT_EQ(state.MinuteOfDay, minuteOfDay);
        EXPECT_EQ(state.hourTimes60, c.hour * 60);
        EXPECT_EQ(state.HourIndex, c.period);  // day entry 0
    }
}

TEST(HourPeriod, AMinuteOutsideTheDayKeepsThePreviousPeriod) {
    EXPECT_EQ(HourPeriodOf(-1, 4), 4);
    // 1440, which is 24:00, still has a period; 1441 is the first minute past it.
    EXPECT_EQ(HourPeriodOf(1441, 6), 6);
}

TEST(DateStep, LeapDayAndTheDayAfterAreConsecutiveEntries) {
    CalculationState state;
    ASSERT_TRUE(RunDateStep(state, 2004, 2, 29));
    // 365 + 365 + 31 + 28 = 789 days after 2002-01-01, and 789 leaves 9 when divided by 60.
    EXPECT_EQ(state.DayIndex, 9);
    EXPECT_EQ(state.DaysInMonth[1], 29);
    ASSERT_TRUE(RunDateStep(state, 2004, 3, 1));
    EXPECT_EQ(state.DayIndex, 10);
    ASSERT_TRUE(RunDateStep(state, 2005, 3, 1));
    // The same state held 29 for 2004, so the date step must set February anew for each year.
    EXPECT_EQ(state.DaysInMonth[1], 28);
}

TEST(Steps, ARefusedInputLeavesTheStateAsItWas) {
    CalculationState state;
    ASSERT_TRUE(RunDateStep(state, 2003, 10, 5));
    ASSERT_TRUE(RunTimeStep(state, 14, 30));
    // Copied after both steps, so the comparison at the end covers the fields of the date and of
    // the time.
    const auto before = state;
    EXPECT_FALSE(RunDateStep(state, 2062, 1, 1));
    EXPECT_FALSE(RunDateStep(state, 2005, 2, 29));
    // The smallest int, written as a difference because 2147483648 does not fit an int.
    EXPECT_FALSE(RunDateStep(state, -2147483647 - 1, 1, 1));
    EXPECT_FALSE(RunTimeStep(state, 24, 0));
    EXPECT_FALSE(RunTimeStep(state, 14, -1));
    EXPECT_TRUE(state == before);
}

// The day count exactly as practitioners write it out: whole years one by one, then the months
// of the year with February set for that year, then the days.
int DayIndexCountedByHand(int year, int month, int day) {
    // For 2004-03-01 this adds 365 + 365 for the years, 31 + 29 for the months and 0 for the day:
    // 790, which comes down to 10.
    int count = 0;
    // Dividing by 4 is enough for leap years here, as no century year lies between 2002 and 2061.
    for (int y = 2002; y < year; ++y) count += (y % 4 == 0) ? 366 : 365;
    int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    lengths[1] = (year % 4 == 0) ? 29 : 28;
    for (int m = 1; m < month; ++m) count += lengths[m - 1];
    count += day - 1;
    while (count > 59) count -= 60;
    return count;
}

TEST(WholeRange, EveryDayAdvancesTheCyclesByOne) {
    CalculationState state;
    ASSERT_TRUE(RunDateStep(state, 2002, 1, 1));
    auto previous = state;
    int days = 1;
    for (int year = 2002; year <= 2061; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= MonthLength(year, month); ++day) {
                // The first day was run before the loop to give previous a value, and is already
                // counted in days.
                if (year == 2002 && month == 1 && day == 1) continue;
                ASSERT_TRUE(RunDateStep(state, year, month, day));
                ASSERT_EQ(state.DayIndex, (previous.DayIndex + 1) % 60) << year << "-" << month << "-" << day;
                ASSERT_EQ(state.DayIndex, DayIndexCountedByHand(year, month, day));
                // No wrap at 60 is needed: the sixty years use the indexes 0 to 59 once each.
                ASSERT_EQ(state.YearIndex, previous.YearIndex + (month == 1 && day == 1 ? 1 : 0));
                ASSERT_EQ(state.MonthIndex, (previous.MonthIndex + (day == 1 ? 1 : 0)) % 60);
                // Every hour of a day is in the block of its day entry.
                ASSERT_TRUE(RunTimeStep(state, 12, 0));
                // Five blocks of 12 make up the 60 hour entries. Day entry 42, for example, has
                // block 2, so noon is 24 + 4 = 28.
                ASSERT_EQ(state.HourIndex, 12 * (state.DayIndex % 5) + 4);  // 12:00 is period 4
                previous = state;
                ++days;
            }
        }
    }
    // The 15 leap days are those of 2004 to 2060. The total also checks MonthLength, which sets
    // the bound of the day loop.
    EXPECT_EQ(days, 60 * 365 + 15);
    EXPECT_EQ(state.YearIndex, 59);
}

TEST(WholeRange, DaysSixtyApartShareTheirPairAndDaysFiveApartTheirHours) {
    const auto a = PillarsOf(2010, 6, 15, 10, 20);
    const auto b = PillarsOf(2010, 8, 14, 10, 20);  // 60 days on
    const auto c = PillarsOf(2010, 6, 20, 9, 5);    // 5 days on, same period
    EXPECT_EQ(a.Value().day, b.Value().day);
    // 10:20 and 9:05 both lie in the period from 9:00 to 10:59, and the blocks of hours repeat
    // after five days.
    EXPECT_EQ(a.Value().hour, c.Value().hour);
    EXPECT_NE(a.Value().day, c.Value().day);
}

}  // namespace
}  // namespace Cycles
