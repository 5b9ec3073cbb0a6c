#pragma once
// How to read what Zentavo shows: the letter of each meridian, stems and branches, the four lines,
// the hour's digit and the point codes. Written once here, from the tables themselves, for every
// front end to lay out in its own way (the help, the manual page, the README, the page).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Wording {

struct LetterMeaning {
    char letter;
    std::string meridian;
};

struct ReadingGuide {
    std::string heading;        // "How to read the answers"
    std::string manualHeading;  // the same in capitals, as a manual page's section names itself
    std::string headingLine;    // the help's line above the guide: "How to read the answers:"
    std::string letterColumn, meridianColumn;  // the letter table's columns
    std::string letters;                    // what the letters are, shown before the letter table
    std::array<LetterMeaning, 12> meanings;  // a to l
    std::vector<std::string> paragraphs;     // the lines, the digit and the codes, the hands
};

// The guide, its examples being the moment 2003-10-05 14:30 as the calculation gives it.
ReadingGuide GuideToTheCodes();

}  // namespace Wording
