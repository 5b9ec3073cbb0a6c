#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cli/Batch.h"
#include "cli/CommandLine.h"
#include "cli/Language.h"
#include "cli/OptionReader.h"
#include "cli/Reports.h"
#include "cli/MomentArguments.h"
#include "tests/Said.h"

namespace ZentavoCli {
namespace {

// The language from the environment, as gettext reads it: LANGUAGE's list first (unless the locale
// is C or POSIX), then LC_ALL, LC_MESSAGES, LANG; the locale's encoding and modifier dropped, its
// region telling Chinese's script and Brazil's Portuguese; where none of them is set (Windows), the
// system's display languages in their order of preference; English where none is spoken.
TEST(LanguageOfEnvironment, FollowsGettextsOrderAndNamesTheLanguagesAsZentavoDoes) {
    const std::vector<std::string_view> offered = {"en", "de", "fr", "zh-Hans", "zh-Hant", "pt-BR"};
    struct Case {
        const char *language, *all, *messages, *lang;
        std::vector<std::string> system;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8@euro", {}, "de"},
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", {}, "zh-Hans"},
        {nullptr, nullptr, nullptr, "zh_TW", {}, "zh-Hant"},
        {nullptr, nullptr, nullptr, "zh_HK.Big5HKSCS", {}, "zh-Hant"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", {}, "pt-BR"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", {}, "en"},
        {nullptr, nullptr, nullptr, "es_ES.UTF-8", {}, "en"},
        {nullptr, nullptr, nullptr, nullptr, {}, "en"},
        {nullptr, "fr_CA.UTF-8", "de_AT", "zh_CN", {}, "fr"},
        {nullptr, "", "de_AT", "zh_CN", {}, "de"},
        {nullptr, "C.UTF-8", nullptr, "de_DE", {"fr-FR"}, "en"},
        {"es:pt_BR:de", nullptr, nullptr, "fr_FR", {}, "pt-BR"},
        {"xx:qps-ploc", nullptr, nullptr, "fr_FR", {}, "fr"},
        {"zh_TW:zh_CN", nullptr, nullptr, nullptr, {}, "zh-Hant"},
        {"de", "POSIX", nullptr, nullptr, {}, "en"},
        {nullptr, nullptr, nullptr, nullptr, {"pt-PT", "de-AT", "fr-FR"}, "de"},
        {nullptr, nullptr, nullptr, nullptr, {"zh-Hant-TW"}, "zh-Hant"},
        {nullptr, nullptr, nullptr, nullptr, {"zh-Hans-HK"}, "zh-Hans"},
        {nullptr, nullptr, nullptr, nullptr, {"zh-HK", "en-US"}, "zh-Hant"},
        {nullptr, nullptr, nullptr, nullptr, {"ja-JP", "ko-KR"}, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"fr-FR"}, "de"},
    };
    for (const auto& c : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const std::string_view asked(name);
            return asked == "LANGUAGE" ? c.language : asked == "LC_ALL" ? c.all : asked == "LC_MESSAGES" ? c.messages : c.lang;
        };
        EXPECT_EQ(LanguageOfEnvironment(variable, offered, c.system), c.expected)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-") << " " << (c.system.empty() ? "-" : c.system.front());
    }
}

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
        const auto read = ParseDate(c.text);
        EXPECT_EQ(Testing::Said(read), c.problem) << c.text;
        const Date date = read ? read.Value() : Date{};
        EXPECT_EQ(date.year, c.year) << c.text;
        EXPECT_EQ(date.month, c.month) << c.text;
        EXPECT_EQ(date.day, c.day) << c.text;
    }
}

TEST(ParseTime, TheFormsTheTimeFieldTurnsIntoHoursAndMinutes) {
    struct Case { const char* text; const char* problem; int hour, minutes; };
    const Case cases[] = {
        {"14:30", "", 14, 30},      {"1430", "", 14, 30},      {"14.30", "", 14, 30},
        {"14-30", "", 14, 30},      {"00:00", "", 0, 0},       {"2359", "", 23, 59},
        {"07:05", "", 7, 5},        {"24:00", "hour 24 is outside 0..23", 0, 0},
        {"12:60", "minutes 60 is outside 0..59", 0, 0},
        // What the main window refuses or reads as another hour is refused here too.
        {"9:30", "time '9:30' is not HH:MM", 0, 0},       {"930", "time '930' is not HH:MM", 0, 0},
        {"7:5", "time '7:5' is not HH:MM", 0, 0},         {"-1:30", "time '-1:30' is not HH:MM", 0, 0},
        {"14:30:00", "time '14:30:00' is not HH:MM", 0, 0}, {"14::30", "time '14::30' is not HH:MM", 0, 0},
        {"14 30", "time '14 30' is not HH:MM", 0, 0},
    };
    for (const auto& c : cases) {
        const auto read = ParseTime(c.text);
        EXPECT_EQ(Testing::Said(read), c.problem) << c.text;
        const Time time = read ? read.Value() : Time{};
        EXPECT_EQ(time.hour, c.hour) << c.text;
        EXPECT_EQ(time.minutes, c.minutes) << c.text;
    }
}

