/*
 * Chooses the language to speak from four environment variables or, when all of them are unset or
 * empty, from a list of the system's languages. SystemLanguages builds such a list, which is empty
 * off Windows. LanguageOfEnvironment takes the list as an argument and reads the variables through
 * a callback, so a caller can supply both.
 */
#include "cli/Language.h"

#include <algorithm>
#include <string>

#ifdef _WIN32
#include <cwchar>
#include <windows.h>
#endif

#include "Wording/Languages.h"

namespace ZentavoCli {

std::string_view LanguageOfEnvironment(const std::function<const char*(const char*)>& variable,
                                       std::span<const std::string_view> offered, std::span<const std::string> system) {
    const auto set = [&](const char* name) {
        const char* value = variable(name);
        // A string_view cannot be made from a null pointer, so an unset variable reads as an empty
        // one.
        return std::string_view(value ? value : "");
    };
    if (set("LANGUAGE").empty() && set("LC_ALL").empty() && set("LC_MESSAGES").empty() && set("LANG").empty())
        return Wording::FirstLanguageOf(system, offered);
    std::string_view locale = set("LC_ALL");
    if (locale.empty()) locale = set("LC_MESSAGES");
    if (locale.empty()) locale = set("LANG");
    // Cuts off the encoding and modifier, so C.UTF-8 counts as C and gives English before LANGUAGE
    // is consulted.
    const auto bare = locale.substr(0, locale.find_first_of(".@"));
    if (bare == "C" || bare == "POSIX") return "en";
    for (std::string_view list = set("LANGUAGE"); !list.empty();) {
        const auto colon = list.find(':');
        if (const auto code = Wording::LanguageOfLocale(list.substr(0, colon), offered); !code.empty()) return code;
        // At the last entry colon is npos, and npos + 1 wraps to 0: without this test the same
        // entry would be read for ever.
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    const auto code = Wording::LanguageOfLocale(locale, offered);
    return code.empty() ? "en" : code;
}

std::vector<std::string> SystemLanguages() {
    std::vector<std::string> tags;
#ifdef _WIN32
    // The display languages as a list of names, each ended by a null and the list by another.
    ULONG count = 0, size = 0;
    // The first call passes no buffer and only learns the size; the second fills the names.
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring names(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            for (const wchar_t* name = names.c_str(); *name; name += std::wcslen(name) + 1) {
                std::string tag;
                for (const wchar_t* c = name; *c; ++c) tag.push_back(*c < 128 ? static_cast<char>(*c) : '?');
                tags.push_back(tag);
            }
        }
    }
#endif
    return tags;
}

}  // namespace ZentavoCli
