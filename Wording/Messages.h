#pragma once
// Every text Zentavo says, once, by a message identifier. A message's English text lives in
// English.inc with its placeholders {0}, {1}, ... in the order the values are handed in; a
// language is another catalogue of the same identifiers, never a change of the code that says it.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Wording {

// The page's own messages (ZENTAVO_PAGE_MESSAGE) are its script's alone: no program says them.
enum class Message : std::uint16_t {
#define ZENTAVO_MESSAGE(id, english) id,
#define ZENTAVO_PAGE_MESSAGE(id, english)
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
};

// The message's English text, placeholders unfilled.
std::string_view English(Message message);

// The categories by which a language's counts take their form (CLDR's plural categories). A
// count's message has the forms IdOne and IdOther in English.inc; a catalogue may add IdZero,
// IdTwo, IdFew and IdMany where its language's rules have those categories.
enum class Plural : std::uint8_t { Zero, One, Two, Few, Many, Other };

// A count's form in a catalogue beyond English's: the text said for the count's `form` in place of
// `other` (IdOther).
struct CountedText {
    Message other;
    Plural form;
    std::string_view text;
};

// The texts Say speaks in place of English.inc's: one for each message, in its order, the forms
// of counts beyond One and Other, and the language's count categories. The languages
// (Wording/Languages.h) hand theirs in; nullptr speaks English again.
struct Translation {
    const std::string_view* texts;
    std::span<const CountedText> counted;
    Plural (*category)(std::int64_t count);
};
void Speak(const Translation* translation);

// The message with its placeholders filled by `values` in order. A placeholder with no value is
// left as it stands, so that a catalogue's fault shows rather than hides.
std::string Say(Message message, std::initializer_list<std::string_view> values = {});
// The same for a text of the catalogue's form.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// A message said of a count: `one` or `other` (IdOne, IdOther), or the form the language's
// category of the count has in its catalogue, IdOther's where it has none.
struct Counted {
    std::int64_t count;
    Message one, other;
};
constexpr Counted CountForm(std::int64_t count, Message one, Message other) { return {count, one, other}; }
std::string Say(Counted counted, std::initializer_list<std::string_view> values = {});

}  // namespace Wording
