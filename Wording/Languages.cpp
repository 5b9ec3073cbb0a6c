#include "Wording/Languages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace Wording {

#define ZENTAVO_LANGUAGE(identifier, code, name) extern const PoFile identifier;
#include "Wording/Languages.inc"
#undef ZENTAVO_LANGUAGE

namespace {

// Every message of the catalogue by its identifier, the page's too (its translations are in the
// same files): the programs' with their place in Message, the page's with none.
struct Known {
    std::string_view name, english;
    std::optional<Message> message;
};
const Known Messages[] = {
#define ZENTAVO_MESSAGE(id, english) Known{#id, english, Message::id},
#define ZENTAVO_PAGE_MESSAGE(id, english) Known{#id, english, std::nullopt},
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
};
constexpr std::size_t ProgramMessages = 0
#define ZENTAVO_MESSAGE(id, english) +1
#define ZENTAVO_PAGE_MESSAGE(id, english)
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
    ;

// The pseudo-language: English accented, lengthened and bracketed by the build (MakeCatalogue.cmake).
constexpr std::string_view Pseudo[] = {
#include "generated/PseudoCatalogue.inc"
};
static_assert(std::size(Pseudo) == ProgramMessages, "the pseudo-language has a text for each message");
constexpr std::string_view PseudoCode = "qps-ploc";

struct Listed {
    Language language;
    const PoFile* file;
};
constexpr Listed Listing[] = {
    {{"en", "English"}, nullptr},
#define ZENTAVO_LANGUAGE(identifier, code, name) {{code, name}, &identifier},
#include "Wording/Languages.inc"
#undef ZENTAVO_LANGUAGE
    {{PseudoCode, "\u27e6Pseudo\u27e7", false}, nullptr},
};
constexpr auto Listings = [] {
    std::array<Language, std::size(Listing)> languages{};
    for (std::size_t at = 0; at < languages.size(); ++at) languages[at] = Listing[at].language;
    return languages;
}();

const Known* Find(std::string_view name) {
    for (const auto& known : Messages)
        if (known.name == name) return &known;
    return nullptr;
}

// A count's further form, IdZero, IdTwo, IdFew or IdMany: its category and IdOther's message.
struct Form {
    Plural form;
    const Known* other;
};
std::optional<Form> FurtherForm(std::string_view name) {
    constexpr std::pair<std::string_view, Plural> Forms[] = {
        {"Zero", Plural::Zero}, {"Two", Plural::Two}, {"Few", Plural::Few}, {"Many", Plural::Many}};
    for (const auto& [suffix, form] : Forms)
        if (name.ends_with(suffix))
            if (const Known* other = Find(std::string(name.substr(0, name.size() - suffix.size())) + "Other"))
                return Form{form, other};
    return std::nullopt;
}

std::set<int> Placeholders(std::string_view text) {
    std::set<int> seen;
    for (std::size_t at = 0; at + 2 < text.size(); ++at)
        if (text[at] == '{' && text[at + 2] == '}' && text[at + 1] >= '0' && text[at + 1] <= '9') seen.insert(text[at + 1] - '0');
    return seen;
}

// What Say speaks for a language: its texts in Message's order, kept for the program's life.
struct Spoken {
    std::string code;
    std::vector<std::string_view> texts;
    std::vector<CountedText> counted;
    Translation translation;
};
std::map<std::string, std::unique_ptr<Spoken>, std::less<>> Made;
std::string_view Current = "en";

Plural CategoryOf(std::int64_t count);
std::string_view CategoryCode;
Plural CategoryOf(std::int64_t count) { return PluralCategory(CategoryCode, count); }

void SpeakMade(const Spoken& spoken) {
    Current = spoken.code;
    CategoryCode = spoken.code;
    Speak(&spoken.translation);
}

}  // namespace

std::span<const Language> Languages() { return Listings; }

std::string_view CurrentLanguage() { return Current; }

std::string LanguageCodes(bool all) {
    std::string codes;
    for (const auto& language : Listings)
        if (all || language.offered) codes += (codes.empty() ? "" : ", ") + std::string(language.code);
    return codes;
}

std::vector<std::string_view> OfferedLanguages() {
    std::vector<std::string_view> codes;
    for (const auto& language : Languages())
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
        // Chinese is written in the traditional characters in Taiwan, Hong Kong and Macao; a tag
        // may name the script before the region (zh-Hant-TW, zh-Hans-HK).
        const std::string_view first = region.substr(0, region.find_first_of("_-"));
        const bool traditional = first == "Hant" || (first != "Hans" && (first == "TW" || first == "HK" || first == "MO"));
        return find(traditional ? "zh-Hant" : "zh-Hans");
    }
    if (!region.empty())
        if (const auto regional = find(std::string(language) + "-" + std::string(region)); !regional.empty()) return regional;
    // Portuguese named alone is Brazil's, its likely region in CLDR; Portugal's is named so.
    if (region.empty() && language == "pt") return find("pt-BR");
    return find(language);
}

