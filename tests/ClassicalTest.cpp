#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Classical/MethodSearch.h"
#include "Classical/Methods.h"
#include "Classical/Points.h"
#include "Classical/Reading.h"
#include "Cycles/Pillars.h"
#include "TestZones.h"
#include "Wording/Wording.h"
#include "tests/Said.h"
#include "Readers/Queries.h"

namespace Classical {
namespace {

using Readers::ReadMethod;
using Readers::ReadMethodQuery;

using TestZones::Apia2011;
using TestZones::Madrid2026;
using TestZones::UtcMinute;

ClassicalHour HourOf(int dayStem, int dayBranch, int hourBranch) {
    return {{dayStem, dayBranch}, {HourStem(dayStem, hourBranch), hourBranch}, false};
}
// Any day with that stem: its branch matters to the Sacred Tortoise alone.
ClassicalHour HourOf(int dayStem, int hourBranch) { return HourOf(dayStem, dayStem % 12, hourBranch); }

std::string Codes(const MethodAnswer& answer) { return answer.Codes(" ", ""); }

// --- The points -------------------------------------------------------------------------------

// The number of points on each meridian and its two ends, as WHO numbers them (WHO Standard
// Acupuncture Point Locations in the Western Pacific Region, 2008): the well point is the last
// point of the arm's yin meridians and of the leg's yang meridians, the first of the others.
struct MeridianFacts {
    Meridian meridian;
    const char* abbreviation;
    int points;
    bool wellIsLast;
};
constexpr MeridianFacts Facts[] = {
    {Meridian::LU, "LU", 11, true},  {Meridian::LI, "LI", 20, false}, {Meridian::ST, "ST", 45, true},
    {Meridian::SP, "SP", 21, false}, {Meridian::HT, "HT", 9, true},   {Meridian::SI, "SI", 19, false},
    {Meridian::BL, "BL", 67, true},  {Meridian::KI, "KI", 27, false}, {Meridian::PC, "PC", 9, true},
    {Meridian::TE, "TE", 23, false}, {Meridian::GB, "GB", 44, true},  {Meridian::LR, "LR", 14, false},
};

int Number(std::string_view code, std::string_view abbreviation) {
    EXPECT_EQ(code.substr(0, 2), abbreviation) << code;
    return std::stoi(std::string(code.substr(2)));
}

TEST(ClassicalPoints, EveryCodeLiesOnItsMeridianInWhoOrder) {
    for (const auto& fact : Facts) {
        const auto& points = PointsOf(fact.meridian);
        EXPECT_EQ(points.abbreviation, fact.abbreviation);
        std::vector<int> numbers;
        for (auto code : points.transporting) numbers.push_back(Number(code, fact.abbreviation));
        EXPECT_EQ(numbers.front(), fact.wellIsLast ? fact.points : 1) << fact.abbreviation << ": the well is the end point";
        // From the well inwards the numbers run away from it, each point within the meridian.
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            EXPECT_TRUE(fact.wellIsLast ? numbers[i] < numbers[i - 1] : numbers[i] > numbers[i - 1]) << fact.abbreviation;
            EXPECT_GE(numbers[i], 1);
            EXPECT_LE(numbers[i], fact.points);
        }
        for (auto code : {points.source, points.connecting}) {
            const int n = Number(code, fact.abbreviation);
            EXPECT_TRUE(n >= 1 && n <= fact.points) << code;
        }
        // The yin meridians' source is their stream point; the yang meridians' lies between stream and river.
        if (points.yin) {
            EXPECT_EQ(points.source, points.transporting[2]);
        } else {
            const int source = Number(points.source, fact.abbreviation);
            EXPECT_TRUE(source > std::min(numbers[2], numbers[3]) && source < std::max(numbers[2], numbers[3])) << points.source;
        }
    }
}

TEST(ClassicalPoints, EveryCodeHasOneWhoNameAndIsReadBack) {
    std::set<std::string_view> codes(NamedCodes().begin(), NamedCodes().end());
    EXPECT_EQ(codes.size(), NamedCodes().size()) << "a code listed twice";
    for (auto code : NamedCodes()) {
        EXPECT_FALSE(Wording::WhoPointName(code).empty()) << code;
        EXPECT_EQ(NormalCode(code), code);
    }
    for (const auto& fact : Facts) {
        const auto& points = PointsOf(fact.meridian);
        for (auto code : points.transporting) EXPECT_TRUE(codes.count(code)) << code;
        EXPECT_TRUE(codes.count(points.source) && codes.count(points.connecting)) << fact.abbreviation;
    }
    for (auto code : {"SP4", "PC6", "SI3", "BL62", "TE5", "GB41", "LU7", "KI6"}) EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_EQ(Wording::WhoPointName("LU11"), "Shaoshang");
    EXPECT_EQ(Wording::WhoPointName("GB41"), "Zulinqi");
    EXPECT_EQ(Wording::WhoPointName("BL62"), "Shenmai");
    EXPECT_EQ(Wording::WhoPointName("LU12"), "");
    EXPECT_EQ(NormalCode("LU12"), "");
    EXPECT_EQ(NormalCode(" lu 07 "), "LU7");
    EXPECT_EQ(NormalCode("ki-1"), "KI1");
    EXPECT_EQ(NormalCode("LU12"), "");
    EXPECT_EQ(NormalCode(std::string(10000, 'L')), "");
}

// --- The day and the hour read ------------------------------------------------------------------

TEST(ClassicalReading, TheHourStemFormulaGivesTheCalculationsHourPillars) {
    // Five days cover every hour pillar twice; the formula must give each stem the tables hold.
    for (int day = 1; day <= 10; ++day)
        for (int hour = 0; hour < 23; ++hour) {
            const auto tables = Cycles::PillarsOf(2026, 12, day, hour, 30).Value();
            const auto read = ReadHour({{2026, 12, day}, hour, 30, 0});
            ASSERT_FALSE(read.problem);
            EXPECT_EQ(StemCode[static_cast<std::size_t>(read.hour.hour.stem)], tables.hour.View()[0]) << day << " " << hour;
            EXPECT_EQ(BranchCode[static_cast<std::size_t>(read.hour.hour.branch)], tables.hour.View()[1]);
            EXPECT_EQ(read.hour.hour.stem, HourStem(read.hour.day.stem, read.hour.hour.branch));
            EXPECT_EQ(Wording::PillarName(read.hour.day).substr(Wording::PillarName(read.hour.day).size() - 3, 2), tables.day.View());
        }
}

TEST(ClassicalReading, TheDayBeginsAt2300) {
    // 2026-12-16 is a Jia-Zi day (Kk), 2026-12-17 a Yi-Chou day (Ll): 2000-01-01 was Wu-Wu, and
    // 9846 days later the cycle has moved on by 6 (9846 = 164 x 60 + 6).
    const auto early = ReadHour({{2026, 12, 16}, 0, 30, 0});
    const auto late = ReadHour({{2026, 12, 16}, 23, 30, 0});
    const auto before = ReadHour({{2026, 12, 16}, 22, 59, 0});
    EXPECT_EQ(Wording::ReadingText(early.hour), "day Jia-Zi (Kk), hour Jia-Zi (Kk)");
    EXPECT_EQ(Wording::ReadingText(before.hour), "day Jia-Zi (Kk), hour Yi-Hai (Lj)");
    EXPECT_EQ(Wording::ReadingText(late.hour), "day Yi-Chou (Ll) (the next day's, from 23:00), hour Bing-Zi (Fk)");
    // The calculation itself keeps its own reckoning: its 23:30 is the same day's Zi hour.
    EXPECT_EQ(Cycles::PillarsOf(2026, 12, 16, 23, 30).Value().hour.View().substr(0, 2), "Kk");
    // The next day's 00:30 reads what 23:30 read.
    EXPECT_EQ(ReadHour({{2026, 12, 17}, 0, 30, 0}).hour.hour, late.hour.hour);
    EXPECT_EQ(ReadHour({{2026, 12, 17}, 0, 30, 0}).hour.day, late.hour.day);
    // The tables' last evening reads the day after them; beyond them nothing is read.
    const auto last = ReadHour({{2061, 12, 31}, 23, 59, 0});
    EXPECT_FALSE(last.problem);
    EXPECT_EQ(last.hour.day.stem, (ReadHour({{2061, 12, 31}, 12, 0, 0}).hour.day.stem + 1) % 10);
    EXPECT_TRUE(ReadHour({{2062, 1, 1}, 0, 0, 0}).problem);
    EXPECT_TRUE(ReadHour({{2001, 12, 31}, 23, 0, 0}).problem);
}

// --- The stem method ------------------------------------------------------------------------------

// Xu Feng, Zhenjiu Daquan (1439), the verse of the points opened day by day and hour by hour
// (Zi wu liu zhu zhu ri an shi ding xue ge), laid out by the calendar day each hour falls on:
// a sequence that runs past midnight opens its later points on the next day (the Jia day's
// spring point SI2 at Bing-Zi is the Yi day's first hour). Columns Zi .. Hai.
const char* const XuFengTable[10][12] = {
    /* Jia  */ {"", "LR2", "", "HT7 KI3 PC7", "", "SP5", "", "LU5", "", "PC9", "GB44", ""},
    /* Yi   */ {"SI2", "", "ST43 GB40", "", "LI5", "", "BL40", "", "TE2", "LR1", "", "HT8"},
    /* Bing */ {"", "SP3 LR3", "", "LU8", "", "KI10", "", "PC8", "SI1", "", "ST44", ""},
    /* Ding */ {"LI3 SI4", "", "BL60", "", "GB34", "", "TE3", "HT9", "", "SP2", "", "LU9 HT7"},
    /* Wu   */ {"", "KI7", "", "LR8", "", "PC7", "ST45", "", "LI2", "", "BL65 ST42", ""},
    /* Ji   */ {"GB38", "", "SI8", "", "TE6", "SP1", "", "LU10", "", "KI3 SP3", "", "LR4"},
    /* Geng */ {"", "HT3", "", "PC5", "LI1", "", "BL66", "", "GB41 LI4", "", "SI5", ""},
    /* Xin  */ {"ST36", "", "TE10", "LU11", "", "KI2", "", "LR3 LU9", "", "HT4", "", "SP9"},
    /* Ren  */ {"", "PC3", "BL67", "", "GB43", "", "SI3 BL64 TE4", "", "ST41", "", "LI11", ""},
    /* Gui  */ {"TE1", "", "", "", "", "", "", "", "", "", "", "KI1"},
};

TEST(StemMethod, EveryDoubleHourOfTenDaysIsXuFengs) {
    int open = 0;
    for (int stem = 0; stem < 10; ++stem)
        for (int branch = 0; branch < 12; ++branch) {
            const auto answer = Answer(Method::NaJia, HourOf(stem, branch));
            EXPECT_EQ(Codes(answer), XuFengTable[stem][branch]) << Wording::PillarName({stem, 0}) << " day, hour " << Wording::PillarName(HourOf(stem, branch).hour);
            open += answer.Closed() ? 0 : 1;
        }
    EXPECT_EQ(open, 60);
    // The Gui day's ten closed double-hours in a row, Chou to You.
    for (int branch = 1; branch <= 10; ++branch) EXPECT_TRUE(Answer(Method::NaJia, HourOf(9, branch)).Closed());
}

TEST(StemMethod, ThePartnerDayFillsAllButTwelveHourPillars) {
    int stillClosed = 0;
    for (int stem = 0; stem < 10; ++stem)
        for (int branch = 0; branch < 12; ++branch) {
            const auto answer = Answer(Method::NaJia, HourOf(stem, branch), NaJiaSupplement::PartnerDay);
            const std::string own = XuFengTable[stem][branch], partner = XuFengTable[(stem + 5) % 10][branch];
            EXPECT_EQ(Codes(answer), own.empty() ? partner : own) << stem << " " << branch;
            const auto& reckoning = std::get<StemReckoning>(answer.reckoning);
            EXPECT_EQ(reckoning.fromPartner, own.empty() && !partner.empty()) << stem << " " << branch;
            EXPECT_EQ(reckoning.partnerStem, (stem + 5) % 10);
            if (own.empty() && !partner.empty()) {
                EXPECT_NE(Wording::ReckoningText(answer).find("partner day " + Wording::StemName((stem + 5) % 10)),
                          std::string::npos)
                    << Wording::ReckoningText(answer);
            }
            if (answer.Closed()) {
                ++stillClosed;
                EXPECT_EQ(reckoning.place.step, -1);
                EXPECT_EQ(Wording::HowText(answer), "no point opens in this hour on this day or on its partner day " +
                                                        Wording::StemName((stem + 5) % 10));
            }
        }
    // Each hour pillar comes twice in ten days, once on each partner day: twelve of the sixty
    // stay closed on both, as the words for the partner days say.
    EXPECT_EQ(stillClosed, 24);
    EXPECT_EQ(HourPillarsClosedOnBothDays(), 12);
    EXPECT_EQ(Wording::PartnerDaysText(), "a closed double-hour takes the point its partner day opens at the same hour pillar; "
                                 "12 of the 60 hour pillars stay closed on both days");
}

TEST(StemMethod, ItsLinesNameThePointsRolesAndTheHourRead) {
    const auto jiaDay = HourOf(0, 10);  // Jia-Xu on a Jia day: the Gallbladder's well point
    EXPECT_EQ(Wording::MethodLine(Answer(Method::NaJia, jiaDay), jiaDay),
              "na jia: GB44; GB44 Zuqiaoyin (well point of the Gallbladder), first of the Jia day's six; "
              "day Jia-Zi (Kk), hour Jia-Xu (Ki)");
    const auto guiStream = HourOf(0, 3);  // Ding-Mao on the Jia day: the Gui day's stream step
    EXPECT_EQ(Codes(Answer(Method::NaJia, guiStream)), "HT7 KI3 PC7");
    EXPECT_NE(Wording::MethodLine(Answer(Method::NaJia, guiStream), guiStream).find("third of the Gui day's six"), std::string::npos);
    // The source point the stream step brings is of the sequence's day, which the line names: on
    // the Jia day, the Gui day's Kidney. Every such role in the ten days says whose day it is.
    const auto guiSource = Answer(Method::NaJia, guiStream).points[1].role;
    EXPECT_EQ(guiSource.kind, RoleKind::DaySource);
    EXPECT_EQ(guiSource.meridian, Meridian::KI);
    EXPECT_EQ(guiSource.stem, 9);
    EXPECT_EQ(Wording::RoleText(guiSource), "source point of the Kidney, the Gui day's meridian");
    int sources = 0, onAnotherDay = 0;
    for (int stem = 0; stem < 10; ++stem)
        for (int branch = 0; branch < 12; ++branch)
            for (const auto supplement : {NaJiaSupplement::None, NaJiaSupplement::PartnerDay}) {
                const auto answer = Answer(Method::NaJia, HourOf(stem, branch), supplement);
                for (const auto& point : answer.points) {
                    if (point.role.kind != RoleKind::DaySource) continue;
                    if (supplement == NaJiaSupplement::None) ++sources;
                    if (supplement == NaJiaSupplement::None && point.role.stem != stem) ++onAnotherDay;
                    const int sequenceStem = std::get<StemReckoning>(answer.reckoning).place.sequenceStem;
                    EXPECT_EQ(point.role.stem, sequenceStem);
                    // And the words say it: the line's sequence is the day the role names.
                    const std::string sequenceDay = Wording::StemName(sequenceStem);
                    EXPECT_NE(Wording::HowText(answer).find(" of the " + sequenceDay + " day's six"), std::string::npos) << Wording::HowText(answer);
                    EXPECT_TRUE(Wording::RoleText(point.role).ends_with(", the " + sequenceDay + " day's meridian"))
                        << Wording::RoleText(point.role) << " / " << Wording::HowText(answer);
                }
            }
    EXPECT_EQ(sources, 10) << "one stream step in each day's sequence";
    EXPECT_GT(onAnotherDay, 0) << "a sequence runs into the days after its own";
    const auto closed = HourOf(0, 0);
    EXPECT_EQ(Wording::MethodLine(Answer(Method::NaJia, closed), closed),
              "na jia: closed; no point opens in this hour by Xu Feng's table; day Jia-Zi (Kk), hour Jia-Zi (Kk)");
}

// --- The branch method ----------------------------------------------------------------------------

// The meridian clock's sedating and tonifying points. The peaks are Xu Feng's verse of the twelve
// meridians and the branches (Zhenjiu Daquan, 1439: Lung Yin, Large Intestine Mao, Stomach Chen,
// Spleen Si, Heart Wu, Small Intestine Wei, Bladder Shen, Kidney You, Pericardium Xu, Triple
// Energizer Hai, Gallbladder Zi, Liver Chou); the points follow the Classic of Difficulties (Nan
// Jing, difficulty 69: sedate the child, tonify the mother), sedating at the peak and tonifying in
// the double-hour after it, as the modern tables of the branch method give them.
struct BranchRow {
    int branch;
    const char* sedateThenTonify;
    const char* horary;
    const char* source;
};
constexpr BranchRow BranchTable[] = {
    {0, "GB38 TE3", "GB41", "GB40"}, {1, "LR2 GB43", "LR1", "LR3"},  {2, "LU5 LR8", "LU8", "LU9"},
    {3, "LI2 LU9", "LI1", "LI4"},    {4, "ST45 LI11", "ST36", "ST42"}, {5, "SP5 ST41", "SP3", "SP3"},
    {6, "HT7 SP2", "HT8", "HT7"},    {7, "SI8 HT9", "SI5", "SI4"},   {8, "BL65 SI3", "BL66", "BL64"},
    {9, "KI1 BL67", "KI10", "KI3"},  {10, "PC7 KI7", "PC8", "PC7"},  {11, "TE10 PC9", "TE6", "TE4"},
};

TEST(BranchMethod, TwelveRowsOfTheMeridianClock) {
    for (const auto& row : BranchTable) {
        for (int stem = 0; stem < 10; ++stem) {
            const auto answer = Answer(Method::NaZi, HourOf(stem, row.branch));
            EXPECT_EQ(Codes(answer), row.sedateThenTonify) << Wording::BranchName(row.branch);
            ASSERT_EQ(answer.named.size(), 2u);
            EXPECT_EQ(answer.named[0].code, row.horary);
            EXPECT_EQ(answer.named[0].role.kind, RoleKind::Horary);
            EXPECT_EQ(answer.named[1].code, row.source);
            EXPECT_EQ(answer.named[1].role.kind, RoleKind::Source);
            const std::string reckoning = Wording::ReckoningText(answer);
            EXPECT_NE(reckoning.find("horary point " + Wording::CodeAndName(row.horary)), std::string::npos) << reckoning;
            EXPECT_NE(reckoning.find("source point " + Wording::CodeAndName(row.source)), std::string::npos) << reckoning;
        }
    }
    // Each point the line names, in its role, and so found by a search.
    const auto zi = Answer(Method::NaZi, HourOf(0, 0));
    EXPECT_EQ(Wording::RoleOf(zi, "GB38"), "sedate");
    EXPECT_EQ(Wording::RoleOf(zi, "TE3"), "tonify");
    EXPECT_EQ(Wording::RoleOf(zi, "GB41"), "horary point");
    EXPECT_EQ(Wording::RoleOf(zi, "GB40"), "source point");
    EXPECT_EQ(Wording::RoleOf(zi, "LU9"), "");
    EXPECT_EQ(Wording::RoleOf(Answer(Method::NaZi, HourOf(0, 6)), "HT7"), "sedate and source point");
    EXPECT_EQ(Wording::RoleOf(Answer(Method::NaZi, HourOf(0, 2)), "LU9"), "source point");
    EXPECT_EQ(Wording::RoleOf(Answer(Method::NaZi, HourOf(0, 3)), "LU9"), "tonify");
    EXPECT_EQ(Wording::RoleOf(Answer(Method::NaJia, HourOf(0, 3)), "KI3"), "source point");
    EXPECT_EQ(Wording::RoleOf(Answer(Method::NaJia, HourOf(0, 3)), "HT7"), "stream point");
    EXPECT_EQ(Wording::RoleOf(Answer(Method::LingGui, HourOf(0, 0, 0)), "PC6"), "the hour's point");
    const auto you = HourOf(0, 9);
    EXPECT_EQ(Wording::MethodLine(Answer(Method::NaZi, you), you),
              "na zi: KI1 BL67; sedate KI1 Yongquan (wood point, child of the Kidney at its peak), tonify BL67 Zhiyin "
              "(metal point, mother of the Bladder past its peak); horary point KI10 Yingu, source point KI3 Taixi; "
              "day Jia-Zi (Kk), hour Gui-You (Hh)");
}

// Each kind of role a point takes, as the answer gives it and as the words say it: the line's
// role, and the word a search's row gives.
struct RoleCase {
    Method method;
    int dayStem, dayBranch, hourBranch;
    const char* code;
    RoleKind kind;
    Meridian meridian;
    const char* text;
    const char* word;
};
constexpr RoleCase RoleCases[] = {
    {Method::NaJia, 0, 0, 10, "GB44", RoleKind::Transporting, Meridian::GB, "well point of the Gallbladder", "well point"},
    {Method::NaJia, 0, 0, 3, "HT7", RoleKind::Transporting, Meridian::HT, "stream point of the Heart", "stream point"},
    {Method::NaJia, 0, 0, 3, "KI3", RoleKind::DaySource, Meridian::KI, "source point of the Kidney, the Gui day's meridian", "source point"},
    {Method::NaJia, 0, 0, 3, "PC7", RoleKind::LodgedSource, Meridian::PC, "source point of the Pericardium", "source point"},
    {Method::NaJia, 8, 8, 6, "TE4", RoleKind::LodgedSource, Meridian::TE, "source point of the Triple Energizer", "source point"},
    {Method::NaJia, 1, 1, 8, "TE2", RoleKind::MotherOfDay, Meridian::TE, "water point of the Triple Energizer, mother of the day's wood",
     "water point"},
    {Method::NaJia, 2, 2, 7, "PC8", RoleKind::ChildOfDay, Meridian::PC, "fire point of the Pericardium, child of the day's wood", "fire point"},
    {Method::NaZi, 0, 0, 9, "KI1", RoleKind::Sedate, Meridian::KI, "sedate: wood point, child of the Kidney at its peak", "sedate"},
    {Method::NaZi, 0, 0, 9, "BL67", RoleKind::Tonify, Meridian::BL, "tonify: metal point, mother of the Bladder past its peak", "tonify"},
    {Method::NaZi, 0, 0, 9, "KI10", RoleKind::Horary, Meridian::KI, "horary point", "horary point"},
    {Method::NaZi, 0, 0, 9, "KI3", RoleKind::Source, Meridian::KI, "source point", "source point"},
    {Method::LingGui, 0, 0, 0, "PC6", RoleKind::HoursPoint, Meridian::LU, "the hour's point", "the hour's point"},
    {Method::FeiTeng, 0, 0, 0, "PC6", RoleKind::Couple, Meridian::LU, "its couple", ""},
};

TEST(ClassicalMethods, EveryKindOfRoleAndItsWords) {
    for (const auto& c : RoleCases) {
        const auto answer = Answer(c.method, HourOf(c.dayStem, c.dayBranch, c.hourBranch));
        std::vector<OpenPoint> all = answer.points;
        all.insert(all.end(), answer.named.begin(), answer.named.end());
        const auto point = std::find_if(all.begin(), all.end(), [&c](const OpenPoint& p) { return p.code == c.code; });
        ASSERT_NE(point, all.end()) << c.code;
        EXPECT_EQ(point->role.kind, c.kind) << c.code;
        if (c.kind != RoleKind::HoursPoint && c.kind != RoleKind::Couple) {
            EXPECT_EQ(point->role.meridian, c.meridian) << c.code;
        }
        EXPECT_EQ(Wording::RoleText(point->role), c.text);
        // A couple is named by no search: it has no word of its own in a row.
        const auto roles = answer.RolesOf(c.code);
        EXPECT_EQ(roles.empty(), c.kind == RoleKind::Couple) << c.code;
        EXPECT_EQ(answer.Names(c.code), !roles.empty()) << c.code;
        if (!roles.empty()) {
            EXPECT_EQ(roles.front(), point->role) << c.code;
        }
        EXPECT_EQ(Wording::RoleOf(answer, c.code), c.word) << c.code;
    }
    // A point in two roles has both, the opened one's first.
    const auto wu = Answer(Method::NaZi, HourOf(0, 6)).RolesOf("HT7");
    ASSERT_EQ(wu.size(), 2u);
    EXPECT_EQ(wu[0].kind, RoleKind::Sedate);
    EXPECT_EQ(wu[1].kind, RoleKind::Source);
    EXPECT_TRUE(Answer(Method::NaZi, HourOf(0, 6)).RolesOf("LU9").empty());
}

// --- The Sacred Tortoise and the Flying Eight -----------------------------------------------------

// The numbers of Xu Feng's verses for the Eight Methods (Zhenjiu Daquan, 1439: "Ba fa zhu ri gan
// zhi ge" for the day's stem and branch, "Ba fa lin shi gan zhi ge" for the hour's) and the verse
// that gives each remainder its point (1 Shenmai ... 9 Lieque, 2 and 5 both Zhaohai), summed and
// divided: 9 on yang days, 6 on yin days. Jia-Zi day, Jia-Zi hour (35, remainder 8: PC6) is the
// example teaching texts usually work; the others are worked by hand from the verses, one for each
// way the division ends.
struct TortoiseExample {
    int dayStem, dayBranch, hourBranch;
    int sum, remainder;
    const char* points;
};
constexpr TortoiseExample TortoiseExamples[] = {
    {0, 0, 0, 35, 8, "PC6 SP4"},   // 10 + 7 + 9 + 9, yang day: 35 = 3 x 9 + 8
    {0, 0, 4, 27, 9, "LU7 KI6"},   // Wu-Chen hour: 10 + 7 + 5 + 5 = 27, no remainder: 9
    {1, 1, 0, 35, 5, "KI6 LU7"},   // Yi-Chou day, Bing-Zi hour: 9 + 10 + 7 + 9, yin day: 35 = 5 x 6 + 5
    {1, 1, 5, 30, 6, "SP4 PC6"},   // Xin-Si hour: 9 + 10 + 7 + 4 = 30, no remainder: 6
    {1, 1, 2, 31, 1, "BL62 SI3"},  // Wu-Yin hour: 9 + 10 + 5 + 7
    {1, 1, 1, 33, 3, "TE5 GB41"},  // Ding-Chou hour: 9 + 10 + 6 + 8
    {1, 1, 3, 34, 4, "GB41 TE5"},  // Ji-Mao hour: 9 + 10 + 9 + 6
    {1, 1, 4, 32, 2, "KI6 LU7"},   // Geng-Chen hour: 9 + 10 + 8 + 5
    {6, 8, 0, 34, 7, "SI3 BL62"},  // Geng-Shen day, Bing-Zi hour: 9 + 9 + 7 + 9, yang day: 34 = 3 x 9 + 7
};

TEST(SacredTortoise, WorkedExamples) {
    for (const auto& example : TortoiseExamples) {
        const auto hour = HourOf(example.dayStem, example.dayBranch, example.hourBranch);
        const auto numbers = TortoiseNumbersOf(hour);
        EXPECT_EQ(numbers.sum, example.sum) << Wording::PillarName(hour.day) << " " << Wording::PillarName(hour.hour);
        EXPECT_EQ(numbers.remainder, example.remainder) << Wording::PillarName(hour.day) << " " << Wording::PillarName(hour.hour);
        EXPECT_EQ(Codes(Answer(Method::LingGui, hour)), example.points);
    }
    const auto first = HourOf(0, 0, 0);
    EXPECT_EQ(Wording::MethodLine(Answer(Method::LingGui, first), first),
              "ling gui: PC6 SP4; PC6 Neiguan with its couple SP4 Gongsun; day Jia 10 + Zi 7, hour Jia 9 + Zi 9: 35, "
              "divided by 9 on a yang day leaves 8; day Jia-Zi (Kk), hour Jia-Zi (Kk)");
    // A yin day's division by six never names the points of 7, 8 and 9.
    for (int day = 0; day < 60; ++day)
        for (int branch = 0; branch < 12; ++branch) {
            const auto numbers = TortoiseNumbersOf(HourOf(day % 10, day % 12, branch));
            EXPECT_TRUE(numbers.remainder >= 1 && numbers.remainder <= numbers.divisor);
        }
}

TEST(FlyingEight, TheHoursStemAlone) {
    // Xu Feng's verse of the Flying Eight Methods: Jia and Ren Gongsun, Bing Neiguan, Wu Zulinqi,
    // Geng Waiguan, Xin Houxi, Yi and Gui Shenmai, Ji Lieque, Ding Zhaohai.
    const char* const byStem[10] = {"SP4 PC6", "BL62 SI3", "PC6 SP4", "KI6 LU7", "GB41 TE5",
                                    "LU7 KI6", "TE5 GB41", "SI3 BL62", "SP4 PC6", "BL62 SI3"};
    for (int day = 0; day < 10; ++day)
        for (int branch = 0; branch < 12; ++branch) {
            const auto hour = HourOf(day, branch);
            EXPECT_EQ(Codes(Answer(Method::FeiTeng, hour)), byStem[hour.hour.stem]);
        }
    const auto hour = HourOf(0, 0);
    EXPECT_EQ(Wording::MethodLine(Answer(Method::FeiTeng, hour), hour),
              "fei teng: SP4 PC6; SP4 Gongsun with its couple PC6 Neiguan; the hour's stem Jia; day Jia-Zi (Kk), hour Jia-Zi (Kk)");
    // The couple is not what a search finds.
    EXPECT_TRUE(Answer(Method::FeiTeng, hour).Names("SP4"));
    EXPECT_FALSE(Answer(Method::FeiTeng, hour).Names("PC6"));
}

TEST(ClassicalMethods, ThePointsEachCanOpenAreThoseItsHoursName) {
    // Every reading of the pillars comes back within sixty days: all their answers, with and
    // without the partner days, against the list a search offers.
    for (const Method method : EveryMethod) {
        std::set<std::string_view> named;
        for (int day = 0; day < 60; ++day)
            for (int branch = 0; branch < 12; ++branch)
                for (const auto supplement : {NaJiaSupplement::None, NaJiaSupplement::PartnerDay})
                    for (const auto code : NamedCodes())
                        if (Answer(method, HourOf(day % 10, day % 12, branch), supplement).Names(code)) named.insert(code);
        const auto offered = PointsNamedBy(method);
        EXPECT_EQ(std::set<std::string_view>(offered.begin(), offered.end()), named) << MethodKey(method);
        EXPECT_EQ(std::set<std::string_view>(offered.begin(), offered.end()).size(), offered.size()) << "each once";
    }
    EXPECT_EQ(PointsNamedBy(Method::NaJia).size(), 66u);
    // The branch method names a sedating, a tonifying, a horary and a source point in each of its
    // twelve rows: every one of them is searched for.
    std::set<std::string> branchPoints;
    for (const auto& row : BranchTable) {
        for (std::string code : {std::string(row.horary), std::string(row.source)}) branchPoints.insert(code);
        const std::string pair = row.sedateThenTonify;
        branchPoints.insert(pair.substr(0, pair.find(' ')));
        branchPoints.insert(pair.substr(pair.find(' ') + 1));
    }
    EXPECT_EQ(PointsNamedBy(Method::NaZi).size(), branchPoints.size());
    EXPECT_EQ(PointsNamedBy(Method::LingGui).size(), 8u);
    EXPECT_EQ(PointsNamedBy(Method::FeiTeng).size(), 8u);
}

TEST(ClassicalMethods, NamesAndQueriesAreRead) {
    // The documented names and their plain spellings, in any case; nothing read loosely.
    const auto reads = [](const char* text, Method method) { const auto read = ReadMethod(text); return read && read.Value() == method; };
    for (auto text : {"na-jia", "na jia", "Na Jia Fa", "na-jia-fa"}) EXPECT_TRUE(reads(text, Method::NaJia)) << text;
    EXPECT_TRUE(reads("ling gui ba fa", Method::LingGui));
    EXPECT_TRUE(reads("FEI-TENG", Method::FeiTeng));
    EXPECT_TRUE(reads("Na Zi", Method::NaZi));
    for (auto text : {"", "fa", "na", "najia", "ling gui 2", "l.i.n.g.g.u.i", "LINGGUIBAFA", "ling  gui", " ling gui", "ling gui fa",
                      "na zi ba fa", "ling_gui", "ling-gui\n"})
        EXPECT_FALSE(ReadMethod(text)) << text;
    const auto read = ReadMethodQuery("ling-gui", "lu7", NaJiaSupplement::None);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().code, "LU7");
    EXPECT_EQ(Testing::Said(ReadMethodQuery("fei-teng", "LU11", NaJiaSupplement::None)),
              "LU11 never opens by the Flying Eight (Fei Teng Ba Fa)");
    EXPECT_EQ(Testing::Said(ReadMethodQuery("na-zi", "KI6", NaJiaSupplement::None)), "KI6 never opens by the branch method (Na Zi Fa)");
    EXPECT_EQ(Testing::Said(ReadMethodQuery("nope", "LU7", NaJiaSupplement::None)), "method 'nope' is not na-jia, na-zi, ling-gui or fei-teng");
    EXPECT_NE(Testing::Said(ReadMethodQuery("na-jia", "ZZ9", NaJiaSupplement::None)).find("is not a point"), std::string::npos);
}

