#pragma once
// What a person typed, quoted back in a message: the characters as they were typed, in any
// script, except those that would steer the message instead of showing in it (controls, line
// breaks, direction and zero-width marks) and bytes that are no UTF-8, each shown as '?'. A long
// text is cut, never inside a character.

#include <string>
#include <string_view>

namespace Wording {

// Characters that move, hide or reorder the text around them on a terminal or a page.
constexpr bool SteersText(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F)  // C0 and C1 controls, line breaks among them
           || c == 0x061C                         // Arabic letter mark
           || (c >= 0x200B && c <= 0x200F)        // zero-width characters, direction marks
           || (c >= 0x2028 && c <= 0x202E)        // line and paragraph separators, embeddings, overrides
           || (c >= 0x2066 && c <= 0x2069)        // isolates
           || c == 0xFEFF;                        // zero-width no-break space
}

// The text between single quotes, its first 32 characters only, then "..." if there were more.
std::string Quoted(std::string_view text);

}  // namespace Wording
