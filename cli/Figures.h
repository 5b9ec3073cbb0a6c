#pragma once
// The figures the help, the manual pages and the README name, from the calculation itself: the
// years the tables cover, the longest search and the hour pillars the stem method leaves closed
// on both partner days. The help and the pages are written with @NAME@ in their place; the README
// types them, and a test holds what it types to these.

#include <array>
#include <string>
#include <string_view>

namespace ZentavoCli {

struct Figure {
    std::string_view name;  // "FIRST_YEAR": written @FIRST_YEAR@ where it stands in a text
    int value;
};
std::array<Figure, 4> Figures();

// `text` with every @NAME@ of a figure replaced by its value.
std::string WithFigures(std::string text);

}  // namespace ZentavoCli
