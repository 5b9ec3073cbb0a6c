#pragma once
// What a person typed, quoted back in a message: printable ASCII kept, anything else shown as '?',
// long texts cut, so that no entry can write control sequences to a terminal or a page.

#include <string>
#include <string_view>

namespace Cycles {

std::string Quoted(std::string_view text);

}  // namespace Cycles
