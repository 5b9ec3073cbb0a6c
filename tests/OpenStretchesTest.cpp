#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Cycles/ActivePointSelection.h"
#include "Formats/ICalendar.h"
#include "Cycles/OpenStretches.h"
#include "Cycles/Pillars.h"
#include "Cycles/Planning.h"
#include "Cycles/PointText.h"
#include "Cycles/ZoneProbe.h"
#include "TestZones.h"
#include "tests/Said.h"
#include "Wording/Wording.h"
#include "Readers/Queries.h"

namespace Cycles {
namespace {

using Readers::ReadPointQuery;

using TestZones::Apia2011;
using TestZones::Madrid2026;
using TestZones::UtcMinute;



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
    EXPECT_TRUE(result);
    return {*SelectActivePoint(result.Value(), Sex::Man), *SelectActivePoint(result.Value(), Sex::Woman)};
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
        {"true solar, Kiritimati: UTC+14:00 at 157.4 W", UtcMinute(2026, 6, 1, 0), 2, {TimeMode::TrueSolar, -157.4}, ClockZone(14 * 60)},
        {"true solar, Apia across its skipped day", UtcMinute(2011, 12, 28, 12), 3, {TimeMode::TrueSolar, -171.77}, Apia2011()},
        {"clock, Apia across its skipped day", UtcMinute(2011, 12, 28, 12), 3, {}, Apia2011()},
        {"true solar, 180 E on a clock of UTC", UtcMinute(2030, 5, 1, 0), 2, {TimeMode::TrueSolar, 180}, ClockZone(0)},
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
        ASSERT_EQ(Testing::Said(every.problem), "");
        ASSERT_FALSE(every.stretches.empty());
        // The stretches tile the window, each whole: the first from the minute it opened, the last
        // to the minute it closed, even beyond the window. No two neighbours show the same points.
        EXPECT_LE(every.stretches.front().utcFirst, w.from);
        EXPECT_GE(every.stretches.back().utcEnd, to);
        const auto differs = [&](std::int64_t minute, const OpenStretch& s) {
            const Answer a = BruteForce(minute, w.setting, w.zone);
            return !(a.man == s.man && a.woman == s.woman);
        };
        if (w.from > UtcMinute(2002, 1, 1, 0)) {
            EXPECT_TRUE(differs(every.stretches.front().utcFirst - 1, every.stretches.front()));
        }
        if (to < UtcMinute(2061, 12, 31, 0)) {
            EXPECT_TRUE(differs(every.stretches.back().utcEnd, every.stretches.back()));
        }
        for (std::int64_t minute = every.stretches.front().utcFirst; minute < w.from; ++minute)
            ASSERT_FALSE(differs(minute, every.stretches.front())) << "UTC minute " << minute;
        for (std::int64_t minute = to; minute < every.stretches.back().utcEnd; ++minute)
            ASSERT_FALSE(differs(minute, every.stretches.back())) << "UTC minute " << minute;
        for (std::size_t k = 0; k + 1 < every.stretches.size(); ++k) {
            EXPECT_EQ(every.stretches[k].utcEnd, every.stretches[k + 1].utcFirst);
            EXPECT_FALSE(every.stretches[k].man == every.stretches[k + 1].man &&
                         every.stretches[k].woman == every.stretches[k + 1].woman);
        }
        // One point and one meridian: the minutes that the calculation gives them.
        const auto pointRead = ReadPointQuery(std::string(TrimmedCode(every.stretches[1].man)));
        const auto meridianRead = ReadPointQuery(std::string(1, MeridianLetters[static_cast<std::size_t>(every.stretches[2].man.pointIndex / 5)]));
        ASSERT_TRUE(pointRead);
        ASSERT_TRUE(meridianRead);
        const PointQuery& point = pointRead.Value();
        const PointQuery& meridian = meridianRead.Value();
        const auto ofPoint = FindOpenStretches(point, w.from, to, w.setting, w.zone);
        const auto ofMeridian = FindOpenStretches(meridian, w.from, to, w.setting, w.zone);

