#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Cycles/CivilTime.h"
#include "Cycles/Planning.h"
#include "Cycles/PointText.h"
#include "Wheel/DayWheel.h"
#include "Wording/WheelWords.h"
#include "TestZones.h"
#include "Wording/Wording.h"

namespace Wheel {
namespace {

using TestZones::Apia2011;
using TestZones::Madrid2026;
using TestZones::UtcMinute;

using Cycles::MinutesPerDay;



Cycles::TimeSetting BySun(double longitude) {
    Cycles::TimeSetting setting;
    setting.mode = Cycles::TimeMode::TrueSolar;
    setting.longitude = longitude;
    return setting;
}

struct Day {
    const char* name;
    Cycles::CivilDate date;
    Cycles::TimeSetting setting;
    Cycles::ClockZone zone;
};

std::vector<Day> Days() {
    return {
        {"a plain day by the clock", {2026, 12, 16}, {}, Madrid2026()},
        {"the clock springs forward", {2026, 3, 29}, {}, Madrid2026()},
        {"the clock falls back", {2026, 10, 25}, {}, Madrid2026()},
        {"spring forward by the sun at 3.7 W", {2026, 3, 29}, BySun(-3.7), Madrid2026()},
        {"fall back by the sun at 3.7 W", {2026, 10, 25}, BySun(-3.7), Madrid2026()},
        {"east of the date line by the sun", {2026, 6, 1}, BySun(-157.4), Cycles::ClockZone(14 * 60)},
        {"the day after a skipped day", {2011, 12, 31}, {}, Apia2011()},
        {"the tables' first day by the sun", {2002, 1, 1}, BySun(121.47), Cycles::ClockZone(8 * 60)},
        {"the tables' last day", {2061, 12, 31}, {}, Cycles::ClockZone(0)},
    };
}

struct Drawn {
    Cycles::StretchSearch day;
    Picture picture;
};

Drawn Draw(const Day& d, std::optional<std::int64_t> hand = std::nullopt, Layout layout = Layout::Full) {
    Drawn drawn;
    const Cycles::ClockZone zone = d.zone;
    drawn.day = Cycles::DayOfStretches(d.date, d.setting, {[zone](std::int64_t, std::int64_t) { return zone; }, "Test/Zone"});
    EXPECT_FALSE(drawn.day.problem) << d.name;
    DayRequest request;
    request.date = d.date;
    request.day = &drawn.day;
    request.zone = &d.zone;
    request.heading = d.name;
    request.sex = Cycles::Sex::Woman;
    request.hand = hand;
    request.layout = layout;
    request.words = &Wording::WheelWording();
    drawn.picture = DrawDay(request);
    return drawn;
}

std::string Data(const std::vector<std::pair<std::string, std::string>>& data, const std::string& key) {
    for (const auto& [k, v] : data)
        if (k == key) return v;
    return {};
}

struct Span {
    std::int64_t first, end;
    int lap;
};
// The open point's ring and the inner ring: every sector's dial minutes, by the row it belongs to.
std::map<std::size_t, std::vector<Span>> PointSectors(const Picture& picture) {
    std::map<std::size_t, std::vector<Span>> rows;
    for (const auto& group : picture.groups) {
        if (group.role != "stretch") continue;
        const auto row = static_cast<std::size_t>(std::stoul(Data(group.data, "row")));
        for (const auto& shape : group.shapes) {
            if (shape.kind != Shape::Kind::Sector) continue;
            const int lap = std::stoi(Data(shape.data, "lap"));
            // One ring for each lap: the point's (outer pass) or the inner one.
            if (lap == 1 && shape.fill != Ink::Point && shape.fill != Ink::Now) continue;
            if (lap == 1 && shape.inner != 166) continue;
            const std::string minutes = Data(shape.data, "minutes");
            const auto space = minutes.find(' ');
            rows[row].push_back({std::stoll(minutes.substr(0, space)), std::stoll(minutes.substr(space + 1)), lap});
        }
    }
    return rows;
}

// Every minute of every stretch stands on the dial once, at the clock time it is read at; each clock
// minute of the date once on the outer rings, and nothing else there.
TEST(DayWheel, EveryMinuteOfEveryStretchStandsOnceAtItsClockTime) {
    for (const auto& d : Days()) {
        SCOPED_TRACE(d.name);
        const auto drawn = Draw(d);
        const auto rows = PointSectors(drawn.picture);
        ASSERT_EQ(rows.size(), drawn.day.stretches.size());
        const std::int64_t midnight = Cycles::DaysFromCivil(d.date.year, d.date.month, d.date.day) * MinutesPerDay;
        std::vector<int> outer(MinutesPerDay, 0);
        for (const auto& [row, spans] : rows) {
            const auto& stretch = drawn.day.stretches[row];
            std::vector<std::int64_t> dialMinutes;  // where the sectors put each minute, in order
            for (const auto& span : spans) {
                for (std::int64_t m = span.first; m < span.end; ++m) dialMinutes.push_back(m);
                if (span.lap == 1) {
                    ASSERT_GE(span.first, 0);
                    ASSERT_LE(span.end, MinutesPerDay);
                    for (std::int64_t m = span.first; m < span.end; ++m) ++outer[static_cast<std::size_t>(m)];
                }
            }
            ASSERT_EQ(static_cast<std::int64_t>(dialMinutes.size()), stretch.utcEnd - stretch.utcFirst) << "row " << row;
            for (std::int64_t u = stretch.utcFirst; u < stretch.utcEnd; ++u)
                ASSERT_EQ(dialMinutes[static_cast<std::size_t>(u - stretch.utcFirst)], u + d.zone.OffsetAt(u) - midnight)
                    << "row " << row << ", UTC minute " << u;
        }
        for (std::size_t m = 0; m < outer.size(); ++m) ASSERT_LE(outer[m], 1) << "dial minute " << m;
    }
}

TEST(DayWheel, TheClocksChangesAreOnTheRimAndTheInnerRing) {
    const auto days = Days();
    // Spring: 02:00-03:00 never happens, so nothing stands there, and the rim marks it.
    auto spring = Draw(days[1]);
    for (const auto& [row, spans] : PointSectors(spring.picture))
        for (const auto& span : spans) EXPECT_TRUE(span.end <= 120 || span.first >= 180) << row;
    EXPECT_NE(spring.picture.groups.front().name.find("the clock skips 02:00-03:00: a 23-hour day"), std::string::npos)
        << spring.picture.groups.front().name;
    // Autumn: 02:00-03:00 twice, the second pass on the inner ring, the rim and the centre say so.
    auto autumn = Draw(days[2]);
    int secondPass = 0;
    for (const auto& [row, spans] : PointSectors(autumn.picture))
        for (const auto& span : spans)
            if (span.lap == 2) {
                EXPECT_EQ(span.first, 120);
                EXPECT_EQ(span.end, 180);
                ++secondPass;
            }
    EXPECT_EQ(secondPass, 1);
    EXPECT_NE(autumn.picture.groups.front().name.find("the clock shows 02:00-03:00 twice: a 25-hour day"), std::string::npos);
    const auto& centre = autumn.picture.groups[autumn.picture.groups.size() - 1];
    EXPECT_EQ(centre.name, "2026-10-25, a 25-hour day, 03:00 back to 02:00, inner ring: 2nd pass");
    // The day after Apia's skipped day: the jump is said with its dates, never as "00:00-00:00",
    // and nothing is marked on a rim whose date the jump never touched.
    auto apia = Draw(days[6]);
    EXPECT_EQ(apia.picture.groups.front().name,
              "The clock's hours, midnight at the top; clocks jump from 2011-12-30 00:00 to 2011-12-31 00:00 (UTC-10:00 to UTC+14:00)");
    for (const auto& shape : apia.picture.groups.front().shapes) EXPECT_NE(shape.fill, Ink::Mark);
    EXPECT_EQ(apia.picture.groups.back().name, "2011-12-31");
    // By the sun east of the date line the day reaches into the next date's clock: on the inner ring.
    auto kiritimati = Draw(days[5]);
    bool nextDay = false;
    for (const auto& [row, spans] : PointSectors(kiritimati.picture))
        for (const auto& span : spans) nextDay = nextDay || (span.lap == 2 && span.first >= MinutesPerDay);
    EXPECT_TRUE(nextDay);
}

// The centre's date and notes as large as the free middle allows, up to half as large again: each
// word inside the inner ring, or out to its rim where no inner arc stands, never over an arc.
TEST(DayWheel, TheCentreIsAsLargeAsItsRoomAllows) {
    for (const auto& d : Days()) {
        const auto drawn = Draw(d);
        std::vector<const Shape*> arcs;
        for (const auto& group : drawn.picture.groups)
            for (const auto& shape : group.shapes)
                if (shape.kind == Shape::Kind::Sector && Data(shape.data, "lap") == "2") arcs.push_back(&shape);
        const auto& centre = drawn.picture.groups.back();
        ASSERT_EQ(centre.role, "centre") << d.name;
        double smallest = 1e9;
        for (const auto& text : centre.shapes) {
            smallest = std::min(smallest, text.size);
            const double half = TextWidth(text.text, text.size, text.bold) / 2;
            for (const double x : {text.x1 - half, text.x1, text.x1 + half})
                for (const double y : {text.y1 - text.size, text.y1 + 0.3 * text.size}) {
                    const double r = std::hypot(x, y), angle = std::fmod(std::atan2(x, -y) * 180 / 3.14159265358979 + 360, 360);
                    EXPECT_LT(r, 106) << d.name << ": '" << text.text << "' reaches the inner ring's rim";
                    for (const Shape* arc : arcs) {
                        const bool within = (angle >= arc->from && angle <= arc->to) || (angle + 360 >= arc->from && angle + 360 <= arc->to);
                        EXPECT_FALSE(within && r > arc->inner) << d.name << ": '" << text.text << "' over an inner arc";
                    }
                }
        }
        // The notes at the least 10 units, as before; where nothing stands in the inner ring, half as large again.
        EXPECT_GE(smallest, 10) << d.name;
        if (arcs.empty()) {
            EXPECT_GE(smallest, 14.9) << d.name;
        }
    }
}

// Each stretch is named as the plan writes its row, first minute to last with the day it falls on,
// then its point as a row is spoken, with the method's line as its description; the one under the
// hand says "now" and is stressed in every ring.
TEST(DayWheel, StretchesAreNamedAsThePlanSpeaksThem) {
    const auto d = Days()[2];
    const std::int64_t hand = UtcMinute(2026, 10, 25, 1, 30);  // 02:30 on the second pass
    const auto drawn = Draw(d, hand);
    std::size_t stretch = 0;
    for (const auto& group : drawn.picture.groups) {
        if (group.role != "stretch") continue;
        const auto& open = drawn.day.stretches[stretch++];
        const bool now = open.utcFirst <= hand && hand < open.utcEnd;
        EXPECT_EQ(group.name, Wording::WrittenSpan(open, d.date, drawn.day.utcFrom, drawn.day.utcTo) + ", " + Wording::SpokenPoints(open) +
                                  (now ? ", now" : ""));
        EXPECT_FALSE(group.description.empty());
        for (const auto& shape : group.shapes)
            if (shape.kind == Shape::Kind::Sector) {
                EXPECT_EQ(shape.fill == Ink::Now, now) << group.name;
            }
    }
    EXPECT_EQ(stretch, drawn.day.stretches.size());
    const auto& handGroup = drawn.picture.groups.back();
    ASSERT_EQ(handGroup.role, "hand");
    EXPECT_EQ(handGroup.name, "The hand at 02:30 (UTC+01:00)");
}

// The names a screen reader hears are the plan's rows as written: "01:00–02:59", not "01:00 to
// 03:00"; "23:00–23:59", not "23:00 to 00:00 the next day"; and a row of the next date says so.
TEST(DayWheel, StretchNamesAreThePlansRows) {
    const auto days = Days();
    struct Case {
        std::size_t day, row;
        const char* name;
    } cases[] = {
        {0, 1, "01:00\u201302:59, "},
        {0, 12, "23:00\u201323:59, "},
        {2, 1, "01:00\u201302:59 (UTC+01:00), "},
        {4, 12, "23:59\u201300:58 (ends next day), "},
        {5, 12, "23:28\u201300:27 (ends next day), "},
        // Two hours ahead of the sun at Greenwich: the day's last Zi half begins after midnight.
        {days.size(), 12, "00:58\u201301:57 (next day), K29 "},
    };
    const Day ahead{"two hours ahead of the sun", {2026, 6, 1}, BySun(0), Cycles::ClockZone(2 * 60)};
    for (const auto& c : cases) {
        const Day& day = c.day < days.size() ? days[c.day] : ahead;
        const auto drawn = Draw(day);
        std::vector<std::string> names;
        for (const auto& group : drawn.picture.groups)
            if (group.role == "stretch") names.push_back(group.name);
        ASSERT_GT(names.size(), c.row) << day.name;
        EXPECT_EQ(names[c.row].substr(0, std::string(c.name).size()), c.name) << day.name << ": " << names[c.row];
    }
}

// WCAG 2's contrast: black on white is 21:1 and #767676 on white 4.54:1, the lightest grey that
// passes 4.5:1 on white (the figures the W3C's Understanding SC 1.4.3 gives).
TEST(DayWheel, EveryTextReadsAtLeastFourAndAHalfToOneInBothPalettes) {
    EXPECT_NEAR(ContrastRatio("#000000", "#ffffff"), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio("#767676", "#ffffff"), 4.54, 0.005);
    EXPECT_NEAR(ContrastRatio("#777777", "#ffffff"), 4.48, 0.005);
    for (const auto& d : Days()) {
        // A hand in the day, so that the stressed stretch's texts are read too.
        const auto plain = Draw(d);
        const auto& middle = plain.day.stretches[plain.day.stretches.size() / 2];
        const auto drawn = Draw(d, middle.utcFirst);
        int texts = 0;
        for (const auto& group : drawn.picture.groups)
            for (const auto& shape : group.shapes) {
                if (shape.kind != Shape::Kind::Text) continue;
                ++texts;
                for (const auto* palette : {&LightPalette(), &DarkPalette()}) {
                    const auto fill = (*palette)[static_cast<std::size_t>(shape.fill)];
                    const auto ground = (*palette)[static_cast<std::size_t>(shape.ground)];
                    EXPECT_GE(ContrastRatio(fill, ground), 4.5) << d.name << ": " << shape.text << " " << fill << " on " << ground;
                }
            }
        EXPECT_GT(texts, 60) << d.name;
    }
}

// The phone's wheel: the full wheel's parts by their names and data; every text readable against
// its ground in both palettes, none under 14 of its units, the codes larger than any other text,
// all within the picture; each stretch with its code where the date's clock shows an hour of it,
// and its double-hour where two; the hand from the centre to the rim.
TEST(DayWheel, OnAPhoneEveryTextIsLargeAndEveryStretchOfAnHourHasItsCode) {
    for (const auto& d : Days()) {
        const auto plain = Draw(d);
        const auto& middle = plain.day.stretches[plain.day.stretches.size() / 2];
        const auto full = Draw(d, middle.utcFirst), phone = Draw(d, middle.utcFirst, Layout::Phone);
        ASSERT_EQ(phone.picture.groups.size(), full.picture.groups.size()) << d.name;
        EXPECT_LT(phone.picture.radius, full.picture.radius) << d.name;
        double largestWord = 0, smallestCode = 1e9;
        for (std::size_t g = 0; g < phone.picture.groups.size(); ++g) {
            const auto& group = phone.picture.groups[g];
            EXPECT_EQ(group.name, full.picture.groups[g].name) << d.name;
            EXPECT_EQ(group.data, full.picture.groups[g].data) << d.name;
            EXPECT_EQ(group.action, group.role == "stretch") << d.name << ": " << group.name;
            int codes = 0, words = 0;
            for (const auto& shape : group.shapes) {
                if (shape.kind != Shape::Kind::Text) continue;
                const bool code = group.role == "stretch" && shape.text == Data(group.data, "point");
                (code ? codes : words) += 1;
                if (code) smallestCode = std::min(smallestCode, shape.size);
                else largestWord = std::max(largestWord, shape.size);
                EXPECT_GE(shape.size, 14) << d.name << ": " << shape.text;
                // Within the picture: a level text by its box (capitals above the baseline, a little
                // below), a turned one wholly within the circle its farthest corner could reach.
                const double width = TextWidth(shape.text, shape.size, shape.bold), r = phone.picture.radius;
                if (shape.turn == 0)
                    EXPECT_TRUE(std::abs(shape.x1) + width / 2 <= r && shape.y1 - 0.75 * shape.size >= -r && shape.y1 + 0.25 * shape.size <= r)
                        << d.name << ": " << shape.text;
                else
                    EXPECT_LE(std::hypot(shape.x1, shape.y1) + std::hypot(width / 2, shape.size), r) << d.name << ": " << shape.text;
                for (const auto* palette : {&LightPalette(), &DarkPalette()})
                    EXPECT_GE(ContrastRatio((*palette)[static_cast<std::size_t>(shape.fill)], (*palette)[static_cast<std::size_t>(shape.ground)]), 4.5)
                        << d.name << ": " << shape.text;
            }
            // The longest part the dial shows the first time: with an hour's arc its code, with two
            // hours' its double-hour too.
            double arc = 0;
            for (const auto& shape : group.shapes)
                if (shape.kind == Shape::Kind::Sector && Data(shape.data, "lap") == "1") arc = std::max(arc, shape.to - shape.from);
            if (group.role == "stretch") {
                EXPECT_TRUE(arc < 15 || codes == 1) << d.name << ": " << group.name << ", " << codes << " codes";
                EXPECT_TRUE(arc < 30 || words == 1) << d.name << ": " << group.name << ", " << words << " words";
            }
            if (group.role == "hand") {
                const auto line = std::find_if(group.shapes.begin(), group.shapes.end(), [](const Shape& s) { return s.kind == Shape::Kind::Line; });
                ASSERT_NE(line, group.shapes.end()) << d.name;
                EXPECT_EQ(line->x1, 0) << d.name;
                EXPECT_EQ(line->y1, 0) << d.name;
                EXPECT_NEAR(std::hypot(line->x2, line->y2), phone.picture.groups[0].shapes[0].outer, 1e-9) << d.name;
            }
        }
        EXPECT_GT(smallestCode, largestWord) << d.name;
        EXPECT_TRUE(std::any_of(phone.picture.groups.begin(), phone.picture.groups.end(), [](const Group& g) { return g.role == "hand"; }))
            << d.name;
    }
}

}  // namespace
}  // namespace Wheel
