#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Cycles/Pillars.h"
#include "Cycles/SolarTime.h"
#include "tests/Said.h"
#include "Wording/Wording.h"

namespace Cycles {
namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    return SecondsFromCivil({{year, month, day}, hour, minute, 0});
}

// The equation of time from the sun's apparent right ascension, after Meeus chapters 22, 25 and
// 28.1, with the C library's trigonometry: an independent account of the same quantity, with
// nutation and aberration, good to about a second.
double ApparentSunEquationOfTime(std::int64_t utcSeconds) {
    const double pi = 3.14159265358979323846, rad = pi / 180;
    const double t = (static_cast<double>(utcSeconds) / 86400.0 + 2440587.5 - 2451545.0) / 36525.0;
    const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * rad;
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                          (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double omega = (125.04 - 1934.136 * t) * rad;
    const double lambda = (l0 + centre - 0.00569 - 0.00478 * std::sin(omega)) * rad;
    const double epsilon0 = (84381.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600;
    const double epsilon = (epsilon0 + 0.00256 * std::cos(omega)) * rad;
    const double alpha = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / rad;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * rad, moonLongitude = (218.3165 + 481267.8813 * t) * rad;
    const double nutation = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunLongitude) -
                             0.23 * std::sin(2 * moonLongitude) + 0.21 * std::sin(2 * omega)) / 3600;
    const double degrees = std::remainder(l0 - 0.0057183 - alpha + nutation * std::cos(epsilon), 360.0);
    return degrees * 240;
}

TEST(EquationOfTime, GivesThePublishedValues) {
    struct Case { std::int64_t instant; double seconds; const char* source; };
    const Case cases[] = {
        {Utc(1992, 10, 13, 0), 13 * 60 + 42.7, "Meeus, example 28.b (0h TD)"},
        {Utc(2005, 1, 10, 0), -444, "2005-01-10 0h UT"},
        {Utc(2016, 10, 26, 21), 16.12 * 60, "2016-10-26 21h UT"},
    };
    for (const auto& c : cases) EXPECT_NEAR(EquationOfTime(c.instant), c.seconds, 2.0) << c.source;
}

TEST(EquationOfTime, StaysWithinFourSecondsOfTheApparentSunAcrossTheTables) {
    // Every 37 hours from 2002 to 2061: all seasons, all hours, the whole nutation cycle.
    double worst = 0;
    for (std::int64_t instant = Utc(2002, 1, 1, 0); instant < Utc(2062, 1, 1, 0); instant += 37 * 3600)
        worst = std::max(worst, std::fabs(EquationOfTime(instant) - ApparentSunEquationOfTime(instant)));
    EXPECT_LT(worst, 4.0);
}

TEST(SolarTrigonometry, MatchesTheLibraryToTheLastBitsAtAnyAngle) {
    for (double degrees = -40000; degrees < 40000; degrees += 0.731) {
        const double radians = degrees * 3.14159265358979323846 / 180;
        ASSERT_NEAR(SineOfDegrees(degrees), std::sin(radians), 2e-13) << degrees;
        ASSERT_NEAR(CosineOfDegrees(degrees), std::cos(radians), 2e-13) << degrees;
    }
    EXPECT_EQ(SineOfDegrees(0), 0.0);
    EXPECT_EQ(CosineOfDegrees(0), 1.0);
    EXPECT_EQ(SineOfDegrees(90), 1.0);
    EXPECT_EQ(CosineOfDegrees(-180), -1.0);
}

// Recorded from the Linux build (x86-64, GCC 12); see the test below.
constexpr std::uint64_t SolarBitsDigest = 7332053365543958292u;

TEST(SolarTrigonometry, GivesTheSameBitsOnEveryPlatform) {
    // The same instants and longitudes on Linux and under Wine (and, through zentavo-cli's
    // agreement test, in WebAssembly): a digest (FNV-1a) of every bit of the equation of time and
    // of the rounded corrections over sixty years. A platform whose arithmetic differs in any last
    // bit changes it.
    std::uint64_t digest = 14695981039346656037u;
    const auto mix = [&digest](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8) digest = (digest ^ (value & 0xFF)) * 1099511628211u;
    };
    double longitude = -179.95;
    for (std::int64_t instant = Utc(2002, 1, 1, 0); instant < Utc(2062, 1, 1, 0); instant += 86400 + 3599) {
        const double exact = EquationOfTime(instant);
        std::uint64_t bits;
        std::memcpy(&bits, &exact, sizeof bits);
        mix(bits);
        mix(static_cast<std::uint64_t>(SolarCorrection(instant, longitude, TimeMode::TrueSolar, 0)));
        longitude = longitude >= 179.9 ? -179.95 : longitude + 0.77;
    }
    EXPECT_EQ(digest, SolarBitsDigest);
}

