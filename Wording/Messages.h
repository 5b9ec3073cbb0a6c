#pragma once
// Every text Zentavo says, once, by a message identifier. A message's English text lives in
// English.inc with its placeholders {0}, {1}, ... in the order the values are handed in; a
// language is another catalogue of the same identifiers, never a change of the code that says it.

#include <cstdint>
#include <initializer_list>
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

// The message with its placeholders filled by `values` in order. A placeholder with no value is
// left as it stands, so that a catalogue's fault shows rather than hides.
std::string Say(Message message, std::initializer_list<std::string_view> values = {});
// The same for a text of the catalogue's form.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The message for one of something or for any other count: `one` or `other`.
constexpr Message CountForm(std::int64_t count, Message one, Message other) { return count == 1 ? one : other; }

}  // namespace Wording