// --- The search -----------------------------------------------------------------------------------



// The next day the place lived, found by walking its clock minute by minute from the moment to the
// first minute whose calendar date is later: what DaysToNextDayLived must give.
std::int32_t DaysToNextDayByWalking(std::int64_t utcMinute, const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    const auto day = [&](std::int64_t minute) {
        const auto date = Cycles::CivilFromSeconds(Cycles::CalculationMinute(minute, setting, zone) * 60).date;
        return Cycles::DaysFromCivil(date.year, date.month, date.day);
    };
    std::int64_t minute = utcMinute;
    while (day(minute) == day(utcMinute)) ++minute;
    return static_cast<std::int32_t>(day(minute) - day(utcMinute));
}

// What one moment says at a UTC minute: the calculation's moment, read and answered alone.
bool OpensAt(const MethodQuery& query, std::int64_t utcMinute, const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    const auto moment = Cycles::CivilFromSeconds(Cycles::CalculationMinute(utcMinute, setting, zone) * 60);
    const auto read = ReadHour(moment, DaysToNextDayByWalking(utcMinute, setting, zone));
    EXPECT_FALSE(read.problem);
    return Answer(query.method, read.hour, query.supplement).Names(query.code);
}

ClassicalHour HourAt(std::int64_t utcMinute, const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    return ReadHour(Cycles::CivilFromSeconds(Cycles::CalculationMinute(utcMinute, setting, zone) * 60),
                    DaysToNextDayByWalking(utcMinute, setting, zone))
        .hour;
}
bool SameDoubleHour(const ClassicalHour& a, const ClassicalHour& b) { return a.day == b.day && a.hour == b.hour; }

