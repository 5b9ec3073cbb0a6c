#include <gtest/gtest.h>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "tests/Said.h"
#include "Wording/Wording.h"

namespace Cycles {
namespace {

PillarSet WithDayAndHour(const char* day, const char* hour) {
    PillarSet pillars;
    pillars.day = CyclePair(day);
    pillars.hour = HourTriple(hour);
    return pillars;
}

struct Selection {
    const char* day;
    const char* hour;
    Sex sex;
    int chart;  // 0..3: the windows Form2 (left, back) to Form5 (right, palm)
    char side, view;
    int pointIndex;
    const char* code;
    int x, y;
    bool pointerFromRight;
};

void PrintTo(const Selection& s, std::ostream* os) {
    *os << s.day << " " << s.hour << (s.sex == Sex::Man ? " man" : " woman");
}

class SelectActivePointCases : public ::testing::TestWithParam<Selection> {};

TEST_P(SelectActivePointCases, ChooseChartPointAndPointer) {
    const auto& c = GetParam();
    const auto point = SelectActivePoint(WithDayAndHour(c.day, c.hour), c.sex);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->ChartSide, c.side);
    EXPECT_EQ(point->ChartView, c.view);
    EXPECT_EQ(ChartOf(*point), c.chart);
    EXPECT_EQ(point->pointIndex, c.pointIndex);
    EXPECT_EQ(point->pointCode.View(), c.code);
    EXPECT_EQ(point->x, c.x);
    EXPECT_EQ(point->y, c.y);
    EXPECT_EQ(point->PointerFromRight, c.pointerFromRight);
}

INSTANTIATE_TEST_SUITE_P(Cycles, SelectActivePointCases, ::testing::Values(
    // 2003-10-05 14:30: yin day stem, yang hour meridian (Small Intestine).
    Selection{"Aj", "Lf1", Sex::Man, 1, 'R', 'd', 40, "F1 ", 114, 119, true},
    Selection{"Aj", "Lf1", Sex::Woman, 0, 'L', 'd', 40, "F1 ", 374, 118, false},
    // Yin stem, yin hour meridian (Lung): a man's point is on the left palm.
    Selection{"Aj", "Fa2", Sex::Man, 2, 'L', 'u', 1, "A11", 42, 179, false},
    Selection{"Aj", "Fa2", Sex::Woman, 3, 'R', 'u', 1, "A11", 444, 180, true},
    Selection{"Hh", "Ka1", Sex::Man, 2, 'L', 'u', 0, "A14", 33, 92, false},
    Selection{"Hh", "Ga5", Sex::Man, 2, 'L', 'u', 4, "A5 ", 53, 306, false},
    // Yang stem and yang hour meridian (Large Intestine): a man's point is on the left back.
    Selection{"Be", "Hb5", Sex::Man, 0, 'L', 'd', 34, "B10", 434, 282, true},
    Selection{"Be", "Hb5", Sex::Woman, 1, 'R', 'd', 34, "B10", 54, 285, false},
    // Yang stem, yin hour meridian (Heart): a man's point is on the right palm.
    Selection{"Kg", "Ce3", Sex::Man, 3, 'R', 'u', 12, "E9 ", 374, 196, false},
    Selection{"Kg", "Dh3", Sex::Woman, 2, 'L', 'u', 17, "H4 ", 253, 161, true},
    Selection{"Kg", "Gg5", Sex::Woman, 1, 'R', 'd', 49, "G43", 241, 287, true},
    Selection{"Dd", "Ll2", Sex::Woman, 3, 'R', 'u', 21, "L2 ", 307, 57, true}));

TEST(SelectActivePoint, LabelsFollowThePoint) {
    const auto moment = PillarsOf(2003, 10, 5, 14, 30);
    const auto point = SelectActivePoint(moment.Value(), Sex::Man);
    ASSERT_TRUE(point);
    EXPECT_EQ(Wording::PointLabel(*point), "zentavo - F1 ");
    EXPECT_EQ(Wording::MeridianLabel(*point), "meridian - Small Intestine");
}

TEST(DescribeChart, NamesHandSidePointAndMeridian) {
    const auto man = SelectActivePoint(WithDayAndHour("Aj", "Lf1"), Sex::Man);
    const auto woman = SelectActivePoint(WithDayAndHour("Aj", "Fa2"), Sex::Woman);
    ASSERT_TRUE(man && woman);
    EXPECT_EQ(Wording::DescribeChart(*man), "Right hand, back of the fingers: point F1, Small Intestine");
    EXPECT_EQ(Wording::DescribeChart(*woman), "Right hand, palm side: point A11, Lung");
    // The point's row is the hour meridian's: the label names the meridian of the hour's letter.
    for (const char* hour : {"Fa1", "Kb2", "Ce3", "Dh4", "Ll5", "Gg1", "Ak2", "Bj3", "Ci4", "Dd5", "Ef1", "Hc2"}) {
        const auto point = SelectActivePoint(WithDayAndHour("Be", hour), Sex::Woman);
        ASSERT_TRUE(point) << hour;
        EXPECT_EQ("meridian - " + Wording::MeridianName(hour[1]), Wording::MeridianLabel(*point)) << hour;
    }
}

TEST(SelectActivePoint, RefusesPillarsNoStepProduced) {
    // Day pair, hour triple: a missing or unknown stem, a lower-case stem, an unknown meridian,
    // a digit outside 1..5, a short triple, nothing at all.
    const std::pair<const char*, const char*> unmade[] = {
        {"", "Lf1"}, {"Xj", "Lf1"}, {"Ij", "Lf1"}, {"aj", "Lf1"}, {"Aj", "Lz1"}, {"Aj", "Lf6"}, {"Aj", "Lf"}, {"", ""},
    };
    for (const auto& [day, hour] : unmade)
        for (Sex sex : {Sex::Man, Sex::Woman})
            EXPECT_FALSE(SelectActivePoint(WithDayAndHour(day, hour), sex)) << '"' << day << "\" \"" << hour << '"';
}

}  // namespace
}  // namespace Cycles