TEST(ParseSex, WordsAndInitialsInAnyCase) {
    struct Case { const char* text; Cycles::Sex sex; };
    const Case cases[] = {
        {"man", Cycles::Sex::Man},     {"MAN", Cycles::Sex::Man},     {"m", Cycles::Sex::Man},
        {"M", Cycles::Sex::Man},       {"Man", Cycles::Sex::Man},     {"woman", Cycles::Sex::Woman},
        {"W", Cycles::Sex::Woman},     {"wOmAn", Cycles::Sex::Woman},
    };
    for (const auto& c : cases) {
        const auto read = ParseSex(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read.Value(), c.sex) << c.text;
    }
    for (const char* wrong : {"male", "", "mann", "f"})
        EXPECT_EQ(Testing::Said(ParseSex(wrong)), "sex '" + std::string(wrong) + "' is not man or woman");
}

// A text is quoted back as typed, in any script; only what would steer the message, and bytes
// that are no UTF-8, become '?'.
TEST(Quoted, KeepsWhatWasTypedAndShowsOnlySteeringCharactersAndBadBytesAsQuestionMarks) {
    // The question marks are escaped because two of them before a closing quote would form a
    // trigraph in older C++ modes. One '?' stands for one character when the bytes are valid, so
    // the two bytes c2 85 give one, but for one byte when they are not: the three bytes of the
    // surrogate and the four beyond the range give seven.
    const std::pair<std::string, std::string> cases[] = {
        {"\u043c\u0443\u0436\u0447\u0438\u043d\u0430", "'\u043c\u0443\u0436\u0447\u0438\u043d\u0430'"},  // Cyrillic
        {"Gro\u00df 13\u00b024\u2032E \u7537 \U0001F600", "'Gro\u00df 13\u00b024\u2032E \u7537 \U0001F600'"},
        {"a\x1b[2Jb\tc\r\n", "'a\?[2Jb\?c\?\?'"},                          // C0 controls
        {"\x7f\xc2\x85\xc2\x9b", "'\?\?\?'"},                                    // DEL and C1 controls
        {"1\u202e2\u200f3\u2066\u2069\u061c\u2028\ufeff\u200b", "'1\?2\?3\?\?\?\?\?\?'"},  // direction and zero-width marks
        {"\xff\xc0\xaf x\xe2\x82", "'\?\?\? x\?\?'"},                         // bytes that are no UTF-8
        {"\xed\xa0\x80\xf4\x90\x80\x80", "'\?\?\?\?\?\?\?'"},                // a surrogate, beyond U+10FFFF
    };
    for (const auto& [typed, quoted] : cases) EXPECT_EQ(Quoted(typed), quoted) << typed;
}

TEST(Quoted, CutsLongTextsAfterThirtyTwoCharactersNeverInsideOne) {
    EXPECT_EQ(Quoted(std::string(100, '9')), "'" + std::string(32, '9') + "...'");
    // Exactly 32 characters is still within the limit, so no dots are added.
    EXPECT_EQ(Quoted(std::string(32, '9')), "'" + std::string(32, '9') + "'");
    std::string cyrillic;
    // This letter takes two bytes in UTF-8, so 40 of them are 80 bytes. A cut counted in bytes
    // would keep 16 letters instead of 32.
    for (int i = 0; i < 40; ++i) cyrillic += "\u0436";
    std::string kept;
    for (int i = 0; i < 32; ++i) kept += "\u0436";
    EXPECT_EQ(Quoted(cyrillic), "'" + kept + "...'");
}

