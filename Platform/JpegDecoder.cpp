/*
 * Decodes a JPEG held in memory into packed RGB bytes through the TurboJPEG library. The checks
 * run from cheap to costly: start bytes, header, colour space and size, and only then the pixel
 * buffer and the decoding. A failed check throws JpegError, and the handle's owner releases it on
 * every way out.
 */
#include "Platform/JpegDecoder.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

namespace Platform {
namespace {

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, HandleCloser>;

// The error text is copied into the exception while the handle is still alive; unwinding destroys
// the handle afterwards.
[[noreturn]] void Fail(const Decompressor& handle, const char* step) {
    // The library reports through its handle; its C code never unwinds through ours.
    throw JpegError(std::string("JPEG picture cannot be decoded (") + step + "): " + tjGetErrorStr2(handle.get()));
}

}  // namespace

DecodedPicture DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        throw JpegError("JPEG picture cannot be decoded: the data does not start with a JPEG marker");

    Decompressor handle(tjInitDecompress());
    if (!handle) throw JpegError("JPEG decoder could not be started");

    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                            &subsampling, &colourspace) != 0)
        Fail(handle, "header");
    if (colourspace != TJCS_YCbCr && colourspace != TJCS_RGB)
        throw JpegError("JPEG picture cannot be decoded: it does not have three colour components");
    if (width <= 0 || height <= 0 || width > LargestPictureSide || height > LargestPictureSide)
        throw JpegError("JPEG picture cannot be decoded: its size " + std::to_string(width) + " x " +
                        std::to_string(height) + " is out of bounds");

    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    // With the side limit checked above, this is at most 4096 * 4096 * 3 = 50331648 bytes.
    picture.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // The row pitch of width * 3 leaves no padding between rows, which LoadBuiltInPicture relies
    // on when it works out where a row starts.
    if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), picture.rgb.data(), width,
                      width * 3, height, TJPF_RGB, TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) != 0)
        Fail(handle, "image data");
    return picture;
}

}  // namespace Platform
