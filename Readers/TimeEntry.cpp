#include "Readers/TimeEntry.h"

#include <array>

namespace Readers {
namespace {

constexpr std::size_t FieldLength = 5;

// Characters up to the first zero, as a text.
std::u16string UpToZero(const char16_t* chars, std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count && chars[i] != u'\0'; ++i) text.push_back(chars[i]);
    return text;
}

}  // namespace

NormalisedTime NormaliseTimeEntry(std::u16string_view entry, std::u16string_view clock) {
    // Five characters and a terminating zero, so the entry's own zero always has a place.
    std::array<char16_t, FieldLength + 1> field{};
    for (std::size_t i = 0; i < FieldLength && i < clock.size(); ++i) field[i] = clock[i];

    if (!entry.empty()) {
        std::size_t i = 0;
        for (; i < FieldLength && i < entry.size() && entry[i] != u'\0'; ++i) field[i] = entry[i];
        field[i] = u'\0';
    }

    if (field[2] >= u'0' && field[2] <= u'9') {
        field[4] = field[3];
        field[3] = field[2];
    }
    field[2] = u':';

    return {UpToZero(field.data(), FieldLength), UpToZero(field.data(), 2), UpToZero(field.data() + 3, 2)};
}

}  // namespace Readers
