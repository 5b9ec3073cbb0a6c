/*
 * Turns a message identifier and its values into finished text. Say has Spoken pick the pattern,
 * from the table last given to Speak or from the English array when there is none, and Fill puts
 * the values in. Speak keeps only the pointer, so a table handed to it must live for as long as it
 * is spoken.
 */
#include "Wording/Messages.h"

#include <cstddef>

namespace Wording {
namespace {

// A plain array: a deduced std::array of a few hundred entries is past what some compilers unfold.
constexpr std::string_view Catalogue[] = {
#define ZENTAVO_MESSAGE(id, english) english,
#define ZENTAVO_PAGE_MESSAGE(id, english)
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
};

const Translation* Speaking = nullptr;

}  // namespace

// The array and the Message enum are expanded from the same list, so a message's value is its
// place here.
std::string_view English(Message message) { return Catalogue[static_cast<std::size_t>(message)]; }

void Speak(const Translation* translation) { Speaking = translation; }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 32);
    // Inserted values are not scanned again, so a value holding "{0}" is said as it is. With one
    // value "a", "{0}-{1}" gives "a-{1}".
    for (std::size_t at = 0; at < pattern.size();) {
        // "{n}" with one digit: no message has ten values.
        if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' && pattern[at + 1] >= '0' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '0');
            if (index < values.size()) {
                text += values.begin()[index];
                at += 3;
                continue;
            }
        }
        text += pattern[at++];
    }
    return text;
}

namespace {

std::string_view Spoken(Message message) {
    return Speaking ? Speaking->texts[static_cast<std::size_t>(message)] : English(message);
}

std::string_view Spoken(Counted counted) {
    // English's rule: one for 1 alone.
    const Plural form = Speaking ? Speaking->category(counted.count) : counted.count == 1 ? Plural::One : Plural::Other;
    if (form == Plural::One) return Spoken(counted.one);
    // A form is found by the message's `other` and the category together; one not listed falls
    // through to `other`.
    if (Speaking && form != Plural::Other)
        for (const auto& extra : Speaking->counted)
            if (extra.other == counted.other && extra.form == form) return extra.text;
    return Spoken(counted.other);
}

}  // namespace

std::string Say(Message message, std::initializer_list<std::string_view> values) { return Fill(Spoken(message), values); }

std::string Say(Counted counted, std::initializer_list<std::string_view> values) { return Fill(Spoken(counted), values); }

}  // namespace Wording
