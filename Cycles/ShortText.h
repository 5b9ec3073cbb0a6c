#pragma once
// A zero-terminated text of bounded length that lives in place: the pillar lines and chart labels
// are a few dozen characters, and building them must not allocate (the calculation runs for
// every minute of sixty years in the benchmark). Appending past the capacity keeps what fits;
// the capacities are chosen so that no line of the system ever reaches them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Cycles {

template <std::size_t Capacity>
class ShortText {
    static_assert(Capacity < 255, "the length is kept in one byte");

public:
    constexpr ShortText() = default;
    constexpr explicit ShortText(std::string_view text) { Append(text); }

    constexpr void Append(std::string_view text) {
        const std::size_t room = Capacity - length_;
        const std::size_t count = text.size() < room ? text.size() : room;
        std::char_traits<char>::copy(chars_.data() + length_, text.data(), count);
        length_ = static_cast<std::uint8_t>(length_ + count);
        chars_[length_] = '\0';
    }
    constexpr void Append(char c) { Append(std::string_view(&c, 1)); }

    constexpr std::string_view View() const { return {chars_.data(), length_}; }
    constexpr std::size_t Size() const { return length_; }
    constexpr bool Empty() const { return length_ == 0; }

    friend constexpr bool operator==(const ShortText& a, const ShortText& b) { return a.View() == b.View(); }
    friend constexpr bool operator==(const ShortText& a, std::string_view b) { return a.View() == b; }

private:
    std::array<char, Capacity + 1> chars_{};
    std::uint8_t length_ = 0;
};

}  // namespace Cycles