// A file of the test's own, opened for writing and reading back in binary mode, so that the
// lines read are the bytes written on every system.
class ScratchFile {
public:
    // The random number keeps files of the same name apart between tests and between runs side by
    // side. If the file can't be opened, get() returns null, which the tests assert against before
    // using it.
    explicit ScratchFile(const char* name)
        : path_(std::filesystem::temp_directory_path() /
                (std::string("zentavo-") + name + "-" + std::to_string(std::random_device{}()))),
          file_(std::fopen(path_.string().c_str(), "w+b")) {}
    // Closed before it is removed, since Windows does not delete a file that is still open this
    // way.
    ~ScratchFile() {
        if (file_) std::fclose(file_);
        std::filesystem::remove(path_);
    }
    std::FILE* get() const { return file_; }
    // Needs an open file. The rewind does two jobs: it goes back to the first byte, and it is the
    // repositioning C requires between writing to a stream and reading from it.
    std::string ReadBack() const {
        std::string text;
        std::rewind(file_);
        char block[4096];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file_)) > 0;) text.append(block, got);
        return text;
    }

private:
    // Must stay declared before file_: members are initialized in this order, and opening the file
    // uses the path.
    std::filesystem::path path_;
    std::FILE* file_;
};

// The middle line is three times the limit, so it can't fit in one permitted line. Its remainder
// must be dropped up to the line end, not taken for further lines, and the line after it must
// still be answered.
TEST(RunBatch, SkipsOverlongLinesWithBoundedMemory) {
    const std::string input = "2003-10-05 14:30 man\n" + std::string(3 * LongestBatchLine, 'x') + "\n2003-10-05 14:30 w\n";
    ScratchFile in("in"), out("out"), err("err");
    ASSERT_TRUE(in.get() && out.get() && err.get());
    ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), in.get()), input.size());
    std::rewind(in.get());
    // One refused line makes the whole run return Refused, even though the other two were
    // answered.
    EXPECT_EQ(RunBatch(in.get(), out.get(), err.get()), Refused);
    const std::string printed = out.ReadBack(), reasons = err.ReadBack();
    EXPECT_EQ(printed,
              "2003-10-05\t14:30\tman\tHf\tGi\tAj\tLf1\tR\td\tF1\t114\t119\t1\n"
              "2003-10-05\t14:30\twoman\tHf\tGi\tAj\tLf1\tL\td\tF1\t374\t118\t0\n");
    // The number counts input lines, not answers, and the reason goes to the error stream alone.
    EXPECT_EQ(reasons, "line 2: line is longer than 4096 characters\n");
}

// One limit for every line end, and none for lines that are skipped: comments and blank lines
// of any length, wherever the reads cut them.
TEST(RunBatch, OneLengthLimitAndNoneForSkippedLines) {
    const std::string moment = "2003-10-05 14:30 m";
    // Padded with spaces to exactly the limit: the moment has 18 characters, so 4078 spaces bring
    // it to 4096.
    const std::string longest = moment + std::string(LongestBatchLine - moment.size(), ' ');
    struct Case {
        std::string input;
        long answers;
        const char* reasons;
    };
    // The line end, \n or \r\n, is not counted, and a last line without one is still answered. One
    // space more is refused. In the last two rows 100000 spaces come first, so only the character
    // after them decides: '#' makes the line a comment to skip, 'x' makes it a line that is too
    // long.
    const Case cases[] = {
        {longest + "\n" + longest + "\r\n" + longest, 3, ""},
        {longest + " \n" + longest + " \r\n", 0,
         "line 1: line is longer than 4096 characters\nline 2: line is longer than 4096 characters\n"},
        {"#" + std::string(200000, 'x') + "\n" + std::string(200000, ' ') + "\r\n" + longest + "\n", 1, ""},
        {std::string(100000, ' ') + "#" + std::string(100000, 'x') + "\r\n" + longest, 1, ""},
        {std::string(100000, ' ') + "x\n" + longest, 1, "line 1: line is longer than 4096 characters\n"},
    };
    for (const auto& c : cases) {
        ScratchFile in("in"), out("out"), err("err");
        ASSERT_TRUE(in.get() && out.get() && err.get());
        ASSERT_EQ(std::fwrite(c.input.data(), 1, c.input.size(), in.get()), c.input.size());
        std::rewind(in.get());
        // An empty list of reasons means no line was refused, so the expected status follows from
        // it.
        EXPECT_EQ(RunBatch(in.get(), out.get(), err.get()), *c.reasons ? Refused : Success) << c.reasons;
        EXPECT_EQ(err.ReadBack(), c.reasons);
        const std::string printed = out.ReadBack();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), c.answers) << c.reasons;
    }
}

