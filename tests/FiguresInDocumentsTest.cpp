// What the README and the engineering notes type of the calculation's figures is the calculation's:
// the years the tables cover, the longest search, the hour pillars the stem method leaves closed on
// both partner days. (The help and the manual pages are written with the figures themselves.)

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Classical/Methods.h"
#include "Cycles/OpenStretches.h"
#include "Cycles/Tables.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Typed {
    const char* what;
    const char* pattern;      // each group one figure as typed
    std::vector<int> figures;  // what each group must be
};

TEST(FiguresInDocuments, AreTheCalculations) {
    const Typed typed[] = {
        {"the years covered", R"(\b(\d{4})(?:-01-01(?: 00:00)?)?(?: to |\.\.|-|–)(\d{4})(?:-12-31(?: 23:59)?)?\b(?!-\d))",
         {Cycles::FirstYear, Cycles::LastYear}},
        {"the longest search", R"((?:\b1 to|\b1\.\.|\bup to)\s+(\d+)(?:\s+days|,\s*7))", {Cycles::LongestSearchDays}},
        {"the hour pillars closed on both days", R"((\d+) of the (\d+) hour pillars)",
         {Classical::HourPillarsClosedOnBothDays(), Cycles::CycleLength}},
    };
    const std::string documents[] = {"README.md", "docs/engineering.md"};
    for (const auto& [what, pattern, figures] : typed) {
        const std::regex figure(pattern);
        int found = 0;
        for (const auto& document : documents) {
            const std::string text = Read(std::string(ZENTAVO_SOURCE_DIR) + "/" + document);
            ASSERT_FALSE(text.empty()) << document;
            for (auto match = std::sregex_iterator(text.begin(), text.end(), figure); match != std::sregex_iterator(); ++match) {
                ++found;
                const auto line = 1 + std::count(text.begin(), text.begin() + match->position(), '\n');
                for (std::size_t group = 0; group < figures.size(); ++group)
                    EXPECT_EQ(std::stoi((*match)[group + 1].str()), figures[group])
                        << document << ":" << line << " types " << what << " as \"" << match->str() << "\"";
            }
        }
        EXPECT_GT(found, 0) << "the documents no longer type " << what << ": is the pattern still the one they write?";
    }
}

}  // namespace
