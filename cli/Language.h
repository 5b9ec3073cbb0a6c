#pragma once
// The language zentavo-cli speaks, as GNU programs choose theirs: --language=CODE, or else the
// environment: LANGUAGE (a list, a:b:c, the first Zentavo speaks winning), then the locale of
// LC_ALL, LC_MESSAGES or LANG, the first set; English where none is spoken. A locale of C or
// POSIX is English, LANGUAGE too then, as gettext has it.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace ZentavoCli {

// The codes of the languages Zentavo offers (Wording::Languages(), the pseudo-language left out).
std::vector<std::string_view> OfferedLanguages();

// The code among `offered` a locale name or a LANGUAGE entry stands for ("de_DE.UTF-8@euro" is de,
// "zh_TW" zh-Hant, "pt_BR" pt-BR, "C" en), or "" where it stands for none of them.
std::string_view LanguageOfLocale(std::string_view locale, std::span<const std::string_view> offered);

// The environment's language among `offered`, `variable` reading one (getenv, or a test's); "en"
// where it says none of them.
std::string_view LanguageOfEnvironment(const std::function<const char*(const char*)>& variable,
                                       std::span<const std::string_view> offered);

}  // namespace ZentavoCli
