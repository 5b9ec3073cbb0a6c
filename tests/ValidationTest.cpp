/*
 * Checks the validators of a moment's fields and the sentences said for their refusals. Values go
 * through a validator, whose result either passes or carries a Problem; the first tests look at
 * that outcome, the later ones hand a Problem to Wording::Describe and compare the whole sentence.
 * The zone problems are filled in by hand, so no time zone is looked up here.
 */
#include <gtest/gtest.h>

#include "Cycles/Validation.h"
#include "Wording/Problems.h"

namespace Cycles {
namespace {

// Turns acceptance into nullopt, so that accepted and refused rows of a table go through the same
// EXPECT_EQ.
std::optional<Problem> RefusalOf(const Result<>& checked) {
    if (checked) return std::nullopt;
    return checked.Refusal();
}

TEST(ValidateMoment, RefusesEachFieldJustPastItsBoundary) {
    struct Case { int year, month, day, hour, minutes; std::optional<Problem> expected; };
    // The day's upper bound follows month and year: 29 February passes in 2004, is refused against
    // 1..28 in 2005, and 30 February 2004 against 1..29.
    const Case cases[] = {
        {2002, 1, 1, 0, 0, std::nullopt},
        {2061, 12, 31, 23, 59, std::nullopt},
        {2001, 12, 31, 12, 0, OutsideRange(Field::Year, 2001, 2002, 2061)},
        {2062, 1, 1, 12, 0, OutsideRange(Field::Year, 2062, 2002, 2061)},
        {2003, 0, 1, 12, 0, OutsideRange(Field::Month, 0, 1, 12)},
        {2003, 13, 1, 12, 0, OutsideRange(Field::Month, 13, 1, 12)},
        {2004, 2, 29, 12, 0, std::nullopt},
        {2005, 2, 29, 12, 0, OutsideRange(Field::Day, 29, 1, 28)},
        {2004, 2, 30, 12, 0, OutsideRange(Field::Day, 30, 1, 29)},
        {2003, 4, 31, 12, 0, OutsideRange(Field::Day, 31, 1, 30)},
        {2003, 4, 0, 12, 0, OutsideRange(Field::Day, 0, 1, 30)},
        {2003, 4, 30, 24, 0, OutsideRange(Field::Hour, 24, 0, 23)},
        {2003, 4, 30, -1, 0, OutsideRange(Field::Hour, -1, 0, 23)},
        {2003, 4, 30, 23, 60, OutsideRange(Field::Minutes, 60, 0, 59)},
        {2003, 4, 30, 23, -1, OutsideRange(Field::Minutes, -1, 0, 59)},
        // The first wrong field is named.
        {2062, 13, 32, 24, 60, OutsideRange(Field::Year, 2062, 2002, 2061)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf(ValidateMoment(c.year, c.month, c.day, c.hour, c.minutes)), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minutes;
}

TEST(ValidateMoment, ExtremeValuesAreRefusedNotWrapped) {
    // Cut to 32 bits this would be 2002, a year that passes; the month below would likewise become
    // 1.
    EXPECT_FALSE(ValidateYear(2002LL + (1LL << 32)));
    EXPECT_FALSE(ValidateMonth(1LL + (1LL << 32)));
    EXPECT_FALSE(ValidateDay(2003, 1, INT64_MIN));
    // Day 1 exists in every month, so the refusal has to come from the month.
    EXPECT_FALSE(ValidateDay(2003, INT64_MAX, 1));
}

TEST(Describe, NamesTheFieldAndItsRange) {
    // Refusal() is read without a check first, so each value in this test must stay outside its
    // range.
    EXPECT_EQ(Wording::Describe(ValidateYear(2062).Refusal()), "year 2062 is outside 2002..2061");
    EXPECT_EQ(Wording::Describe(ValidateDay(2005, 2, 29).Refusal()), "day 29 is outside 1..28");
    EXPECT_EQ(Wording::Describe(ValidateMinutes(75).Refusal()), "minutes 75 is outside 0..59");
}

// The practitioner's zones zentavo-cli cannot follow, said with the zone and what it offers instead.
TEST(Describe, SaysAZoneTheClockCannotFollow) {
    struct Case {
        ProblemKind kind;
        // `other` is the directory searched for an unknown zone, but the zone to use instead for
        // one with leap seconds; both travel in Problem::typed.
        std::string zone, other, said;
    };
    const Case cases[] = {
        {ProblemKind::UnknownZone, "Europe/Madird", "/usr/share/zoneinfo",
         "TZ 'Europe/Madird' names no time zone this system has (none in /usr/share/zoneinfo); set TZ to a zone such as "
         "Europe/Madrid, unset it for the system's zone, or give --utc-offset"},
        {ProblemKind::LeapSecondZone, "right/Asia/Tokyo", "Asia/Tokyo",
         "the time zone 'right/Asia/Tokyo' counts leap seconds: its clock is seconds off the minutes of UTC, and its file keeps "
         "no rule for the years ahead; use a zone without them (such as Asia/Tokyo) or give --utc-offset"},
    };
    for (const auto& c : cases) {
        Problem problem;
        problem.kind = c.kind;
        problem.zone = c.zone;
        problem.typed = c.other;
        EXPECT_EQ(Wording::Describe(problem), c.said);
    }
}

}  // namespace
}  // namespace Cycles
