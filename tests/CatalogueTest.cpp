#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Wording/Messages.h"

namespace Wording {
namespace {

constexpr std::size_t MessageCount = 0
#define ZENTAVO_MESSAGE(id, english) +1
#include "Wording/English.inc"
#undef ZENTAVO_MESSAGE
    ;

TEST(Fill, PutsTheValuesInTheirPlacesAndLeavesAnyOtherBraceAlone) {
    EXPECT_EQ(Fill("{1} before {0}", {"a", "b"}), "b before a");
    EXPECT_EQ(Fill("{0}{0}", {"x"}), "xx");
    // A value missing from a catalogue's call shows as its placeholder rather than vanish.
    EXPECT_EQ(Fill("{0} and {1}", {"one"}), "one and {1}");
    EXPECT_EQ(Fill("{a} {} {12} {", {"v"}), "{a} {} {12} {");
}

// A translation can only follow a message whose values are numbered from {0} on without a gap:
// each value handed in has its place, and no place waits for a value never handed in.
TEST(Catalogue, EachMessageNumbersItsValuesFromZeroWithoutAGap) {
    for (std::size_t i = 0; i < MessageCount; ++i) {
        const auto message = static_cast<Message>(i);
        const std::string_view text = English(message);
        std::set<int> seen;
        for (std::size_t at = 0; at + 2 < text.size(); ++at)
            if (text[at] == '{' && text[at + 2] == '}' && text[at + 1] >= '0' && text[at + 1] <= '9') seen.insert(text[at + 1] - '0');
        int expected = 0;
        for (int n : seen) EXPECT_EQ(n, expected++) << MessageName(message) << ": " << text;
    }
}

// A message nobody says is a text a translator would translate for nothing: every identifier is
// said somewhere, by the wording or by a front end's own words.
TEST(Catalogue, EveryMessageIsSaid) {
    std::string sources;
    for (const char* folder : {"Wording", "Views", "cli", "Forms", "web"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZENTAVO_SOURCE_ROOT) / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream file(entry.path());
            sources.append(std::istreambuf_iterator<char>(file), {});
        }
    }
    ASSERT_FALSE(sources.empty());
    for (std::size_t i = 0; i < MessageCount; ++i) {
        const std::string name(MessageName(static_cast<Message>(i)));
        EXPECT_NE(sources.find("Message::" + name), std::string::npos) << name << " is in the catalogue but said nowhere";
    }
}

}  // namespace
}  // namespace Wording
