#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Wording/Messages.h"

namespace Wording {
namespace {

// Every message of the catalogue, the programs' and the page's alike.
struct Listed {
    std::string_view name;
    std::string_view english;
    bool pageOnly;
};
constexpr Listed Catalogue[] = {
#define ZENTAVO_MESSAGE(id, english) Listed{#id, english, false},
#define ZENTAVO_PAGE_MESSAGE(id, english) Listed{#id, english, true},
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
};

std::string FilesOf(const char* folder, std::string_view extension) {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZENTAVO_SOURCE_ROOT) / folder)) {
        if (entry.path().extension() != extension) continue;
        std::ifstream file(entry.path());
        text.append(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}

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
    for (const auto& [name, text, pageOnly] : Catalogue) {
        std::set<int> seen;
        for (std::size_t at = 0; at + 2 < text.size(); ++at)
            if (text[at] == '{' && text[at + 2] == '}' && text[at + 1] >= '0' && text[at + 1] <= '9') seen.insert(text[at + 1] - '0');
        int expected = 0;
        for (int n : seen) EXPECT_EQ(n, expected++) << name << ": " << text;
    }
}

// A message nobody says is a text a translator would translate for nothing: every identifier is
// said somewhere, by the wording or by a front end's own words: in C++ as Message::Name, by the
// page's script as say('Name', ...), or as one form of a count, sayCount('Base', ...) for BaseOne,
// BaseOther, or by the page's HTML and manifest as {{Name}}. A message of the page's alone is said
// by the page.
TEST(Catalogue, EveryMessageIsSaid) {
    std::string sources;
    for (const char* folder : {"Wording", "Views", "cli", "Forms", "web"}) sources += FilesOf(folder, ".cpp");
    const std::string page = FilesOf("web/site", ".js") + FilesOf("web/site", ".html") + FilesOf("web/site", ".webmanifest");
    ASSERT_FALSE(sources.empty());
    ASSERT_FALSE(page.empty());
    const auto saidByPage = [&](std::string_view name) {
        if (page.find("say('" + std::string(name) + "'") != std::string::npos) return true;
        if (page.find("{{" + std::string(name) + "}}") != std::string::npos) return true;
        for (std::string_view form : {"One", "Two", "Few", "Many", "Zero", "Other"})
            if (name.ends_with(form) &&
                page.find("sayCount('" + std::string(name.substr(0, name.size() - form.size())) + "'") != std::string::npos)
                return true;
        return false;
    };
    for (const auto& [name, text, pageOnly] : Catalogue) {
        const bool said = saidByPage(name) || (!pageOnly && sources.find("Message::" + std::string(name)) != std::string::npos);
        EXPECT_TRUE(said) << name << " is in the catalogue but said nowhere";
    }
}

}  // namespace
}  // namespace Wording