        std::size_t k = 0, p = 0, m = 0;
        for (std::int64_t minute = w.from; minute < to; ++minute, ++minutes) {
            const Answer answer = BruteForce(minute, w.setting, w.zone);
            while (every.stretches[k].utcEnd <= minute) ++k;
            ASSERT_EQ(every.stretches[k].man, answer.man) << "UTC minute " << minute;
            ASSERT_EQ(every.stretches[k].woman, answer.woman) << "UTC minute " << minute;
            while (p < ofPoint.stretches.size() && ofPoint.stretches[p].utcEnd <= minute) ++p;
            // (A stretch of the point open at the window's edges reaches beyond it as well.)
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

TEST(OpenStretches, AStretchIsTheSameWhateverRangeFindsIt) {
    // Madrid in June, true solar time at 8.5 W: the sun is 2 h 30 min behind the clock, so the
    // clock's midnight falls inside stretches. J3 opened at 23:32 the evening before 2 June and
    // J6 stays open past the midnight after it; a one-day and a two-day search give each whole.
    const TimeSetting sun{TimeMode::TrueSolar, -8.5};
    const ClockZone zone = Madrid2026();
    const auto read = ReadPointQuery("j");
    ASSERT_TRUE(read);
    const PointQuery& tripleHeater = read.Value();
    const auto oneDay = UtcSpanOfClockDays({2026, 6, 2}, 1, zone);
    const auto one = FindOpenStretches(tripleHeater, oneDay.first, oneDay.end, sun, zone);
    ASSERT_EQ(Testing::Said(one.problem), "");
    ASSERT_GE(one.stretches.size(), 2u);
    const auto& j3 = one.stretches.front();
    EXPECT_EQ(TrimmedCode(j3.man), "J3");
    EXPECT_EQ(j3.clockFirst, (CivilMoment{{2026, 6, 1}, 23, 32, 0}));
    EXPECT_LT(j3.utcFirst, one.utcFrom);
    const auto& j6 = one.stretches.back();
    EXPECT_EQ(j6.clockLast.date, (CivilDate{2026, 6, 3}));
    EXPECT_GT(j6.utcEnd, one.utcTo);
    const auto twoDays = UtcSpanOfClockDays({2026, 6, 1}, 2, zone);
    const auto two = FindOpenStretches(tripleHeater, twoDays.first, twoDays.end, sun, zone);
    const auto same = std::find_if(two.stretches.begin(), two.stretches.end(),
                                   [&](const OpenStretch& s) { return s.man == j3.man && s.utcEnd == j3.utcEnd; });
    ASSERT_NE(same, two.stretches.end());
    EXPECT_EQ(same->utcFirst, j3.utcFirst);
}

TEST(OpenStretches, ATimeTheClockShowsTwiceIsMarkedWithItsOffset) {
    // The day Madrid's clocks go back, true solar time at 8.5 W: the solar day begins at the first
    // 02:19 on the clock; its first stretch ends at the second 02:18, the next begins at the second
    // 02:19.
    const TimeSetting sun{TimeMode::TrueSolar, -8.5};
    const auto span = UtcSpanOfDay({2026, 10, 25}, sun, Madrid2026());
    const auto day = FindOpenStretches(EveryPointQuery(), span.first, span.end, sun, Madrid2026());
    std::vector<std::string> marked;
    for (const auto& s : day.stretches) {
        if (s.firstShownTwice || s.lastShownTwice)
            marked.push_back(Wording::TableClockTime(s.clockFirst, s.offsetFirst, s.firstShownTwice) + "-" +
                             Wording::TableClockTime(s.clockLast, s.offsetLast, s.lastShownTwice));
    }
    EXPECT_EQ(marked, (std::vector<std::string>{"02:19 (UTC+02:00)-02:18 (UTC+01:00)", "02:19 (UTC+01:00)-04:18"}));
    EXPECT_EQ(Wording::OffsetsText(OffsetsBetween(Madrid2026(), span.first, span.end)), "UTC+02:00, UTC+01:00 from 2026-10-25 02:00");
    EXPECT_EQ(Wording::OffsetsText(OffsetsBetween(Madrid2026(), span.first, span.first + 30)), "UTC+02:00");
    // A clock that jumps at the date's midnight: Santiago went from UTC-04:00 to UTC-03:00 at
    // 2026-09-06 04:00 UTC (zdump), so that day's clock began at 01:00.
    const ClockZone santiago({{UtcMinute(2026, 1, 1, 0), -4 * 60}, {UtcMinute(2026, 9, 6, 4), -3 * 60}});
    const auto sixth = UtcSpanOfClockDays({2026, 9, 6}, 1, santiago);
    EXPECT_EQ(Wording::OffsetsText(OffsetsBetween(santiago, sixth.first, sixth.end)), "UTC-03:00; clocks jump from 00:00 to 01:00 (UTC-04:00 to UTC-03:00)");
}

TEST(OpenStretches, ADayTheClockSkippedIsRefusedByItsJump) {
    // Samoa skipped 2011-12-30: no plan of that day, by the clock or by the sun; the days around
    // it are whole.
    EXPECT_EQ(Testing::Said(CheckDayHappens({2011, 12, 30}, {}, Apia2011(), "Pacific/Apia")),
              "2011-12-30 never happened in Pacific/Apia: clocks jump from 2011-12-30 00:00 to 2011-12-31 00:00 "
              "(UTC-10:00 to UTC+14:00)");
    // The sun's date there moved with the clock's, from 29 December 22:3x to 30 December 22:3x:
    // its 30 December lasted an hour and a half.
    const auto solarDay = UtcSpanOfDay({2011, 12, 30}, {TimeMode::TrueSolar, -171.77}, Apia2011());
    EXPECT_EQ(solarDay.first, UtcMinute(2011, 12, 30, 10));
    EXPECT_GT(solarDay.end - solarDay.first, 60);
    EXPECT_LT(solarDay.end - solarDay.first, 120);
    for (const CivilDate day : {CivilDate{2011, 12, 29}, CivilDate{2011, 12, 31}}) {
        EXPECT_EQ(Testing::Said(CheckDayHappens(day, {}, Apia2011(), "Pacific/Apia")), "");
        EXPECT_EQ(Testing::Said(CheckDayHappens(day, {TimeMode::TrueSolar, -171.77}, Apia2011(), "Pacific/Apia")), "");
    }
    EXPECT_EQ(Testing::Said(ReadClock(Apia2011(), UtcMinute(2011, 12, 30, 12), "Pacific/Apia").problem),
              "clock time 2011-12-30 12:00 does not exist in Pacific/Apia: clocks jump from 2011-12-30 00:00 to "
              "2011-12-31 00:00 (UTC-10:00 to UTC+14:00)");
}

TEST(OpenStretches, ASearchThatLeavesTheTablesIsRefusedByName) {
    const auto found = FindOpenStretches(EveryPointQuery(), UtcMinute(2061, 12, 31, 0), UtcMinute(2062, 1, 2, 0),
                                         {TimeMode::MeanSolar, 15}, ClockZone(60));
    EXPECT_TRUE(found.stretches.empty());
    EXPECT_EQ(Testing::Said(found.problem), "mean solar time 2062-01-01 00:00:00 is outside 2002-01-01 00:00..2061-12-31 23:59");
}

// The tables begin and end inside the double-hour 23:00-00:59: the stretch holding their first or
// last minute goes on beyond them, and its row says so rather than seem to open or close there. By
// the clock and by mean solar time 40 minutes behind it (10 W). (The open point's stretch changes
// at midnight with the day's pillar; the classical methods' double-hour does not.)
TEST(OpenStretches, AStretchCutByTheTablesEdgeIsMarked) {
    struct Case {
        const char* name;
        TimeSetting setting;
        std::int64_t from, to;
        const char* firstMarks;
        const char* lastMarks;
    };
    const TimeSetting west{TimeMode::MeanSolar, -10};
    const Case cases[] = {
        {"the clock's first day", {}, UtcMinute(2002, 1, 1, 0), UtcMinute(2002, 1, 2, 0), "cut at the tables' start", ""},
        {"the clock's last day", {}, UtcMinute(2061, 12, 31, 0), UtcMinute(2062, 1, 1, 0), "", "cut at the tables' end"},
        {"the sun's last clock day", west, UtcMinute(2061, 12, 31, 0), UtcMinute(2062, 1, 1, 0), "opened before the days asked",
         "closes after the days asked; cut at the tables' end"},
        {"the sun's first clock day after its first hour", west, UtcMinute(2002, 1, 1, 1), UtcMinute(2002, 1, 2, 0),
         "opened before the days asked; cut at the tables' start", "closes after the days asked"},
    };
    for (const auto& c : cases) {
        const auto found = FindOpenStretches(EveryPointQuery(), c.from, c.to, c.setting, ClockZone(0));
        ASSERT_EQ(Testing::Said(found.problem), "") << c.name;
        ASSERT_GE(found.stretches.size(), 12u) << c.name;
        EXPECT_EQ(Wording::StretchMarks(found.stretches.front(), c.from, c.to), c.firstMarks) << c.name;
        EXPECT_EQ(Wording::StretchMarks(found.stretches.back(), c.from, c.to), c.lastMarks) << c.name;
        for (std::size_t i = 1; i + 1 < found.stretches.size(); ++i) EXPECT_EQ(Wording::StretchMarks(found.stretches[i], c.from, c.to), "") << c.name;
        // Brute force: the moment a minute beyond the cut lies outside the tables, while its point
        // would have gone on: the last minute inside is of the double-hour 23:00-00:59.
        // The calendar's event says it too.
        const auto events = Wording::CalendarEventsOf(found.stretches, c.setting);
        EXPECT_EQ(events.back().description.ends_with("\nCut at the tables' end: it stays open after them."), found.stretches.back().cutAtEnd) << c.name;
        EXPECT_EQ(events.front().description.ends_with("\nCut at the tables' start: it was open before them."), found.stretches.front().cutAtStart) << c.name;
        if (found.stretches.back().cutAtEnd) {
            const auto last = found.stretches.back();
            EXPECT_FALSE(IsCovered(CalculationMinute(last.utcEnd, c.setting, ClockZone(0)) * 60)) << c.name;
            EXPECT_EQ(CivilFromSeconds(CalculationMinute(last.utcEnd - 1, c.setting, ClockZone(0)) * 60).hour, 23) << c.name;
        }
        if (found.stretches.front().cutAtStart) {
            EXPECT_FALSE(IsCovered(CalculationMinute(found.stretches.front().utcFirst - 1, c.setting, ClockZone(0)) * 60)) << c.name;
            EXPECT_EQ(CivilFromSeconds(CalculationMinute(found.stretches.front().utcFirst, c.setting, ClockZone(0)) * 60).hour, 0) << c.name;
        }
    }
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
        const auto read = ReadPointQuery(c.text);
        ASSERT_TRUE(read) << c.text;
        const PointQuery& query = read.Value();
        std::vector<int> wanted;
        for (int i = 0; i < 60; ++i)
            if (query.Wants(i)) wanted.push_back(i);
        EXPECT_EQ(wanted, c.points) << c.text;
        EXPECT_EQ(Wording::QueryName(query), c.name) << c.text;
    }
    // Each meridian as the wording names it is read back as its row.
    for (std::size_t row = 0; row < MeridianLetters.size(); ++row) {
        const auto named = Wording::MeridianName(MeridianLetters[row]);
        const auto read = ReadPointQuery(named);
        ASSERT_TRUE(read) << named;
        for (int i = 0; i < 60; ++i) EXPECT_EQ(read.Value().Wants(i), static_cast<std::size_t>(i / 5) == row) << named << " " << i;
        EXPECT_EQ(Wording::QueryName(read.Value()), named);
    }
    for (const char* text : {"", "F9", "X1", "m", "F1 F2", "Small", "F01", "F1\x1b"}) {
        EXPECT_NE(Testing::Said(ReadPointQuery(text)).find("is not a point code (such as F1 or K34)"), std::string::npos) << text;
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
    ASSERT_EQ(Testing::Said(near.problem), "");
    EXPECT_EQ(near.moment, (CivilMoment{{2003, 10, 5}, 12, 57, 0}));
    ASSERT_TRUE(near.next);
    EXPECT_EQ(TrimmedCode(near.next->man), "F1");
    EXPECT_EQ(near.next->utcFirst - near.reading.utcMinute, 3);
    // One sentence for every front end: the hand and side only for a patient whose sex is known.
    EXPECT_EQ(Wording::NextStretchText(*near.next, near.reading.utcMinute, std::nullopt), "F1 (Small Intestine) opens at 13:00 on the clock, in 3 minutes");
    EXPECT_EQ(Wording::NextStretchText(*near.next, near.reading.utcMinute, Sex::Woman),
              "F1 (Small Intestine) opens at 13:00 on the clock, in 3 minutes: left hand, back of the fingers");
    EXPECT_EQ(Wording::NextStretchText(*near.next, near.next->utcFirst - 1, Sex::Man),
              "F1 (Small Intestine) opens at 13:00 on the clock, in 1 minute: right hand, back of the fingers");
    EXPECT_FALSE(ReadMomentOnClock({{2003, 10, 5}, 12, 54, 0}, {}, zone, "UTC").next);
    // In the hour the clock shows twice the next stretch's clock time names its pass: Chatham went
    // from UTC+13:45 to UTC+12:45 at 2026-04-04 14:00 UTC (zdump), showing 02:45-03:44 twice.
    const ClockZone chatham({{SecondsFromCivil({{2026, 1, 1}, 0, 0, 0}) / 60, 13 * 60 + 45},
                             {SecondsFromCivil({{2026, 4, 4}, 14, 0, 0}) / 60, 12 * 60 + 45}});
    const auto repeated = ReadMomentOnClock({{2026, 4, 5}, 2, 57, 0}, {}, chatham, "Pacific/Chatham");
    ASSERT_TRUE(repeated.next);
    EXPECT_EQ(Wording::NextStretchText(*repeated.next, repeated.reading.utcMinute, std::nullopt), "A11 (Lung) opens at 03:00 (UTC+13:45) on the clock, in 3 minutes");

    // A skipped minute is the clock's problem for solar time, which needs the instant; by the clock
    // it is answered as entered, as the designed windows answer it, with a note. A moment outside
    // the tables is the calculation's.
    const std::string jump = "clock time 2026-03-29 02:30 does not exist in Madrid: clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00)";
    const auto skipped = ReadMomentOnClock({{2026, 3, 29}, 2, 30, 0}, {TimeMode::TrueSolar, -3.7}, Madrid2026(), "Madrid");
    EXPECT_EQ(Testing::Said(skipped.problem), jump);
    EXPECT_EQ(skipped.reading.problem, skipped.problem);
    const auto byClock = ReadMomentOnClock({{2026, 3, 29}, 2, 30, 0}, {}, Madrid2026(), "Madrid");
    EXPECT_EQ(Testing::Said(byClock.problem), "");
    EXPECT_EQ(Testing::Note(byClock.reading), jump + "; the point is that of 02:30 as entered");
    EXPECT_EQ(byClock.pillars, PillarsOf(2026, 3, 29, 2, 30).Value());
    const auto early = ReadMomentOnClock({{2002, 1, 1}, 0, 10, 0}, {TimeMode::MeanSolar, -10}, zone, "UTC");
    EXPECT_EQ(Testing::Said(early.problem), "mean solar time 2001-12-31 23:30:00 is outside 2002-01-01 00:00..2061-12-31 23:59");
    EXPECT_EQ(Testing::Said(early.reading.problem), "");
    const auto twice = ReadMomentOnClock({{2026, 10, 25}, 2, 30, 0}, {}, Madrid2026(), "Madrid");
    EXPECT_EQ(Testing::Note(twice.reading), "clock time 2026-10-25 02:30 happens twice in Madrid (UTC+02:00, then UTC+01:00); the first is used");
    EXPECT_EQ(twice.reading.utcMinute, UtcMinute(2026, 10, 25, 0, 30));
}

// Following now, or taking a table's row, reads an instant: in the hour the clock shows twice the
// pass the instant is in, which by the sun is another moment an hour later. Every minute of both
// of Madrid's changes, by the clock and by the sun, gives the one moment calculation's points.
TEST(MomentOnClock, AnInstantIsReadInItsOwnPassOfTheRepeatedHour) {
    const auto zone = Madrid2026();
    const auto second = ReadMomentAtInstant(UtcMinute(2026, 10, 25, 1, 30), {}, zone, "Madrid");
    EXPECT_EQ(Testing::Said(second.problem), "");
    EXPECT_EQ(second.reading.offsetMinutes, 60);
    EXPECT_EQ(Testing::Note(second.reading), "clock time 2026-10-25 02:30 happens twice in Madrid (UTC+02:00, then UTC+01:00); the second is used");
    EXPECT_EQ(Testing::Note(ReadMomentAtInstant(UtcMinute(2026, 10, 25, 0, 30), {}, zone, "Madrid").reading),
              "clock time 2026-10-25 02:30 happens twice in Madrid (UTC+02:00, then UTC+01:00); the first is used");
    const TimeSetting sun{TimeMode::TrueSolar, -3.7};
    const auto first = ReadMomentOnClock({{2026, 10, 25}, 2, 30, 0}, sun, zone, "Madrid");
    const auto again = ReadMomentAtInstant(UtcMinute(2026, 10, 25, 1, 30), sun, zone, "Madrid");
    EXPECT_EQ(SecondsFromCivil(again.moment) - SecondsFromCivil(first.moment), 3600);
    EXPECT_EQ(ReadMomentAtInstant(UtcMinute(2026, 10, 25, 0, 30), sun, zone, "Madrid").moment, first.moment);

    for (const TimeSetting& setting : {TimeSetting{}, sun, TimeSetting{TimeMode::MeanSolar, 13.4}}) {
        for (const std::int64_t change : {UtcMinute(2026, 3, 29, 1), UtcMinute(2026, 10, 25, 1)}) {
            for (std::int64_t minute = change - 180; minute < change + 180; ++minute) {
                const auto read = ReadMomentAtInstant(minute, setting, zone, "Madrid");
                ASSERT_EQ(Testing::Said(read.problem), "") << minute;
                EXPECT_EQ(Testing::Said(read.reading.problem), "") << minute;
                EXPECT_EQ(read.reading.utcMinute, minute);
                const auto brute = BruteForce(minute, setting, zone);
                EXPECT_EQ(SelectActivePoint(read.pillars, Sex::Man), brute.man) << minute;
                EXPECT_EQ(SelectActivePoint(read.pillars, Sex::Woman), brute.woman) << minute;
                // The next stretch is named exactly when the points change within the notice.
                const auto same = [&](std::int64_t later) {
                    const auto then = BruteForce(later, setting, zone);
                    return then.man == brute.man && then.woman == brute.woman;
                };
                std::int64_t changes = minute + 1;
                while (changes <= minute + NextStretchNotice && same(changes)) ++changes;
                const bool soon = changes <= minute + NextStretchNotice;
                ASSERT_EQ(read.next.has_value(), soon) << minute;
                if (soon) {
                    EXPECT_EQ(read.next->utcFirst, changes) << minute;
                }
            }
        }
    }
}

// The batch's clock, probed block by block: every clock minute around each change, and around
// Apia's skipped day, read as the whole zone reads it; the minutes a change jumps over said so by
// Skips alone.
TEST(ProbedClock, ReadsAndSkipsEveryMinuteAsTheZoneDoes) {
    for (const auto& [zone, name] : {std::pair{Madrid2026(), "Europe/Madrid"}, {Apia2011(), "Pacific/Apia"}}) {
        ProbedClock probed([&zone](std::int64_t utcSeconds) { return zone.OffsetAt(FloorDivide(utcSeconds, 60)); });
        int skipped = 0;
        for (std::size_t c = 1; c < zone.Changes().size(); ++c) {
            const std::int64_t around = zone.Changes()[c].utcMinute + zone.OffsetAt(zone.Changes()[c].utcMinute);
            for (std::int64_t minute = around - 3 * MinutesPerDay; minute < around + 3 * MinutesPerDay; ++minute) {
                const ClockReading whole = ReadClock(zone, minute, name);
                const ClockReading read = probed.Read(minute, name);
                ASSERT_EQ(read.utcMinute, whole.utcMinute) << name << " " << minute;
                ASSERT_EQ(read.problem, whole.problem) << name << " " << minute;
                ASSERT_EQ(Testing::Note(read), Testing::Note(whole)) << name << " " << minute;
                ASSERT_EQ(probed.Skips(minute), whole.problem.has_value()) << name << " " << minute;
                skipped += probed.Skips(minute);
            }
        }
        // Madrid's spring hour; Apia's whole 2011-12-30.
        EXPECT_EQ(skipped, std::string(name) == "Europe/Madrid" ? 60 : 24 * 60) << name;
    }
}

// A day's plan holds every minute whose moment is that day's, and no other, checked minute by
// minute: where a change of the clock carries the moment back across midnight (St. John's set its
// clock back at 00:01, 2002-10-27 02:31 UTC; Lord Howe from UTC+11:00 to UTC+10:30 at 2026-04-04
// 15:00 UTC, zdump, read by the mean sun at 20 W, 185 degrees from its meridian, where the sun's
// date flips with the offset) and where nothing does (Madrid by the true sun).
TEST(DayPlan, HoldsEveryMinuteOfItsDayAndNoOther) {
    struct Case {
        const char* name;
        ClockZone zone;
        TimeSetting setting;
        CivilDate day;
    };
    const ClockZone stJohns({{UtcMinute(2002, 10, 1, 0), -150}, {UtcMinute(2002, 10, 27, 2, 31), -210}});
    const ClockZone lordHowe({{UtcMinute(2026, 3, 1, 0), 660}, {UtcMinute(2026, 4, 4, 15), 630}});
    const Case cases[] = {
        {"St. John's 10-26", stJohns, {}, {2002, 10, 26}},
        {"St. John's 10-27", stJohns, {}, {2002, 10, 27}},
        {"Lord Howe 04-04 by the mean sun at 20 W", lordHowe, {TimeMode::MeanSolar, -20}, {2026, 4, 4}},
        {"Lord Howe 04-05 by the mean sun at 20 W", lordHowe, {TimeMode::MeanSolar, -20}, {2026, 4, 5}},
        {"Madrid 10-25 by the true sun at 3.7 W", Madrid2026(), {TimeMode::TrueSolar, -3.7}, {2026, 10, 25}},
    };
    for (const auto& c : cases) {
        const StretchSearch plan = StretchesOfDay(c.day, c.setting, c.zone);
        ASSERT_TRUE(!plan.problem) << c.name;
        const std::int64_t midnight = DaysFromCivil(c.day.year, c.day.month, c.day.day) * MinutesPerDay;
        std::size_t next = 0;
        int minutes = 0;
        for (std::int64_t minute = midnight - 2 * MinutesPerDay; minute < midnight + 3 * MinutesPerDay; ++minute) {
            while (next < plan.stretches.size() && plan.stretches[next].utcEnd <= minute) ++next;
            const bool held = next < plan.stretches.size() && plan.stretches[next].utcFirst <= minute;
            const bool ofTheDay = CivilFromSeconds(CalculationMinute(minute, c.setting, c.zone) * 60).date == c.day;
            ASSERT_EQ(held, ofTheDay) << c.name << " at UTC minute " << minute;
            minutes += ofTheDay;
        }
        EXPECT_GE(minutes, MinutesPerDay) << c.name;
    }
}

}  // namespace
}  // namespace Cycles