TEST(MethodSearch, FindsWhatEveryMinuteSaysAcrossTheClocksChanges) {
    struct Case {
        const char* name;
        MethodQuery query;
        std::int64_t from;
        int days;
        Cycles::TimeSetting setting;
        Cycles::ClockZone zone = Madrid2026();
    };
    const Case cases[] = {
        {"stem method by the clock, spring", {Method::NaJia, "GB44"}, UtcMinute(2026, 3, 20, 23), 12, {}},
        {"stem method with partner days, autumn", {Method::NaJia, "TE2", NaJiaSupplement::PartnerDay}, UtcMinute(2026, 10, 20, 23), 12, {}},
        {"branch method, autumn back", {Method::NaZi, "GB38"}, UtcMinute(2026, 10, 23, 23), 4, {}},
        {"Sacred Tortoise by true solar time, spring", {Method::LingGui, "LU7"}, UtcMinute(2026, 3, 27, 23), 4,
         {Cycles::TimeMode::TrueSolar, -3.7}},
        {"Flying Eight by mean solar time, autumn", {Method::FeiTeng, "SP4"}, UtcMinute(2026, 10, 22, 23), 5,
         {Cycles::TimeMode::MeanSolar, 13.4}},
        // From 23:00 on 2011-12-29 Apia's next day was 2011-12-31: every Zi double-hour's day.
        {"branch method at Apia across the day it skipped", {Method::NaZi, "GB38"}, UtcMinute(2011, 12, 27, 10), 5, {}, Apia2011()},
        {"Sacred Tortoise at Apia by true solar time", {Method::LingGui, "TE5"}, UtcMinute(2011, 12, 27, 10), 5,
         {Cycles::TimeMode::TrueSolar, -171.75}, Apia2011()},
        {"Flying Eight at Kiritimati", {Method::FeiTeng, "SP4"}, UtcMinute(2026, 6, 1, 10), 4, {}, Cycles::ClockZone(14 * 60)},
    };
    for (const auto& c : cases) {
        const auto& zone = c.zone;
        const std::int64_t to = c.from + c.days * 1440;
        const auto found = FindMethodStretches(c.query, c.from, to, c.setting, zone);
        ASSERT_FALSE(found.problem) << c.name << ": " << Testing::Said(found.problem);
        ASSERT_FALSE(found.stretches.empty()) << c.name;
        std::size_t next = 0;
        for (std::int64_t minute = c.from; minute < to; ++minute) {
            while (next < found.stretches.size() && found.stretches[next].utcEnd <= minute) ++next;
            const bool inside = next < found.stretches.size() && found.stretches[next].utcFirst <= minute;
            ASSERT_EQ(inside, OpensAt(c.query, minute, c.setting, zone)) << c.name << " at UTC minute " << minute;
        }
        for (const auto& stretch : found.stretches) {
            // Each whole: open from its first minute to its last, closed (or another double-hour) on either side.
            EXPECT_TRUE(OpensAt(c.query, stretch.utcFirst, c.setting, zone) && OpensAt(c.query, stretch.utcEnd - 1, c.setting, zone));
            EXPECT_FALSE(SameDoubleHour(HourAt(stretch.utcFirst - 1, c.setting, zone), HourAt(stretch.utcFirst, c.setting, zone)))
                << c.name;
            EXPECT_FALSE(SameDoubleHour(HourAt(stretch.utcEnd - 1, c.setting, zone), HourAt(stretch.utcEnd, c.setting, zone)))
                << c.name;
            EXPECT_LE(stretch.utcEnd - stretch.utcFirst, 180) << c.name << ": one double-hour, three hours when the clock goes back";
        }
    }
}

