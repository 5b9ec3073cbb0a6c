#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Wording/Languages.h"
#include "Wording/Messages.h"
#include "Wording/Points.h"

namespace Wording {

// The tests' catalogues, made by the build as the programs' are (tests/CMakeLists.txt): every PO
// file of Wording/catalogues/, listed or not, and the fixtures of tests/catalogues/.
extern const std::vector<const PoFile*> PresentCatalogues;
extern const PoFile FixtureFrench, FixtureFaults;

namespace {

// Each test leaves Zentavo speaking English, as every other test expects.
struct Speaking : ::testing::Test {
    void TearDown() override { SetLanguage("en"); }
};

bool Listed(std::string_view file) {
    const auto& languages = Languages();
    return std::any_of(languages.begin(), languages.end(),
                       [&](const Language& language) { return std::string(language.code) + ".po" == file; });
}

// A listed language's catalogue is whole: every message translated, none fuzzy, none stale, each
// with its English's placeholders. One still being written is held to the entries it has.
TEST(Catalogues, ListedOnesAreWholeAndTheOthersRightInWhatTheyHold) {
    for (const PoFile* file : PresentCatalogues)
        EXPECT_EQ(FaultsOf(*file, Listed(file->name)), std::vector<std::string>{}) << file->name;
}

TEST(Catalogues, AFaultyOneIsToldEachFault) {
    const std::vector<std::string> expected = {
        "de.po: FieldMonth is marked fuzzy, unfinished",
        "de.po: FieldDay was translated from \"the day\", not today's \"day\"",
        "de.po: NotADate's placeholders are not its English's",
        "de.po: NoSuchMessage is no message of English.inc",
    };
    EXPECT_EQ(FaultsOf(FixtureFaults, false), expected);
    // Held whole, it lacks every message but the four it has.
    const auto whole = FaultsOf(FixtureFaults, true);
    ASSERT_GT(whole.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(whole.begin(), whole.begin() + expected.size()), expected);
    EXPECT_NE(std::find(whole.begin(), whole.end(), "de.po lacks FieldHour"), whole.end());
    EXPECT_NE(std::find(whole.begin(), whole.end(), "de.po lacks PageEnterDate"), whole.end());
    EXPECT_EQ(std::find(whole.begin(), whole.end(), "de.po lacks FieldYear"), whole.end());
    EXPECT_EQ(FaultsOf(FixtureFrench, false), std::vector<std::string>{});
}

TEST_F(Speaking, ACatalogueSaysItsTextsAndEnglishWhereItHasNone) {
    SpeakCatalogue("fr", FixtureFrench);
    EXPECT_EQ(CurrentLanguage(), "fr");
    EXPECT_EQ(Say(Message::FieldYear), "année");
    EXPECT_EQ(Say(Message::NotADate, {"2026-13-01"}), "la date 2026-13-01 n’est pas AAAA-MM-JJ ; écrivez-la ainsi");
    EXPECT_EQ(Say(Message::FieldMonth), "month");
    // French says one of 0 and 1, many of whole millions, and keeps IdOther for the rest.
    const auto opensIn = [](std::int64_t minutes) {
        return Say(CountForm(minutes, Message::OpensInOne, Message::OpensInOther), {"F1", std::to_string(minutes)});
    };
    EXPECT_EQ(opensIn(0), "F1, dans 0 minute");
    EXPECT_EQ(opensIn(1), "F1, dans 1 minute");
    EXPECT_EQ(opensIn(2), "F1, dans 2 minutes");
    EXPECT_EQ(opensIn(1000000), "F1, dans 1000000 de minutes");
    SetLanguage("en");
    EXPECT_EQ(opensIn(0), "F1, in 0 minutes");
    EXPECT_EQ(opensIn(1000000), "F1, in 1000000 minutes");
    EXPECT_EQ(Say(Message::FieldYear), "year");
}

// The pseudo-language: every text of English's, accented, longer and bracketed, its placeholders
// filled as English's are; chosen by its code, offered in no chooser.
TEST_F(Speaking, ThePseudoLanguageMarksEveryTextAndKeepsItsPlaceholders) {
    ASSERT_TRUE(SetLanguage("qps-ploc"));
    EXPECT_EQ(CurrentLanguage(), "qps-ploc");
    EXPECT_EQ(Say(Message::NotADate, {"2026-13-01"}), "\u27e6dáté 2026-13-01 íš ñót YYYY-MM-DD~~~~~~~~~~~\u27e7");
    EXPECT_EQ(Say(Message::FieldYear), "\u27e6ýéár~~\u27e7");
    // A joint of no words stays as English has it, a lone space too, and brackets no word.
    EXPECT_EQ(Say(Message::WheelBetween), " ");
    EXPECT_EQ(Say(Message::WheelHandThenSide), ", ");
    EXPECT_EQ(Say(Message::ListJoin, {"\u27e6á\u27e7", "\u27e6b\u27e7"}), "\u27e6á\u27e7, \u27e6b\u27e7");
    const auto& languages = Languages();
    const auto pseudo = std::find_if(languages.begin(), languages.end(), [](const Language& l) { return l.code == "qps-ploc"; });
    ASSERT_NE(pseudo, languages.end());
    EXPECT_FALSE(pseudo->offered);
    EXPECT_EQ(languages.front().code, "en");
    EXPECT_FALSE(SetLanguage("xx"));
    EXPECT_EQ(CurrentLanguage(), "qps-ploc");
}

// CLDR's plural rules for whole numbers (unicode.org/cldr, common/supplemental/plurals.xml, as of
// CLDR 42): en, de: one for 1; fr: one for 0 and 1, many for 1000000, 2000000, ...; es: one for 1,
// many as fr; pt (Brazil's): one for 0 and 1, many as fr; zh: other alone.
TEST(Plurals, EachLanguageCountsByItsCldrRules) {
    using enum Plural;
    struct Case {
        std::int64_t count;
        Plural en, de, fr, es, ptBR, zh;
    };
    const Case cases[] = {
        {0, Other, Other, One, Other, One, Other},         {1, One, One, One, One, One, Other},
        {2, Other, Other, Other, Other, Other, Other},     {5, Other, Other, Other, Other, Other, Other},
        {21, Other, Other, Other, Other, Other, Other},    {1000000, Other, Other, Many, Many, Many, Other},
        {2000000, Other, Other, Many, Many, Many, Other},  {1000001, Other, Other, Other, Other, Other, Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PluralCategory("en", c.count), c.en) << c.count;
        EXPECT_EQ(PluralCategory("de", c.count), c.de) << c.count;
        EXPECT_EQ(PluralCategory("fr", c.count), c.fr) << c.count;
        EXPECT_EQ(PluralCategory("es", c.count), c.es) << c.count;
        EXPECT_EQ(PluralCategory("pt-BR", c.count), c.ptBR) << c.count;
        EXPECT_EQ(PluralCategory("zh-Hans", c.count), c.zh) << c.count;
        EXPECT_EQ(PluralCategory("zh-Hant", c.count), c.zh) << c.count;
    }
}

// A sentence's first letter and the range box's field in capitals, in the Latin letters the
// catalogues write: a French field is "ANNÉE", not "ANNéE"; a script without case is left alone.
TEST(Letters, CapitalsOfTheLatinAlphabetsTheCataloguesWrite) {
    struct Case {
        const char* text;
        const char* capitalised;
        const char* upper;
    };
    const Case cases[] = {
        {"year", "Year", "YEAR"},
        {"ann\u00e9e", "Ann\u00e9e", "ANN\u00c9E"},
        {"\u00e9tat", "\u00c9tat", "\u00c9TAT"},
        {"\u00fcber stra\u00dfe", "\u00dcber stra\u00dfe", "\u00dcBER STRA\u00dfE"},  // ß has no single capital
        {"\u0153uvre", "\u0152uvre", "\u0152UVRE"},
        {"\u017ea \u013ee", "\u017da \u013ee", "\u017dA \u013dE"},
        {"\u5e74", "\u5e74", "\u5e74"},  // 年
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Capitalised(c.text), c.capitalised) << c.text;
        EXPECT_EQ(UpperCased(c.text), c.upper) << c.text;
    }
}

}  // namespace
}  // namespace Wording
