#include <gtest/gtest.h>

#include "Batch.h"
#include "MomentArguments.h"

namespace ZentavoCli {
namespace {

TEST(ParseDate, AcceptsTheCalendarAndRefusesTheRest) {
    struct Case { const char* text; const char* problem; int year, month, day; };
    const Case cases[] = {
        {"2003-10-05", "", 2003, 10, 5},
        {"2003-1-5", "", 2003, 1, 5},
        {"2004-02-29", "", 2004, 2, 29},
        {"2004-02-30", "day 30 is outside 1..29", 0, 0, 0},
        {"2001-12-31", "year 2001 is outside 2002..2061", 0, 0, 0},
        {"2003-00-05", "month 0 is outside 1..12", 0, 0, 0},
        {"", "date '' is not YYYY-MM-DD", 0, 0, 0},
        {"03-10-05", "date '03-10-05' is not YYYY-MM-DD", 0, 0, 0},
        {"2003-10-05 ", "date '2003-10-05 ' is not YYYY-MM-DD", 0, 0, 0},
        {"+2003-10-05", "date '+2003-10-05' is not YYYY-MM-DD", 0, 0, 0},
        {"2003-100-05", "date '2003-100-05' is not YYYY-MM-DD", 0, 0, 0},
        {"20031005", "date '20031005' is not YYYY-MM-DD", 0, 0, 0},
    };
    for (const auto& c : cases) {
        Date date;
        EXPECT_EQ(ParseDate(c.text, date), c.problem) << c.text;
        EXPECT_EQ(date.year, c.year) << c.text;
        EXPECT_EQ(date.month, c.month) << c.text;
        EXPECT_EQ(date.day, c.day) << c.text;
    }
}

TEST(ParseTime, TwentyFourHourClockOnly) {
    struct Case { const char* text; const char* problem; int hour, minutes; };
    const Case cases[] = {
        {"14:30", "", 14, 30},      {"7:05", "", 7, 5},        {"00:00", "", 0, 0},
        {"23:59", "", 23, 59},      {"24:00", "hour 24 is outside 0..23", 0, 0},
        {"12:60", "minutes 60 is outside 0..59", 0, 0},       {"7:5", "time '7:5' is not HH:MM", 0, 0},
        {"1430", "time '1430' is not HH:MM", 0, 0},           {"-1:30", "time '-1:30' is not HH:MM", 0, 0},
        {"14:30:00", "time '14:30:00' is not HH:MM", 0, 0},
    };
    for (const auto& c : cases) {
        Time time;
        EXPECT_EQ(ParseTime(c.text, time), c.problem) << c.text;
        EXPECT_EQ(time.hour, c.hour) << c.text;
        EXPECT_EQ(time.minutes, c.minutes) << c.text;
    }
}

TEST(ParseSex, WordsAndInitialsInAnyCase) {
    Cycles::Sex sex{};
    for (const char* man : {"man", "MAN", "m", "M", "Man"}) {
        EXPECT_EQ(ParseSex(man, sex), "") << man;
        EXPECT_EQ(sex, Cycles::Sex::Man);
    }
    for (const char* woman : {"woman", "W", "wOmAn"}) {
        EXPECT_EQ(ParseSex(woman, sex), "") << woman;
        EXPECT_EQ(sex, Cycles::Sex::Woman);
    }
    EXPECT_EQ(ParseSex("male", sex), "sex 'male' is not man or woman");
    EXPECT_EQ(ParseSex("", sex), "sex '' is not man or woman");
}

TEST(Quoted, ShowsOnlyPrintableAsciiAndCutsLongTexts) {
    EXPECT_EQ(Quoted("a\x1b[2Jb"), "'a?[2Jb'");
    EXPECT_EQ(Quoted(std::string(100, '9')), "'" + std::string(32, '9') + "...'");
}

TEST(RunBatch, SkipsOverlongLinesWithBoundedMemory) {
    std::string input = "2003-10-05 14:30 man\n" + std::string(3 * LongestBatchLine, 'x') + "\n2003-10-05 14:30 w\n";
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    ASSERT_TRUE(in && out && err);
    EXPECT_EQ(RunBatch(in, out, err), 1);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    const std::string printed(outText, outSize), reasons(errText, errSize);
    std::free(outText);
    std::free(errText);
    EXPECT_EQ(printed,
              "2003-10-05\t14:30\tman\tHf\tGi\tAj\tLf1\tR\td\tF1\t114\t119\t1\n"
              "2003-10-05\t14:30\twoman\tHf\tGi\tAj\tLf1\tL\td\tF1\t374\t118\t0\n");
    EXPECT_EQ(reasons, "line 2: line is longer than 4096 characters\n");
}

}  // namespace
}  // namespace ZentavoCli