TEST(ReadOptionList, TheUsualConventions) {
    const std::vector<OptionSpec> specs = {{"h"}, {"ics"}, {"find", true}, {"longitude", true}};
    struct Case { std::vector<std::string> arguments; std::optional<OptionProblem> problem; const char* find; const char* longitude; std::size_t positional; };
    const Case cases[] = {
        {{"--find=F1", "x"}, std::nullopt, "F1", nullptr, 1},
        {{"--find", "F1"}, std::nullopt, "F1", nullptr, 0},
        {{"--longitude", "-3.7"}, std::nullopt, nullptr, "-3.7", 0},   // a negative number is a value
        {{"--find="}, std::nullopt, "", nullptr, 0},
        {{"--find", "a", "--find=b"}, std::nullopt, "b", nullptr, 0},  // the last one counts
        {{"--", "--find=F1", "-h"}, std::nullopt, nullptr, nullptr, 2},
        {{"-"}, std::nullopt, nullptr, nullptr, 1},
        {{"--find"}, OptionProblem{OptionProblem::Kind::NeedsValue, "--find"}, nullptr, nullptr, 0},
        {{"--find", "--ics"}, OptionProblem{OptionProblem::Kind::NeedsValue, "--find"}, nullptr, nullptr, 0},
        {{"--ics=yes"}, OptionProblem{OptionProblem::Kind::TakesNoValue, "--ics"}, nullptr, nullptr, 0},
        {{"--verison=1"}, OptionProblem{OptionProblem::Kind::Unknown, "--verison"}, nullptr, nullptr, 0},
        {{"-hv"}, OptionProblem{OptionProblem::Kind::Unknown, "-hv"}, nullptr, nullptr, 0},
        {{"--h"}, OptionProblem{OptionProblem::Kind::Unknown, "--h"}, nullptr, nullptr, 0},
        {{"-ics"}, OptionProblem{OptionProblem::Kind::Unknown, "-ics"}, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto read = ReadOptionList(c.arguments, specs);
        EXPECT_EQ(read.problem, c.problem) << c.arguments.front();
        if (c.problem) continue;
        EXPECT_EQ(read.Has("find"), c.find != nullptr) << c.arguments.front();
        if (c.find) {
            EXPECT_EQ(read.Value("find"), c.find);
        }
        if (c.longitude) {
            EXPECT_EQ(read.Value("longitude"), c.longitude);
        }
        EXPECT_EQ(read.positional.size(), c.positional) << c.arguments.front();
    }
}

// Every option with a value of a million characters (and one option so long): a refusal that
// quotes the start of it, never a crash. Reading options once overflowed the stack from about
// 30,000 characters on.
TEST(RunCommandLine, RefusesArgumentsOfAnyLength) {
    const std::string huge(1'000'000, 'a');
    struct Case { std::vector<std::string> arguments; int status; const char* starts; };
    // Apart from the overlong text, each row is filled in so that this text is what gets reported.
    // An unknown option or --solar-time word is WrongUsage; a point, date, number or offset that
    // can't be read is Refused.
    const Case cases[] = {
        {{"--find=" + huge}, Refused, "zentavo-cli: point 'aaaa"},
        {{"--find=F1", "--from=" + huge}, Refused, "zentavo-cli: date 'aaaa"},
        {{"--find=F1", "--days=" + huge}, Refused, "zentavo-cli: days 'aaaa"},
        {{"--schedule=" + huge}, Refused, "zentavo-cli: date 'aaaa"},
        {{"--solar-time=" + huge, "--longitude=1", "2003-10-05", "14:30", "m"}, WrongUsage, "zentavo-cli: --solar-time takes mean or true, not 'aaaa"},
        {{"--solar-time=mean", "--longitude=" + huge, "2003-10-05", "14:30", "m"}, Refused, "zentavo-cli: longitude 'aaaa"},
        {{"--utc-offset=" + huge, "--find=F1"}, Refused, "zentavo-cli: UTC offset 'aaaa"},
        {{"--" + huge + "=1"}, WrongUsage, "zentavo-cli: unknown option '--aaaa"},
        {{huge, "14:30", "m"}, Refused, "zentavo-cli: date 'aaaa"},
    };
    for (const auto& c : cases) {
        ScratchFile in("in"), out("out"), err("err");
        ASSERT_TRUE(in.get() && out.get() && err.get());
        EXPECT_EQ(RunCommandLine(c.arguments, in.get(), out.get(), err.get()), c.status) << c.starts;
        const std::string reason = err.ReadBack();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(reason.rfind(c.starts, 0), 0u) << reason.substr(0, 200);
        // The bound shows that the million characters were cut and not echoed in full.
        EXPECT_LT(reason.size(), 300u);
        EXPECT_EQ(out.ReadBack(), "");
    }
}

// A terminal's columns: a character each, two for a wide East Asian one, so that a table in a
// language with accents or ideographs lines up as English's does.
TEST(DisplayWidth, CountsCharactersAndWideOnesTwice) {
    EXPECT_EQ(DisplayWidth("Bing-Chen (Fc)"), 14u);
    EXPECT_EQ(DisplayWidth("B\u01d0ng-Ch\u00e9n (Fc)"), 14u);  // Bǐng-Chén, with its tone marks
    EXPECT_EQ(DisplayWidth("\u5217\u7f3a"), 4u);               // 列缺
    EXPECT_EQ(DisplayWidth("\u27e6\u2026\u27e7"), 3u);        // ⟦…⟧ are narrow
    EXPECT_EQ(PadTo("Herz", 6), "Herz  ");
    EXPECT_EQ(PadTo("M\u00e4rz", 6), "M\u00e4rz  ");
}

// In German the day's plan keeps its columns: every row's meridian and man's point begin where
// the heading's words do, however long the German words are.
TEST(RunCommandLine, TheDaysPlanLinesUpInGerman) {
    ScratchFile in("in"), out("out"), err("err");
    ASSERT_TRUE(in.get() && out.get() && err.get());
    ASSERT_EQ(RunCommandLine({"--language=de", "--schedule", "2026-10-25", "--utc-offset=+01:00"}, in.get(), out.get(), err.get()), 0);
    const std::string plan = out.ReadBack();
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < plan.size(); at = end + 1) {
        end = plan.find('\n', at);
        lines.push_back(plan.substr(at, end - at));
    }
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("Datum", 0) == 0; });
    ASSERT_NE(heading, lines.end()) << plan;
    // Where a column begins, in terminal columns: after the text before it.
    const auto column = [](const std::string& line, std::string_view word) { return DisplayWidth(line.substr(0, line.find(word))); };
    const std::size_t meridian = column(*heading, "Meridian"), man = column(*heading, "Mann"), woman = column(*heading, "Frau");
    ASSERT_GT(woman, man);
    ASSERT_GT(man, meridian);
    for (auto row = heading + 1; row != lines.end() && !row->empty(); ++row) {
        // Each cell ends at two spaces or more (a meridian's name and a place have single spaces):
        // the meridian follows the hour's pair, the man's point the meridian, the woman's his place
        // (after his point's code and its spaces).
        const auto next = [&](std::size_t from) { return row->find_first_not_of(' ', row->find("  ", from)); };
        const std::size_t meridianCell = next(26), manCell = next(meridianCell), womanCell = next(manCell + 5);
        ASSERT_NE(womanCell, std::string::npos) << *row;
        EXPECT_EQ(DisplayWidth(row->substr(0, womanCell)), woman) << *row;
        EXPECT_EQ(DisplayWidth(row->substr(0, meridianCell)), meridian) << *row;
        EXPECT_EQ(DisplayWidth(row->substr(0, manCell)), man) << *row;
    }
}

