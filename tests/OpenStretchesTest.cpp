#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/OpenStretches.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"

namespace Cycles {
namespace {

std::int64_t UtcMinute(int year, int month, int day, int hour, int minute = 0) {
    return SecondsFromCivil({{year, month, day}, hour, minute, 0}) / 60;
}

// Madrid's clock in 2026: UTC+01:00, UTC+02:00 from 29 March 01:00 UTC, UTC+01:00 again from
// 25 October 01:00 UTC.
ClockZone Madrid2026() {
    return ClockZone({{UtcMinute(2026, 1, 1, 0), 60}, {UtcMinute(2026, 3, 29, 1), 120}, {UtcMinute(2026, 10, 25, 1), 60}});
}

// What the one moment calculation says at a UTC minute, without the search: the clock's reading,
// turned into solar time the way a single moment is, then pillars and points.
struct Answer {
    ActivePoint man, woman;
};
Answer BruteForce(std::int64_t utcMinute, const TimeSetting& setting, const ClockZone& zone) {
    const std::int32_t offset = zone.OffsetAt(utcMinute);
    CivilMoment moment = CivilFromSeconds((utcMinute + offset) * 60);
    if (setting.mode != TimeMode::Clock) moment = SolarMomentOf(moment, offset, setting.longitude, setting.mode).moment;
    const auto result = PillarsOf(moment.date.year, moment.date.month, moment.date.day, moment.hour, moment.minute);
    EXPECT_FALSE(result.refusal);
    return {*SelectActivePoint(result.pillars, Sex::Man), *SelectActivePoint(result.pillars, Sex::Woman)};
}

struct Window {
    const char* name;
    std::int64_t from;
    std::int32_t days;
    TimeSetting setting;
    ClockZone zone;
};

std::vector<Window> Windows() {
    std::vector<Window> windows = {
        {"clock at UTC+01:00", UtcMinute(2003, 10, 4, 20), 3, {}, ClockZone(60)},
        {"clock from the tables' first minute", UtcMinute(2002, 1, 1, 0), 2, {}, ClockZone(0)},
        {"clock through spring forward", UtcMinute(2026, 3, 28, 0), 3, {}, Madrid2026()},
        {"clock through autumn back", UtcMinute(2026, 10, 24, 0), 3, {}, Madrid2026()},
        {"true solar, Madrid, spring", UtcMinute(2026, 3, 28, 0), 3, {TimeMode::TrueSolar, -3.7}, Madrid2026()},
        {"true solar, Madrid, autumn", UtcMinute(2026, 10, 24, 0), 3, {TimeMode::TrueSolar, -3.7}, Madrid2026()},
        {"true solar, far west", UtcMinute(2014, 3, 13, 0), 3, {TimeMode::TrueSolar, -123.1}, ClockZone(-7 * 60)},
        {"true solar, date line east", UtcMinute(2030, 11, 1, 0), 2, {TimeMode::TrueSolar, 179.99}, ClockZone(12 * 60)},
        {"true solar, date line west", UtcMinute(2030, 2, 10, 0), 2, {TimeMode::TrueSolar, -179.99}, ClockZone(-12 * 60)},
        {"mean solar, Shanghai", UtcMinute(2020, 6, 30, 0), 2, {TimeMode::MeanSolar, 121.47}, ClockZone(8 * 60)},
        {"true solar, up to the tables' end", UtcMinute(2061, 12, 29, 0), 2, {TimeMode::TrueSolar, 0}, ClockZone(0)},
    };
    // And windows spread over the sixty years, with places and modes drawn by a fixed recipe.
    std::uint32_t seed = 20021;
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < 16; ++i) {
        const std::int64_t from = UtcMinute(2002, 1, 3, 0) + next(58 * 365) * 1440LL + next(1440);
        const double longitude = static_cast<double>(next(3600)) / 10 - 180;
        const auto mode = static_cast<TimeMode>(next(3));
        windows.push_back({"drawn", from, 2, {mode, longitude}, ClockZone(static_cast<std::int32_t>(next(26 * 4)) * 15 - 12 * 60)});
    }
    return windows;
}

TEST(OpenStretches, AgreeWithTheMomentCalculationMinuteByMinute) {
    std::int64_t minutes = 0;
    for (const auto& w : Windows()) {
        SCOPED_TRACE(w.name);
        const std::int64_t to = w.from + w.days * 1440;
        const auto every = FindOpenStretches(EveryPointQuery(), w.from, to, w.setting, w.zone);
        ASSERT_EQ(every.problem, "");
        ASSERT_FALSE(every.stretches.empty());
        // The stretches tile the window, and no two neighbours show the same points.
        EXPECT_EQ(every.stretches.front().utcFirst, w.from);
        EXPECT_EQ(every.stretches.back().utcEnd, to);
        for (std::size_t k = 0; k + 1 < every.stretches.size(); ++k) {
            EXPECT_EQ(every.stretches[k].utcEnd, every.stretches[k + 1].utcFirst);
            EXPECT_FALSE(every.stretches[k].man == every.stretches[k + 1].man &&
                         every.stretches[k].woman == every.stretches[k + 1].woman);
        }
        // One point and one meridian: the minutes that the calculation gives them.
        PointQuery point, meridian;
        ASSERT_EQ(ReadPointQuery(std::string(TrimmedCode(every.stretches[1].man)), point), "");
        ASSERT_EQ(ReadPointQuery(std::string(1, MeridianLetters[static_cast<std::size_t>(every.stretches[2].man.pointIndex / 5)]), meridian), "");
        const auto ofPoint = FindOpenStretches(point, w.from, to, w.setting, w.zone);
        const auto ofMeridian = FindOpenStretches(meridian, w.from, to, w.setting, w.zone);

        std::size_t k = 0, p = 0, m = 0;
        for (std::int64_t minute = w.from; minute < to; ++minute, ++minutes) {
            const Answer answer = BruteForce(minute, w.setting, w.zone);
            while (every.stretches[k].utcEnd <= minute) ++k;
            ASSERT_EQ(every.stretches[k].man, answer.man) << "UTC minute " << minute;
            ASSERT_EQ(every.stretches[k].woman, answer.woman) << "UTC minute " << minute;
            while (p < ofPoint.stretches.size() && ofPoint.stretches[p].utcEnd <= minute) ++p;
            const bool inPoint = p < ofPoint.stretches.size() && ofPoint.stretches[p].utcFirst <= minute;
            ASSERT_EQ(inPoint, point.Wants(answer.man.pointIndex)) << "UTC minute " << minute;
            while (m < ofMeridian.stretches.size() && ofMeridian.stretches[m].utcEnd <= minute) ++m;
            const bool inMeridian = m < ofMeridian.stretches.size() && ofMeridian.stretches[m].utcFirst <= minute;
            ASSERT_EQ(inMeridian, meridian.Wants(answer.man.pointIndex)) << "UTC minute " << minute;
            if (inMeridian) {
                ASSERT_EQ(ofMeridian.stretches[m].man, answer.man);
            }
        }
        // The clock's times are those of the first and last minute.
        for (const auto& s : every.stretches) {
            EXPECT_EQ(s.clockFirst, CivilFromSeconds((s.utcFirst + w.zone.OffsetAt(s.utcFirst)) * 60));
            EXPECT_EQ(s.clockLast, CivilFromSeconds((s.utcEnd - 1 + w.zone.OffsetAt(s.utcEnd - 1)) * 60));
        }
    }
    std::cout << "[ brute force ] " << minutes << " minutes, each through the moment calculation\n";
}

TEST(OpenStretches, ADayIsThirteenStretchesWithTheClocksChangeInsideOne) {
    // Clock time at UTC+01:00: the plan's thirteen stretches, in UTC one hour earlier.
    const ClockZone zone(60);
    const auto span = UtcSpanOfDay({2003, 10, 5}, {}, zone);
    EXPECT_EQ(span.first, UtcMinute(2003, 10, 4, 23));
    EXPECT_EQ(span.end, UtcMinute(2003, 10, 5, 23));
    const auto day = FindOpenStretches(EveryPointQuery(), span.first, span.end, {}, zone);
    ASSERT_EQ(day.stretches.size(), 13u);
    EXPECT_EQ(TrimmedCode(day.stretches[7].man), "F1");  // 13:00-14:59, the overview's moment
    EXPECT_EQ(day.stretches[7].clockFirst, (CivilMoment{{2003, 10, 5}, 13, 0, 0}));

    // The day the clocks go back: 01:00-02:59 lasts three real hours, still one stretch.
    const auto autumn = UtcSpanOfDay({2026, 10, 25}, {}, Madrid2026());
    const auto back = FindOpenStretches(EveryPointQuery(), autumn.first, autumn.end, {}, Madrid2026());
    ASSERT_EQ(back.stretches.size(), 13u);
    EXPECT_EQ(back.stretches[1].utcEnd - back.stretches[1].utcFirst, 180);
    // The true solar day: its first minute is the solar day's 00:00, the one before is not.
    const TimeSetting sun{TimeMode::TrueSolar, 13.4};
    const auto solar = UtcSpanOfDay({2026, 12, 15}, sun, ClockZone(60));
    EXPECT_EQ(CalculationMinute(solar.first, sun, ClockZone(60)), UtcMinute(2026, 12, 15, 0));
    EXPECT_LT(CalculationMinute(solar.first - 1, sun, ClockZone(60)), UtcMinute(2026, 12, 15, 0));
    EXPECT_EQ(FindOpenStretches(EveryPointQuery(), solar.first, solar.end, sun, ClockZone(60)).stretches.size(), 13u);
}

TEST(OpenStretches, ASearchThatLeavesTheTablesIsRefusedByName) {
    const auto found = FindOpenStretches(EveryPointQuery(), UtcMinute(2061, 12, 31, 0), UtcMinute(2062, 1, 2, 0),
                                         {TimeMode::MeanSolar, 15}, ClockZone(60));
    EXPECT_TRUE(found.stretches.empty());
    EXPECT_EQ(found.problem, "mean solar time 2062-01-01 00:00:00 is outside 2002-01-01 00:00..2061-12-31 23:59");
}

TEST(ClockZone, FindsAClockMinuteAcrossTheChanges) {
    const ClockZone zone = Madrid2026();
    // An ordinary minute; one skipped in spring gives the minute the clock jumps at; one shown
    // twice in autumn gives its first showing.
    EXPECT_EQ(zone.FirstReaching(UtcMinute(2026, 3, 28, 10), UtcMinute(2026, 3, 27, 0)), UtcMinute(2026, 3, 28, 9));
    EXPECT_EQ(zone.FirstReaching(UtcMinute(2026, 3, 29, 2, 30), UtcMinute(2026, 3, 28, 0)), UtcMinute(2026, 3, 29, 1));
    EXPECT_EQ(zone.FirstReaching(UtcMinute(2026, 10, 25, 2, 30), UtcMinute(2026, 10, 24, 0)), UtcMinute(2026, 10, 25, 0, 30));
    EXPECT_EQ(zone.OffsetAt(UtcMinute(2025, 7, 1, 0)), 60);  // before the first change, the first offset
    EXPECT_EQ(zone.NextChangeAfter(UtcMinute(2026, 10, 25, 1)), INT64_MAX);
    EXPECT_EQ(ClockZone(std::vector<OffsetChange>{}).OffsetAt(0), 0);
}

TEST(PointQuery, ReadsCodesLettersAndNamesInAnyCase) {
    struct Case { const char* text; std::vector<int> points; const char* name; };
    const Case cases[] = {
        {"F1", {40}, "F1"},           {"f1", {40}, "F1"},         {"K34", {50}, "K34"},
        {"a9", {3}, "A9"},            {" J11 ", {59}, "J11"},     {"f", {40, 41, 42, 43, 44}, "Small Intestine"},
        {"Small Intestine", {40, 41, 42, 43, 44}, "Small Intestine"},
        {"small-intestine", {40, 41, 42, 43, 44}, "Small Intestine"},
        {"LUNG", {0, 1, 2, 3, 4}, "Lung"}, {"j", {55, 56, 57, 58, 59}, "Triple Heater"},
    };
    for (const auto& c : cases) {
        PointQuery query;
        ASSERT_EQ(ReadPointQuery(c.text, query), "") << c.text;
        std::vector<int> wanted;
        for (int i = 0; i < 60; ++i)
            if (query.Wants(i)) wanted.push_back(i);
        EXPECT_EQ(wanted, c.points) << c.text;
        EXPECT_EQ(query.name, c.name) << c.text;
    }
    for (const char* text : {"", "F9", "X1", "m", "F1 F2", "Small", "F01", "F1\x1b"}) {
        PointQuery query;
        EXPECT_NE(ReadPointQuery(text, query).find("is not a point code (such as F1 or K34)"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Cycles

namespace Cycles {
namespace {

TEST(MomentOnClock, PlacesTheClockMinuteAndAnnouncesTheNextStretch) {
    // 12:57 by the clock at UTC+00:00 with solar time equal to it: F1 opens at 13:00 for a man.
    const ClockZone zone(0);
    const auto near = ReadMomentOnClock({{2003, 10, 5}, 12, 57, 0}, {TimeMode::MeanSolar, 0}, zone, "UTC");
    ASSERT_EQ(near.problem, "");
    EXPECT_EQ(near.moment, (CivilMoment{{2003, 10, 5}, 12, 57, 0}));
    ASSERT_TRUE(near.next);
    EXPECT_EQ(TrimmedCode(near.next->man), "F1");
    EXPECT_EQ(near.next->utcFirst - near.reading.utcMinute, 3);
    EXPECT_FALSE(ReadMomentOnClock({{2003, 10, 5}, 12, 54, 0}, {}, zone, "UTC").next);

    // A skipped minute is the clock's problem; a moment outside the tables is the calculation's.
    const auto skipped = ReadMomentOnClock({{2026, 3, 29}, 2, 30, 0}, {}, Madrid2026(), "Madrid");
    EXPECT_EQ(skipped.problem, "clock time 2026-03-29 02:30 does not exist in Madrid: clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00)");
    EXPECT_EQ(skipped.reading.problem, skipped.problem);
    const auto early = ReadMomentOnClock({{2002, 1, 1}, 0, 10, 0}, {TimeMode::MeanSolar, -10}, zone, "UTC");
    EXPECT_EQ(early.problem, "mean solar time 2001-12-31 23:30:00 is outside 2002-01-01 00:00..2061-12-31 23:59");
    EXPECT_EQ(early.reading.problem, "");
    const auto twice = ReadMomentOnClock({{2026, 10, 25}, 2, 30, 0}, {}, Madrid2026(), "Madrid");
    EXPECT_EQ(twice.reading.note, "clock time 2026-10-25 02:30 happens twice in Madrid (UTC+02:00, then UTC+01:00); the first is used");
    EXPECT_EQ(twice.reading.utcMinute, UtcMinute(2026, 10, 25, 0, 30));
}

}  // namespace
}  // namespace Cycles
