#pragma once
// Decoding the built-in photographs: baseline JFIF, three colour components, eight bits per
// sample, decoded at full size. A damaged picture is reported, never trusted.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Platform {

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height pixels, three bytes each, rows top to bottom
};

// The largest picture accepted; anything bigger is refused before memory is reserved for it.
inline constexpr int LargestPictureSide = 4096;

// Throws JpegError with what failed: not a JPEG, not three components, too large, truncated or
// damaged data (a decoder warning counts as damage: no half-decoded picture is shown).
DecodedPicture DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace Platform
