#pragma once
// The guide to the codes laid out for the places the command line's documents live: the help text,
// the manual page and the README.

#include <string>

namespace ZentavoCli {

// Plain text under "How to read the answers:", wrapped to `width` columns.
std::string GuideAsText(std::size_t width);
// A manual page section, "HOW TO READ THE ANSWERS".
std::string GuideAsRoff();
// Markdown paragraphs and a table of the letters, without a heading.
std::string GuideAsMarkdown();

}  // namespace ZentavoCli
