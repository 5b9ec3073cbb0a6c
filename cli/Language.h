#pragma once
// The language zentavo-cli speaks, as GNU programs choose theirs: --language=CODE, or else the
// environment: LANGUAGE (a list, a:b:c, the first Zentavo speaks winning), then the locale of
// LC_ALL, LC_MESSAGES or LANG, the first set; English where none is spoken. A locale of C or
// POSIX is English, LANGUAGE too then, as gettext has it. Where none of them is set, as on
// Windows, where the user chooses a display language and sets no variable, the system's languages.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZentavoCli {

// The environment's language among `offered`, `variable` reading one (getenv, or a test's), or where
// no variable is set the first of `system` that one of them stands for; "en" where none is.
std::string_view LanguageOfEnvironment(const std::function<const char*(const char*)>& variable,
                                       std::span<const std::string_view> offered, std::span<const std::string> system = {});

// The languages the user chose for the system's own texts, most preferred first, as BCP 47 tags:
// Windows' display languages; none elsewhere, where the environment says them.
std::vector<std::string> SystemLanguages();

}  // namespace ZentavoCli
