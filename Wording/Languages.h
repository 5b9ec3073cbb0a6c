#pragma once
// The languages Zentavo speaks: English, built in from English.inc, each language listed in
// Languages.inc with its catalogue (a translator's PO file, Wording/catalogues/<code>.po, made
// into tables by the build: MakeCatalogue.cmake), and a pseudo-language made from English for
// finding texts cut, clipped or left in English. Say speaks the language set here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Wording/Messages.h"

namespace Wording {

struct Language {
    std::string_view code;  // a BCP 47 tag: "de", "zh-Hans", "pt-BR"
    std::string_view name;  // in the language itself
    bool offered = true;    // false for the pseudo-language: chosen by its code alone, for testing
};

// English first, then the listed languages, then the pseudo-language.
std::span<const Language> Languages();
// Speaks the language of that code from now on; false, and the language unchanged, for a code
// none of Languages() has.
bool SetLanguage(std::string_view code);
std::string_view CurrentLanguage();
// The codes of Languages(), joined by ", ": every one, as a refusal of an unknown code names them,
// or those offered, as a chooser or the help does.
std::string LanguageCodes(bool all);

// The codes of the languages offered (Languages(), the pseudo-language left out).
std::vector<std::string_view> OfferedLanguages();
// The code among `offered` a locale name or a BCP 47 tag stands for, as gettext matches a
// catalogue: "de_DE.UTF-8@euro" and "de-AT" are de, "zh_TW", "zh-HK" and "zh-Hant-TW" zh-Hant,
// "zh_CN" and "zh-Hans" zh-Hans, "pt_BR" and plain "pt" pt-BR (Portugal's Portuguese is none), "C"
// en; "" where it stands for none of them.
std::string_view LanguageOfLocale(std::string_view locale, std::span<const std::string_view> offered);
// The first of a system's preferred languages, most preferred first (BCP 47 tags, as a desktop
// lists its interface's languages), that one of `offered` stands for; "en" where none is.
std::string_view FirstLanguageOf(std::span<const std::string> preferred, std::span<const std::string_view> offered);

// A language's count category by the CLDR plural rules (for whole numbers), Other for a language
// it has no rules for.
Plural PluralCategory(std::string_view code, std::int64_t count);

// One entry of a PO file as it stands: msgctxt (the message's identifier, or a count's form:
// IdOne, IdOther, IdMany, ...), msgid (the English it was translated from), msgstr, and whether
// it is marked fuzzy, unfinished.
struct PoEntry {
    std::string_view context, english, text;
    bool fuzzy;
};
struct PoFile {
    std::string_view name;      // "de.po"
    std::string_view language;  // its header's Language field
    std::span<const PoEntry> entries;
};

// What is wrong with a catalogue: an entry marked fuzzy, for no message, translated from another
// English than English.inc's today (stale), or whose placeholders are not its English's; a header
// naming another language than the file's name; and, for a catalogue that must be `whole`, every
// message it lacks. One line each; none for a good catalogue.
std::vector<std::string> FaultsOf(const PoFile& file, bool whole);

// Speaks `file`'s translations under the code `code`, English for any message it lacks: what
// SetLanguage does with a listed language's catalogue, open to a test's own.
void SpeakCatalogue(std::string_view code, const PoFile& file);

}  // namespace Wording