// From 23:00 the methods read the next day the place lived: at Apia, 2011-12-29 23:00 reads the
// pillar of 2011-12-31 (Geng-Shen), not that of the day its clock passed over (Ji-Wei); at
// Kiritimati, east of the date line without a skip, the next calendar day.
TEST(MethodSearch, TheNextDayIsTheDayThePlaceLived) {
    const auto apia = Apia2011();
    const std::int64_t late = UtcMinute(2011, 12, 30, 9, 30);  // 23:30 on Apia's 2011-12-29
    EXPECT_EQ(Cycles::DaysToNextDayLived(late, {}, apia), 2);
    EXPECT_EQ(Wording::PillarName(HourAt(late, {}, apia).day), "Geng-Shen (Bg)");
    const auto found = FindMethodStretches({Method::NaZi, "GB38"}, UtcMinute(2011, 12, 29, 10), UtcMinute(2011, 12, 31, 10), {}, apia);
    const auto rows = Wording::StretchRows(found);
    ASSERT_FALSE(rows.empty());
    const auto zi = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.date == "2011-12-29"; });
    ASSERT_NE(zi, rows.end());
    EXPECT_EQ(zi->time, "23:00-00:59+2");
    const auto read = MethodsOf(found.stretches[static_cast<std::size_t>(zi - rows.begin())], NaJiaSupplement::None);
    EXPECT_EQ(Wording::PillarName(read.hour.day), "Geng-Shen (Bg)");
    const Cycles::ClockZone kiritimati(14 * 60);
    const std::int64_t evening = UtcMinute(2011, 12, 29, 9, 30);  // 23:30 on Kiritimati's 2011-12-29
    EXPECT_EQ(Cycles::DaysToNextDayLived(evening, {}, kiritimati), 1);
    EXPECT_EQ(Wording::PillarName(HourAt(evening, {}, kiritimati).day), "Ji-Wei (Df)");
    // Every minute of Apia's last days of 2011, by the clock and by the sun: the days to the next
    // day lived are those a walk along its clock finds.
    for (const Cycles::TimeSetting& setting : {Cycles::TimeSetting{}, Cycles::TimeSetting{Cycles::TimeMode::MeanSolar, -171.75}})
        for (std::int64_t minute = UtcMinute(2011, 12, 29, 0); minute < UtcMinute(2011, 12, 31, 12); minute += 7)
            ASSERT_EQ(Cycles::DaysToNextDayLived(minute, setting, apia), DaysToNextDayByWalking(minute, setting, apia)) << minute;
}