// Chinese writes no spaces: the help's guide breaks its paragraphs between characters, within the
// help's 100 columns, and never puts a closing mark (，。） and the like) at a line's start.
TEST(RunCommandLine, TheGuideWrapsChineseWithinItsColumns) {
    ScratchFile in("in"), out("out"), err("err");
    ASSERT_TRUE(in.get() && out.get() && err.get());
    ASSERT_EQ(RunCommandLine({"--language=zh-Hans", "--help"}, in.get(), out.get(), err.get()), 0);
    const std::string help = out.ReadBack();
    const std::size_t guide = help.find("\u5982\u4f55\u9605\u8bfb\u7ed3\u679c");  // 如何阅读结果
    ASSERT_NE(guide, std::string::npos) << help;
    std::size_t lines = 0;
    for (std::size_t at = guide, end; at < help.size(); at = end + 1, ++lines) {
        end = help.find('\n', at);
        const std::string line = help.substr(at, end - at);
        EXPECT_LE(DisplayWidth(line), 100u) << line;
        const std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        for (const char* mark : {"\uff0c", "\u3002", "\u3001", "\uff1a", "\uff1b", "\uff09", "\u201d"})
            EXPECT_NE(text.rfind(mark, 0), 0u) << line;
    }
    EXPECT_GT(lines, 12u);  // the letters' table and four paragraphs, each of more than one line
}

}  // namespace
}  // namespace ZentavoCli