std::string_view FirstLanguageOf(std::span<const std::string> preferred, std::span<const std::string_view> offered) {
    for (const std::string& tag : preferred)
        if (const auto code = LanguageOfLocale(tag, offered); !code.empty()) return code;
    return "en";
}

Plural PluralCategory(std::string_view code, std::int64_t count) {
    // CLDR's rules (plurals.xml) for whole numbers, v = 0: the language alone decides, but
    // Portugal's Portuguese differs from Brazil's.
    const std::string_view language = code.substr(0, code.find('-'));
    const std::uint64_t n = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    const bool millions = n != 0 && n % 1000000 == 0;
    if (language == "en" || language == "de" || language == "qps") return n == 1 ? Plural::One : Plural::Other;
    if (language == "zh" || language == "ja" || language == "ko") return Plural::Other;
    if (language == "fr" || code == "pt" || code == "pt-BR") return n <= 1 ? Plural::One : millions ? Plural::Many : Plural::Other;
    if (language == "es" || language == "pt") return n == 1 ? Plural::One : millions ? Plural::Many : Plural::Other;
    return Plural::Other;
}

std::vector<std::string> FaultsOf(const PoFile& file, bool whole) {
    std::vector<std::string> faults;
    const std::string name(file.name);
    if (name != std::string(file.language) + ".po") faults.push_back(name + ": its header's Language is '" + std::string(file.language) + "'");
    std::set<std::string_view> translated;
    for (const auto& entry : file.entries) {
        const std::string said = name + ": " + std::string(entry.context);
        const Known* known = Find(entry.context);
        const auto further = known ? std::nullopt : FurtherForm(entry.context);
        if (further) known = further->other;
        if (!known) {
            faults.push_back(said + " is no message of English.inc");
            continue;
        }
        translated.insert(entry.context);
        if (entry.fuzzy) faults.push_back(said + " is marked fuzzy, unfinished");
        if (entry.english != known->english)
            faults.push_back(said + " was translated from \"" + std::string(entry.english) + "\", not today's \"" +
                             std::string(known->english) + "\"");
        if (Placeholders(entry.text) != Placeholders(known->english)) faults.push_back(said + "'s placeholders are not its English's");
    }
    if (whole)
        for (const auto& known : Messages)
            if (!translated.contains(known.name)) faults.push_back(name + " lacks " + std::string(known.name));
    return faults;
}

void SpeakCatalogue(std::string_view code, const PoFile& file) {
    auto spoken = std::make_unique<Spoken>();
    spoken->code = code;
    spoken->texts.resize(ProgramMessages);
    for (const auto& known : Messages)
        if (known.message) spoken->texts[static_cast<std::size_t>(*known.message)] = known.english;
    for (const auto& entry : file.entries) {
        if (entry.fuzzy || entry.text.empty()) continue;
        if (const Known* known = Find(entry.context)) {
            if (known->message && entry.english == known->english) spoken->texts[static_cast<std::size_t>(*known->message)] = entry.text;
        } else if (const auto further = FurtherForm(entry.context); further && further->other->message) {
            spoken->counted.push_back({*further->other->message, further->form, entry.text});
        }
    }
    spoken->translation = {spoken->texts.data(), spoken->counted, CategoryOf};
    auto& made = Made[std::string(code)];
    made = std::move(spoken);
    SpeakMade(*made);
}

bool SetLanguage(std::string_view code) {
    for (const auto& [language, file] : Listing) {
        if (language.code != code) continue;
        if (code == "en") {
            Current = "en";
            Speak(nullptr);
        } else if (const auto made = Made.find(code); made != Made.end() && (file || code == PseudoCode)) {
            SpeakMade(*made->second);
        } else if (file) {
            SpeakCatalogue(code, *file);
        } else {
            auto spoken = std::make_unique<Spoken>();
            spoken->code = code;
            spoken->texts.assign(std::begin(Pseudo), std::end(Pseudo));
            spoken->translation = {spoken->texts.data(), {}, CategoryOf};
            auto& kept = Made[std::string(code)];
            kept = std::move(spoken);
            SpeakMade(*kept);
        }
        return true;
    }
    return false;
}

}  // namespace Wording