TEST(SolarCorrection, IsFourMinutesADegreeRoundedOnceHalvesUp) {
    struct Case { double longitude; std::int64_t seconds; };
    const Case cases[] = {
        {15, 3600}, {-15, -3600}, {13.4, 3216}, {-123.1, -29544}, {180, 43200},
        {-180, 43200},  // one meridian with 180 E: twelve hours from the clock of UTC, taken ahead
        {0.0025, 1},     // 0.6 s
        {0.00625, 2},    // 1.5 s: a half second goes up
        {-0.00625, -1},  // -1.5 s: up as well
        {-0.001, 0},     // -0.24 s
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolarCorrection(Utc(2020, 6, 1, 12), c.longitude, TimeMode::MeanSolar, 0), c.seconds) << c.longitude;
    EXPECT_EQ(SolarCorrection(Utc(2020, 6, 1, 12), 50, TimeMode::Clock, 0), 0);
    // True solar time rounds the sum once, not its two parts.
    const std::int64_t instant = Utc(2014, 3, 14, 17);
    EXPECT_EQ(SolarCorrection(instant, -123.1, TimeMode::TrueSolar, -7 * 60),
              static_cast<std::int64_t>(std::floor(-123.1 * 240 + EquationOfTime(instant) + 0.5)));
}

TEST(SolarMoment, GivesTheReferenceMomentsWithinTwoSeconds) {
    struct Case { CivilMoment clock; std::int32_t offset; double longitude; CivilMoment solar; };
    const Case cases[] = {
        {{{2014, 3, 14}, 10, 0, 0}, -7 * 60, -123.1, {{2014, 3, 14}, 8, 38, 27}},
        {{{1988, 7, 1}, 8, 0, 0}, 9 * 60, 121.47, {{1988, 7, 1}, 7, 2, 7}},
    };
    for (const auto& c : cases) {
        const auto result = SolarMomentOf(c.clock, c.offset, c.longitude, TimeMode::TrueSolar);
        EXPECT_NEAR(static_cast<double>(SecondsFromCivil(result.moment)), static_cast<double>(SecondsFromCivil(c.solar)), 2)
            << SecondText(result.moment).View();
        EXPECT_EQ(result.utcSeconds, SecondsFromCivil(c.clock) - c.offset * 60);
    }
}

TEST(SolarMoment, MovesTheDateAcrossMidnightAndTheDayPillarWithIt) {
    // 00:10 at UTC+00:00, 10 degrees west: 40 minutes earlier, on the day before.
    const auto solar = SolarMomentOf({{2003, 10, 5}, 0, 10, 0}, 0, -10, TimeMode::MeanSolar);
    ASSERT_FALSE(solar.problem);
    EXPECT_EQ(solar.moment, (CivilMoment{{2003, 10, 4}, 23, 30, 0}));
    EXPECT_EQ(PillarsOf(2003, 10, 4, 23, 30).Value().day, PillarsOf(2003, 10, 4, 12, 0).Value().day);
    EXPECT_NE(PillarsOf(2003, 10, 4, 23, 30).Value().day, PillarsOf(2003, 10, 5, 0, 10).Value().day);
    // And forwards: 23:50 at UTC+00:00, 10 degrees east.
    EXPECT_EQ(SolarMomentOf({{2003, 10, 5}, 23, 50, 0}, 0, 10, TimeMode::MeanSolar).moment,
              (CivilMoment{{2003, 10, 6}, 0, 30, 0}));
}

TEST(SolarMoment, RefusesAMomentOutsideTheTablesByName) {
    const auto early = SolarMomentOf({{2002, 1, 1}, 0, 10, 0}, 0, -10, TimeMode::MeanSolar);
    EXPECT_EQ(Testing::Said(early.problem), "mean solar time 2001-12-31 23:30:00 is outside 2002-01-01 00:00..2061-12-31 23:59");
    const auto late = SolarMomentOf({{2061, 12, 31}, 23, 59, 0}, 0, 2, TimeMode::TrueSolar);
    EXPECT_NE(Testing::Said(late.problem).find("true solar time 2062-01-01 "), std::string::npos) << Testing::Said(late.problem);
    // The last covered minute keeps its seconds and is taken.
    EXPECT_FALSE(SolarMomentOf({{2061, 12, 31}, 23, 59, 0}, 0, 0.1, TimeMode::MeanSolar).problem);
}

