/*
 * Checks the text made from pillars: the four lines of a chart, the labels of a selected point and
 * its meridian, the name behind a letter and the guide to the codes. Some pillars come from
 * PillarsOf for a real moment; others are set by hand, so a letter pair can be tried without
 * finding a date that gives it. Lines and labels are compared whole, because their spaces and
 * commas count, while the longer guide is searched for phrases.
 */
#include <gtest/gtest.h>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/Pillars.h"
#include "Wording/Names.h"
#include "Wording/PillarText.h"
#include "Wording/ReadingGuide.h"

namespace Cycles {
namespace {

using Wording::ComposePillarLines;
using Wording::ComposePillarText;

TEST(PillarLines, SampleMomentReadsCharacterForCharacter) {
    const auto result = PillarsOf(2003, 10, 5, 14, 30);
    // The lines come in the order year, month, day, time. A space follows the second hyphen for
    // year and day but not for month and time, so it is part of the expected text.
    const auto lines = ComposePillarLines(result.Value());
    EXPECT_EQ(lines[0], "Hf-year- Kidney,Small Intestine");
    EXPECT_EQ(lines[1], "Gi-month-Urinary Bladder,Pericardium");
    EXPECT_EQ(lines[2], "Aj-day- Lung,Triple Heater");
    EXPECT_EQ(lines[3], "Lf-time-Liver,Small Intestine");
    // Composing works on copies: the pillars keep their upper-case stems.
    EXPECT_EQ(result.Value().day.View(), "Aj");
}

TEST(PillarLines, SameMeridianTwiceAndTheLongestLine) {
    PillarSet pillars;
    pillars.year = CyclePair("Bg");
    pillars.month = CyclePair("Al");
    pillars.day = CyclePair("Cc");
    pillars.hour = HourTriple("Fa2");
    const auto lines = ComposePillarLines(pillars);
    EXPECT_EQ(lines[0], "Bg-year- Large Intestine,Urinary Bladder");
    // "Bg-year- " is 9 characters and each name 15, so with the comma 9 + 15 + 1 + 15 = 40.
    EXPECT_EQ(lines[0].size(), 40u);
    EXPECT_EQ(lines[2], "Cc-day- Stomach,Stomach");
    // Only the two letters of the triple Fa2 reach the line; its digit is left out.
    EXPECT_EQ(lines[3], "Fa-time-Small Intestine,Lung");
}

TEST(ComposePillarText, ModesCaseAndUnknownLetters) {
    struct Case { const char* source; int mode; const char* expected; };
    // Mode 2 names both letters, modes 1 and 0 only the second. The comma depends on the first
    // letter alone, so it stays when the second is unknown or absent.
    const Case cases[] = {
        {"Lf1", 2, "Liver,Small Intestine"},
        {"Lf1", 1, "Small Intestine"},
        {"Lf1", 0, "Small Intestine"},
        {"Aa", 2, "Lung,Lung"},          // upper and lower case name the same meridian
        {"aA", 2, "Lung,Lung"},
        {"Zf", 2, "Small Intestine"},    // an unknown first letter adds no comma
        {"Az", 2, "Lung,"},
        {"A", 2, "Lung,"},               // a short source ends early
        {"", 2, ""},
    };
    for (const auto& c : cases) {
        // The target starts with text of its own to show that composing appends and does not
        // overwrite.
        std::string target("x:");
        ComposePillarText(target, c.source, c.mode);
        EXPECT_EQ(target, std::string("x:") + c.expected) << c.source << " mode " << c.mode;
    }
}

TEST(ChartLabels, KeepThePaddingOfATwoCharacterCode) {
    PillarSet pillars;
    pillars.day = CyclePair("Hh");
    pillars.hour = HourTriple("Ka1");
    EXPECT_EQ(Wording::PointLabel(*SelectActivePoint(pillars, Sex::Man)), "zentavo - A14");
    pillars.hour = HourTriple("Ga5");
    // A5 is one character shorter than A14 and is filled to three with a trailing space, which the
    // label keeps.
    EXPECT_EQ(Wording::PointLabel(*SelectActivePoint(pillars, Sex::Man)), "zentavo - A5 ");
    pillars.day = CyclePair("Aj");
    pillars.hour = HourTriple("Lf1");
    EXPECT_EQ(Wording::MeridianLabel(*SelectActivePoint(pillars, Sex::Man)), "meridian - Small Intestine");
}

TEST(MeridianNames, EveryLetterInEitherCase) {
    const char* expected[] = {"Lung", "Large Intestine", "Stomach", "Spleen", "Heart", "Small Intestine",
                              "Urinary Bladder", "Kidney", "Pericardium", "Triple Heater", "Gall Bladder", "Liver"};
    for (char c = 'a'; c <= 'l'; ++c) {
        EXPECT_EQ(Wording::MeridianName(c), expected[c - 'a']) << c;
        EXPECT_EQ(Wording::MeridianName(static_cast<char>(c - 'a' + 'A')), expected[c - 'a']) << c;
    }
    // The letter just past l and the null character both give an empty name.
    EXPECT_EQ(Wording::MeridianName('m'), "");
    EXPECT_EQ(Wording::MeridianName('\0'), "");
}

// The guide is written from the tables: its letters must be the published letter code, and its
// examples what the calculation gives for 2003-10-05 14:30.
TEST(ReadingGuide, LettersAreTheLetterCodeAndTheExamplesTheCalculations) {
    const auto guide = Wording::GuideToTheCodes();
    const char* const published[] = {"Lung",    "Large Intestine", "Stomach",     "Spleen",
                                     "Heart",   "Small Intestine", "Urinary Bladder", "Kidney",
                                     "Pericardium", "Triple Heater", "Gall Bladder", "Liver"};
    // The guide sets the bound, so published needs an entry for each meaning it holds.
    for (std::size_t i = 0; i < guide.meanings.size(); ++i) {
        EXPECT_EQ(guide.meanings[i].letter, static_cast<char>('a' + i));
        EXPECT_EQ(guide.meanings[i].meridian, published[i]) << guide.meanings[i].letter;
    }
    EXPECT_NE(guide.letters.find("Only ten letters are ever stems: I and J never are."), std::string::npos) << guide.letters;
    // Stops the test here on any other count, since the checks below index paragraphs 0 to 2.
    ASSERT_EQ(guide.paragraphs.size(), 3u);
    EXPECT_NE(guide.paragraphs[0].find("\"Hf-year- Kidney,Small Intestine\": the year's stem H, Kidney, and its branch f, Small Intestine."),
              std::string::npos) << guide.paragraphs[0];
    EXPECT_NE(guide.paragraphs[1].find("(Lf1 at 14:30)"), std::string::npos) << guide.paragraphs[1];
    // In Lf1 the branch f and the digit 1 together make F1.
    EXPECT_NE(guide.paragraphs[1].find("F1 is point 1 of Small Intestine."), std::string::npos) << guide.paragraphs[1];
    EXPECT_NE(guide.paragraphs[2].find("Lung, Spleen, Heart, Kidney, Liver and Pericardium on the palm side, those of the other six"),
              std::string::npos) << guide.paragraphs[2];
}

}  // namespace
}  // namespace Cycles