TEST(MethodSearch, TheZiDoubleHourIsWholeAtTheEdgesOfTheDays) {
    // The Zi hour of 2026-12-17, read from 23:00 on the 16th, is Bing-Zi: the Flying Eight's PC6.
    // Found by a search from the 17th's midnight, it is given from 23:00 the evening before.
    const Cycles::ClockZone utc(0);
    MethodQuery query{Method::FeiTeng, "PC6"};
    const auto found = FindMethodStretches(query, UtcMinute(2026, 12, 17, 0), UtcMinute(2026, 12, 18, 0), {}, utc);
    ASSERT_FALSE(found.stretches.empty());
    EXPECT_EQ(found.stretches.front().utcFirst, UtcMinute(2026, 12, 16, 23));
    EXPECT_EQ(found.stretches.front().utcEnd, UtcMinute(2026, 12, 17, 1));
    const auto rows = Wording::StretchRows(found);
    EXPECT_EQ(rows.front().date, "2026-12-16");
    EXPECT_EQ(rows.front().time, "23:00-00:59+1");
    EXPECT_EQ(rows.front().reach, "opened before the days asked");
    // The tables' first minute: the double-hour before it cannot be read, and the search starts there.
    const auto atStart = FindMethodStretches({Method::NaZi, "GB38"}, UtcMinute(2002, 1, 1, 0), UtcMinute(2002, 1, 2, 0), {}, utc);
    ASSERT_FALSE(atStart.problem) << Testing::Said(atStart.problem);
    ASSERT_FALSE(atStart.stretches.empty());
    EXPECT_EQ(atStart.stretches.front().utcFirst, UtcMinute(2002, 1, 1, 0));
}

}  // namespace
}  // namespace Classical
