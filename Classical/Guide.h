#pragma once
// How to read the classical methods' answers, written once for every front end.

#include <string>
#include <vector>

namespace Classical {

// Paragraphs: what is read and when the day begins, then one per method (what it is, in two
// lines, and the reading followed where the sources differ).
std::vector<std::string> GuideToTheMethods();

}  // namespace Classical
