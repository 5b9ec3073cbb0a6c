#include "cli/Language.h"

#include <algorithm>
#include <string>

#include "Wording/Languages.h"

namespace ZentavoCli {

std::vector<std::string_view> OfferedLanguages() {
    std::vector<std::string_view> codes;
    for (const auto& language : Wording::Languages())
        if (language.offered) codes.push_back(language.code);
    return codes;
}

std::string_view LanguageOfLocale(std::string_view locale, std::span<const std::string_view> offered) {
    const auto find = [&](std::string_view code) {
        const auto found = std::find(offered.begin(), offered.end(), code);
        return found == offered.end() ? std::string_view{} : *found;
    };
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return find("en");
    if (const auto exact = find(locale); !exact.empty()) return exact;
    const auto cut = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, cut);
    const std::string_view region = cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1);
    if (language == "zh") {
        // Chinese is written in the traditional characters in Taiwan, Hong Kong and Macao.
        const bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "Hant";
        return find(traditional ? "zh-Hant" : "zh-Hans");
    }
    if (!region.empty())
        if (const auto regional = find(std::string(language) + "-" + std::string(region)); !regional.empty()) return regional;
    return find(language);
}

std::string_view LanguageOfEnvironment(const std::function<const char*(const char*)>& variable,
                                       std::span<const std::string_view> offered) {
    const auto set = [&](const char* name) {
        const char* value = variable(name);
        return std::string_view(value ? value : "");
    };
    std::string_view locale = set("LC_ALL");
    if (locale.empty()) locale = set("LC_MESSAGES");
    if (locale.empty()) locale = set("LANG");
    const auto bare = locale.substr(0, locale.find_first_of(".@"));
    if (bare == "C" || bare == "POSIX") return "en";
    for (std::string_view list = set("LANGUAGE"); !list.empty();) {
        const auto colon = list.find(':');
        if (const auto code = LanguageOfLocale(list.substr(0, colon), offered); !code.empty()) return code;
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    const auto code = LanguageOfLocale(locale, offered);
    return code.empty() ? "en" : code;
}

}  // namespace ZentavoCli
