#include "Cycles/Quoting.h"

namespace Cycles {

std::string Quoted(std::string_view text) {
    constexpr std::size_t longest = 32;
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < longest; ++i)
        out.push_back(text[i] >= 0x20 && text[i] < 0x7f ? text[i] : '?');
    // Exactly 32 bytes pass whole, without dots.
    if (text.size() > longest) out += "...";
    return out + "'";
}

}  // namespace Cycles
