/*
 * Builds the text of the reading guide from the calculation's tables and one worked example, so
 * the guide changes when the tables do. The letter meanings come first and are sorted, because the
 * introduction takes its first and last letter from them. The example moment then runs through the
 * same steps as a real question, pillars first and then the active point, and the paragraphs quote
 * what comes out. Each sentence comes from Say with the computed parts as its arguments.
 */
#include "Wording/ReadingGuide.h"

#include <algorithm>

#include "Cycles/ActivePointSelection.h"
#include "Wording/PillarText.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Cycles/Tables.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"

namespace Wording {

// The guide is written from the calculation's own tables and answers.
using namespace Cycles;
namespace {

// Works on a to z alone, whatever the locale: 'f' gives 'F', and a capital or any other character
// comes back as it is.
constexpr char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "A, B and C".
std::string ListOf(const std::vector<std::string>& items) {
    // This has to come first, since back() on an empty vector is undefined.
    if (items.empty()) return {};
    std::string text = items.back();
    if (items.size() > 1) text = Say(Message::ListLastTwo, {items[items.size() - 2], text});
    for (std::size_t i = items.size() - 2; i-- > 0;) text = Say(Message::ListJoin, {items[i], text});
    return text;
}

// Small counts in words, as a sentence writes them.
std::string InWords(std::size_t count) {
    // The position is the count, so the order matters: 0 takes CountNone, 12 takes CountTwelve,
    // and 13 is written in digits.
    constexpr std::array words = {Message::CountNone,  Message::CountOne,  Message::CountTwo,    Message::CountThree, Message::CountFour,
                                  Message::CountFive,  Message::CountSix,  Message::CountSeven,  Message::CountEight, Message::CountNine,
                                  Message::CountTen,   Message::CountEleven, Message::CountTwelve};
    return count < words.size() ? Say(words[count]) : std::to_string(count);
}

std::string Letter(char c) { return std::string(1, c); }

}  // namespace

ReadingGuide GuideToTheCodes() {
    ReadingGuide guide;
    // The array has twelve places, so MeridianLetters must not hold more letters than that.
    for (std::size_t i = 0; i < MeridianLetters.size(); ++i)
        guide.meanings[i] = {MeridianLetters[i], MeridianName(MeridianLetters[i])};
    // Sorting changes the guide's copy; MeridianLetters keeps its own order, which the yin list
    // below depends on.
    std::sort(guide.meanings.begin(), guide.meanings.end(),
              [](const LetterMeaning& a, const LetterMeaning& b) { return a.letter < b.letter; });

    // The letters that are never stems: those of MeridianLetters missing from StemLetters.
    std::vector<std::string> neverStems;
    for (const auto& meaning : guide.meanings)
        if (StemLetters.find(UpperCase(meaning.letter)) == std::string_view::npos)
            neverStems.emplace_back(1, UpperCase(meaning.letter));
    const auto first = guide.meanings.front();
    guide.heading = Say(Message::GuideHeading);
    guide.manualHeading = Say(Message::GuideManualHeading);
    // Takes the finished heading as its argument, so guide.heading must be set before this.
    guide.headingLine = Say(Message::GuideHeadingLine, {guide.heading});
    guide.letterColumn = Say(Message::GuideLetterColumn);
    guide.meridianColumn = Say(Message::GuideMeridianColumn);
    guide.letters = Say(Message::GuideLetters, {Letter(first.letter), Letter(guide.meanings.back().letter), Letter(UpperCase(first.letter)),
                                                Letter(first.letter), first.meridian, InWords(StemLetters.size()), ListOf(neverStems)});

    // The examples: 2003-10-05 14:30, a man.
    const CivilMoment example{{2003, 10, 5}, 14, 30, 0};
    // Value() is taken unchecked, as value() is on the point below: the example must stay a moment
    // the calculation accepts.
    const PillarSet pillars = PillarsOf(example.date.year, example.date.month, example.date.day, example.hour, example.minute).Value();
    const auto lines = ComposePillarLines(pillars);
    const auto point = SelectActivePoint(pillars, Sex::Man).value();
    const std::string_view year = pillars.year.View(), hour = pillars.hour.View();
    // "2003-10-05 14:30" has ten characters of date and a space, so cutting at 11 leaves "14:30".
    const std::string time(MinuteText(example).View().substr(11));
    // A pillar's first character is its stem and the second its branch; each is shown with its
    // meridian.
    guide.paragraphs.push_back(Say(Message::GuideLines, {MinuteText(example).View(), lines[0], Letter(year[0]), MeridianName(year[0]),
                                                         Letter(year[1]), MeridianName(year[1])}));
    // substr(1) drops the meridian's letter from the point's code, so a code such as F1 would
    // leave "1", the digit being explained.
    guide.paragraphs.push_back(Say(Message::GuideDigit, {std::to_string(PointDigits.size()), hour, time, InWords(PointDigits.size()),
                                                         TrimmedCode(point), TrimmedCode(point).substr(1), MeridianOfPoint(point)}));
    std::vector<std::string> yin;
    // The yin meridians lead MeridianLetters.
    for (std::size_t i = 0; i < MeridianLetters.size() / 2; ++i) yin.push_back(MeridianName(MeridianLetters[i]));
    // With twelve letters the first six are named as yin, and the six left over are given as a
    // number.
    guide.paragraphs.push_back(Say(Message::GuideHands, {ListOf(yin), InWords(MeridianLetters.size() - yin.size())}));
    return guide;
}

}  // namespace Wording
