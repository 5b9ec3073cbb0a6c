#pragma once
// Where a point is found, said: "right hand, back of the fingers" as the chart shows it, "right
// hand, back" in a table's cell, "right hand back" as a row is spoken, and the whole chart as a
// screen reader reads it: "Right hand, back of the fingers: point F1, Small Intestine".

#include <string>
#include <string_view>

#include "Cycles/Types.h"

namespace Wording {

std::string HandName(const Cycles::ActivePoint& point);  // "left hand" / "right hand"
std::string HandName(char chartSide);                   // of 'L' or 'R', as a point's ChartSide
std::string ViewName(const Cycles::ActivePoint& point);  // "back of the fingers" / "palm side"
std::string ChartPlace(const Cycles::ActivePoint& point);   // "right hand, back of the fingers"
std::string TablePlace(const Cycles::ActivePoint& point);   // "right hand, back"
std::string SpokenPlace(const Cycles::ActivePoint& point);  // "right hand back"

std::string DescribeChart(const Cycles::ActivePoint& point);

// The text with its first letter a capital, for a text that begins a sentence; and the text in
// capitals. Both know the letters of the Latin alphabets the catalogues write (ASCII, Latin-1's
// and Latin Extended-A's: "état" -> "État", "année" -> "ANNÉE"); a script without case stays as it is.
std::string Capitalised(std::string text);
std::string UpperCased(std::string_view text);
// A text said as a sentence of its own: "Day 29 is outside 1..28." from "day 29 is outside 1..28".
std::string AsSentence(const std::string& text);

}  // namespace Wording
