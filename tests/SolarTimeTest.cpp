#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Cycles/Pillars.h"
#include "Cycles/SolarTime.h"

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
constexpr std::uint64_t SolarBitsDigest = 4519114497347827717u;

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
        mix(static_cast<std::uint64_t>(SolarCorrection(instant, longitude, TimeMode::TrueSolar)));
        longitude = longitude >= 179.9 ? -179.95 : longitude + 0.77;
    }
    EXPECT_EQ(digest, SolarBitsDigest);
}

TEST(SolarCorrection, IsFourMinutesADegreeRoundedOnceHalvesUp) {
    struct Case { double longitude; std::int64_t seconds; };
    const Case cases[] = {
        {15, 3600}, {-15, -3600}, {13.4, 3216}, {-123.1, -29544}, {180, 43200}, {-180, -43200},
        {0.0025, 1},     // 0.6 s
        {0.00625, 2},    // 1.5 s: a half second goes up
        {-0.00625, -1},  // -1.5 s: up as well
        {-0.001, 0},     // -0.24 s
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolarCorrection(Utc(2020, 6, 1, 12), c.longitude, TimeMode::MeanSolar), c.seconds) << c.longitude;
    EXPECT_EQ(SolarCorrection(Utc(2020, 6, 1, 12), 50, TimeMode::Clock), 0);
    // True solar time rounds the sum once, not its two parts.
    const std::int64_t instant = Utc(2014, 3, 14, 17);
    EXPECT_EQ(SolarCorrection(instant, -123.1, TimeMode::TrueSolar),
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
    ASSERT_TRUE(solar.problem.empty());
    EXPECT_EQ(solar.moment, (CivilMoment{{2003, 10, 4}, 23, 30, 0}));
    EXPECT_EQ(PillarsOf(2003, 10, 4, 23, 30).pillars.day, PillarsOf(2003, 10, 4, 12, 0).pillars.day);
    EXPECT_NE(PillarsOf(2003, 10, 4, 23, 30).pillars.day, PillarsOf(2003, 10, 5, 0, 10).pillars.day);
    // And forwards: 23:50 at UTC+00:00, 10 degrees east.
    EXPECT_EQ(SolarMomentOf({{2003, 10, 5}, 23, 50, 0}, 0, 10, TimeMode::MeanSolar).moment,
              (CivilMoment{{2003, 10, 6}, 0, 30, 0}));
}

TEST(SolarMoment, RefusesAMomentOutsideTheTablesByName) {
    const auto early = SolarMomentOf({{2002, 1, 1}, 0, 10, 0}, 0, -10, TimeMode::MeanSolar);
    EXPECT_EQ(early.problem, "mean solar time 2001-12-31 23:30:00 is outside 2002-01-01 00:00..2061-12-31 23:59");
    const auto late = SolarMomentOf({{2061, 12, 31}, 23, 59, 0}, -12 * 60, 180, TimeMode::TrueSolar);
    EXPECT_NE(late.problem.find("true solar time 2062-01-01 "), std::string::npos) << late.problem;
    // The last covered minute keeps its seconds and is taken.
    EXPECT_TRUE(SolarMomentOf({{2061, 12, 31}, 23, 59, 0}, 0, 0.1, TimeMode::MeanSolar).problem.empty());
}

}  // namespace
}  // namespace Cycles