TEST(SolarMoment, KeepsThePlacesDateOnBothSidesOfTheDateLine) {
    // Clock 12:00 with the sun of places on either side of the date line. The sun stands within
    // twelve hours (and the equation of time) of the clock, on the clock's date here at noon.
    // The expected times are the apparent sun's hour angle plus 12 h by PyEphem 4.1.4 (Debian's
    // python3-ephem: local apparent sidereal time less the sun's apparent right ascension), whose
    // date is taken within twelve hours of the clock; the series stays within 5 s of it.
    struct Case { const char* place; std::int32_t offset; double longitude; CivilMoment clock; CivilMoment solar; };
    const Case cases[] = {
        // Kiritimati, UTC+14:00 at 157.4 W: 10 h 29 min 36 s behind UTC, half an hour behind its clock.
        {"Kiritimati", 14 * 60, -157.4, {{2026, 6, 2}, 12, 0, 0}, {{2026, 6, 2}, 11, 32, 29}},
        // Apia, UTC+13:00 at 171.77 W.
        {"Apia", 13 * 60, -171.77, {{2026, 1, 15}, 12, 0, 0}, {{2026, 1, 15}, 11, 23, 43}},
        // Chatham, UTC+13:45 in January at 176.55 W.
        {"Chatham", 13 * 60 + 45, -176.55, {{2026, 1, 15}, 12, 0, 0}, {{2026, 1, 15}, 10, 19, 36}},
        // Pago Pago, UTC-11:00 at 170.7 W: the ordinary side, no day to move.
        {"Pago Pago", -11 * 60, -170.7, {{2026, 1, 15}, 12, 0, 0}, {{2026, 1, 15}, 11, 27, 38}},
        // A clock west of the line with the sun east of it: UTC-11:00 at 175 E.
        {"175 E on UTC-11:00", -11 * 60, 175, {{2026, 1, 15}, 12, 0, 0}, {{2026, 1, 15}, 10, 30, 26}},
    };
    for (const auto& c : cases) {
        const auto result = SolarMomentOf(c.clock, c.offset, c.longitude, TimeMode::TrueSolar);
        EXPECT_EQ(result.moment.date, c.solar.date) << c.place << ": " << SecondText(result.moment).View();
        EXPECT_NEAR(static_cast<double>(SecondsFromCivil(result.moment)), static_cast<double>(SecondsFromCivil(c.solar)), 5)
            << c.place << ": " << SecondText(result.moment).View();
    }
    // 180 E and 180 W are one meridian: one solar time, whatever the clock.
    for (std::int32_t offset : {-12 * 60, -11 * 60, 0, 12 * 60, 12 * 60 + 45, 14 * 60})
        for (const CivilMoment clock : {CivilMoment{{2026, 6, 2}, 0, 30, 0}, CivilMoment{{2026, 6, 2}, 23, 30, 0}})
            EXPECT_EQ(SolarMomentOf(clock, offset, 180, TimeMode::TrueSolar).moment,
                      SolarMomentOf(clock, offset, -180, TimeMode::TrueSolar).moment) << offset;
}

TEST(SolarMoment, NeverLiesMoreThanTwelveHoursAndTheEquationOfTimeFromTheClock) {
    // Every clock offset a zone has had (UTC-12:00 to UTC+14:00, by quarter hours) with longitudes
    // all round the earth: the sun is never a day away from the clock.
    const CivilMoment clock{{2026, 11, 3}, 12, 0, 0};  // the equation of time near its largest, +16 min
    for (std::int32_t offset = -12 * 60; offset <= 14 * 60; offset += 15) {
        for (double longitude = -180; longitude <= 180; longitude += 0.7) {
            const auto solar = SolarMomentOf(clock, offset, longitude, TimeMode::TrueSolar);
            const std::int64_t ahead = SecondsFromCivil(solar.moment) - SecondsFromCivil(clock);
            ASSERT_LE(ahead, 12 * 3600 + 17 * 60) << offset << " " << longitude;
            ASSERT_GT(ahead, -12 * 3600 + 16 * 60) << offset << " " << longitude;
        }
    }
}

}  // namespace
}  // namespace Cycles
