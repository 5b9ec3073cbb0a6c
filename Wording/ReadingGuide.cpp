#include "Wording/ReadingGuide.h"

#include <algorithm>

#include "Cycles/ActivePointSelection.h"
#include "Wording/PillarText.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Cycles/Tables.h"

namespace Wording {

// The guide is written from the calculation's own tables and answers.
using namespace Cycles;
namespace {

constexpr char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "A, B and C".
std::string ListOf(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// Small counts in words, as a sentence writes them.
std::string InWords(std::size_t count) {
    constexpr std::array<std::string_view, 13> words = {"no", "one", "two", "three", "four", "five", "six",
                                                       "seven", "eight", "nine", "ten", "eleven", "twelve"};
    return count < words.size() ? std::string(words[count]) : std::to_string(count);
}

}  // namespace

ReadingGuide GuideToTheCodes() {
    ReadingGuide guide;
    for (std::size_t i = 0; i < MeridianLetters.size(); ++i)
        guide.meanings[i] = {MeridianLetters[i], MeridianNames[i]};
    std::sort(guide.meanings.begin(), guide.meanings.end(),
              [](const LetterMeaning& a, const LetterMeaning& b) { return a.letter < b.letter; });

    // The letters that are never stems: those of MeridianLetters missing from StemLetters.
    std::vector<std::string> neverStems;
    for (const auto& meaning : guide.meanings)
        if (StemLetters.find(UpperCase(meaning.letter)) == std::string_view::npos)
            neverStems.emplace_back(1, UpperCase(meaning.letter));
    const auto first = guide.meanings.front();
    guide.letters = std::string("Each meridian has a letter, ") + first.letter + " to " + guide.meanings.back().letter +
                    ". In a pillar the upper-case letter is the stem and the lower-case letter the branch; a letter "
                    "names the same meridian in either case (" + UpperCase(first.letter) + " and " + first.letter +
                    " are both " + std::string(first.meridian) + "). Only " + InWords(StemLetters.size()) +
                    " letters are ever stems: " + ListOf(neverStems) + " never are.";

    // The examples: 2003-10-05 14:30, a man.
    const PillarSet pillars = PillarsOf(2003, 10, 5, 14, 30).Value();
    const auto lines = ComposePillarLines(pillars);
    const auto point = SelectActivePoint(pillars, Sex::Man).value();
    const std::string_view year = pillars.year.View(), hour = pillars.hour.View();
    guide.paragraphs.push_back(
        "The four lines are the pillars of the year, the month, the day and the two-hour period (\"time\") of the "
        "moment, each followed by the meridians of its two letters. For 2003-10-05 14:30 the first line is \"" +
        lines[0] + "\": the year's stem " + year[0] + ", " + std::string(MeridianName(year[0])) +
        ", and its branch " + year[1] + ", " + std::string(MeridianName(year[1])) + ".");
    guide.paragraphs.push_back(
        "The hour's pillar also holds a digit, 1 to " + std::to_string(PointDigits.size()) +
        ", which the lines leave out (" + std::string(hour) + " at 14:30). The branch of the hour names the meridian, "
        "the digit one of its " + InWords(PointDigits.size()) +
        " points: that point is the open one. A point's code is its meridian's letter in upper case and the "
        "point's number: " + std::string(TrimmedCode(point)) + " is point " +
        std::string(TrimmedCode(point).substr(1)) + " of " + std::string(MeridianOfPoint(point)) + ".");
    std::vector<std::string> yin;
    // The yin meridians lead MeridianLetters.
    for (std::size_t i = 0; i < MeridianNames.size() / 2; ++i) yin.emplace_back(MeridianNames[i]);
    guide.paragraphs.push_back(
        "The chart shows the point on the left or the right hand, as the day's stem, the hour's meridian and the "
        "patient's sex decide: the points of " + ListOf(yin) + " on the palm side, those of the other " +
        InWords(MeridianNames.size() - yin.size()) + " meridians on the back of the fingers.");
    return guide;
}

}  // namespace Wording
