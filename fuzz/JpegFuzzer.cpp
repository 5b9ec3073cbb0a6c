// The JPEG decoder on damaged and mutated pictures: it decodes or refuses with JpegError, and
// never crashes, hangs or lets the library's error handling unwind through C++ frames.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Platform/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto picture = Platform::DecodeJpeg({data, size});
        if (picture.rgb.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3)
            std::abort();
    } catch (const Platform::JpegError&) {
    }
    return 0;
}
