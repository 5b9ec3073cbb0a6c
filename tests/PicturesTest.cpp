// The built-in pictures: each decodes with the project's decoder, and each chart, stretched as
// its control stretches it, shows a red dot on every one of its points and nowhere else.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <turbojpeg.h>

#include <cmath>
#include <span>
#include <vector>

#include "Cycles/Tables.h"
#include "Platform/JpegDecoder.h"
#include "Platform/Pictures.h"
#include "pictures/BuiltInPictures.h"

namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;


// The built-in pictures are registered first, so a test gets them even when it runs alone. A
// failed open is reported without stopping the helper, and the caller then goes on with an empty
// array.
QByteArray ResourceBytes(const char* path) {
    Pictures::RegisterBuiltInPictures();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// Gives a view without copying, so the byte array must outlive the span.
std::span<const std::uint8_t> Bytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// The frame header's marker: SOF0 for a baseline picture; also the precision and components.
struct FrameHeader {
    // All zeros double as the answer for data in which no frame header was found.
    int marker = 0, precision = 0, components = 0;
};

// Walks the JPEG segments from just after the two-byte start marker until it meets a frame header.
// Bytes 2 and 3 of a segment hold its length, high byte first, and byte 4 of a frame header holds
// the precision. The height and width follow, and byte 9 holds the number of components.
FrameHeader ReadFrameHeader(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    // The bound keeps bytes[i + 9], the farthest byte read below, inside the data, so empty or
    // short input falls through to the zero header.
    for (qsizetype i = 2; i + 9 < data.size();) {
        if (bytes[i] != 0xFF) return {};
        const int marker = bytes[i + 1];
        const int length = (bytes[i + 2] << 8) | bytes[i + 3];
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but start no frame: they are
        // the Huffman tables, a reserved code and the arithmetic coding conditions.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {marker, bytes[i + 4], bytes[i + 9]};
        // The length counts its own two bytes but not the two of the marker. A segment with length
        // bytes 00 10 is 16 long, so the next one starts 18 bytes on.
        i += 2 + length;
    }
    return {};
}

// Thresholds rather than one exact colour, because JPEG compression and stretching both shift the
// pixel values.
bool IsRed(QRgb c) { return qRed(c) > 170 && qGreen(c) < 100 && qBlue(c) < 100; }

// Looks at the pixels of a disc around the rounded point. A radius of 2 gives 13 of them: offset
// (1, 1) counts, as 1 + 1 <= 4, but (2, 1) does not, as 4 + 1 > 4. Pixels outside the image are
// skipped.
bool RedNear(const QImage& image, double x, double y, double radius) {
    for (int dy = -int(radius); dy <= int(radius); ++dy)
        for (int dx = -int(radius); dx <= int(radius); ++dx) {
            const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
            if (dx * dx + dy * dy <= radius * radius && image.valid(px, py) && IsRed(image.pixel(px, py))) return true;
        }
    return false;
}

// The size is that of the stored picture, before stretching. The two flags choose the coordinate
// tables (left) and the half of the points (palm) that the dot test expects.
struct Chart {
    const char* path;
    int width, height;
    bool left, palm;
};

// Without it, GoogleTest names each case by the struct's raw bytes, padding included, which
// change from build to build.
void PrintTo(const Chart& chart, std::ostream* out) { *out << chart.path; }

class ChartPictures : public ::testing::TestWithParam<Chart> {};

TEST_P(ChartPictures, DecodeAsBaselineThreeComponentPicturesOfTheirSize) {
    const auto& chart = GetParam();
    const QByteArray data = ResourceBytes(chart.path);
    const auto header = ReadFrameHeader(data);
    EXPECT_EQ(header.marker, 0xC0);
    EXPECT_EQ(header.precision, 8);
    EXPECT_EQ(header.components, 3);
    const auto picture = Platform::DecodeJpeg(Bytes(data));
    EXPECT_EQ(picture.width, chart.width);
    EXPECT_EQ(picture.height, chart.height);
}

TEST_P(ChartPictures, ShowARedDotOnEveryPointOfTheirViewAndNowhereElse) {
    const auto& chart = GetParam();
    const QImage stretched = Platform::StretchToControl(Platform::LoadBuiltInPicture(chart.path),
                                                        QSize(Cycles::ChartWidth, Cycles::ChartHeight));
    // The point tables are in the coordinates of the stretched picture. An assertion, so that no
    // pixel is looked up in a picture of another size.
    ASSERT_EQ(stretched.size(), QSize(490, 418));
    const auto& xs = chart.left ? Cycles::LeftX : Cycles::RightX;
    const auto& ys = chart.left ? Cycles::LeftY : Cycles::RightY;
    // The 60 points come in groups of five: groups 0 to 5 (points 0 to 29) belong to the palm
    // view, groups 6 to 11 (points 30 to 59) to the back. Point 29 gives 29 / 5 = 5 and is a palm
    // point; point 30 gives 6 and is not.
    auto ownView = [&](std::size_t index) { return (index / 5 <= 5) == chart.palm; };

    for (std::size_t i = 0; i < 60; ++i) {
        if (!ownView(i)) continue;
        // The three distances work together: red must lie within 2 pixels of the point, may reach
        // 6, and must be gone on the ring at 7.
        EXPECT_TRUE(RedNear(stretched, xs[i], ys[i], 2)) << "no dot at point " << i;
        // Around the dot lies skin, not red and not background.
        for (int k = 0; k < 12; ++k) {
            // Twelve samples, 30 degrees apart: k = 3 is 90 degrees, the pixel 7 below the point,
            // since y grows downwards.
            const double angle = k * M_PI / 6;
            const QRgb ring = stretched.pixel(int(std::lround(xs[i] + 7 * std::cos(angle))), int(std::lround(ys[i] + 7 * std::sin(angle))));
            EXPECT_FALSE(IsRed(ring)) << "red around point " << i;
            EXPECT_GT(qRed(ring) - qBlue(ring), 25) << "no skin around point " << i;
        }
    }
    // No red pixel anywhere farther than 6 pixels from this view's points: the other view's
    // points and the background carry no dot.
    int strayRed = 0;
    for (int y = 0; y < stretched.height(); ++y)
        for (int x = 0; x < stretched.width(); ++x) {
            if (!IsRed(stretched.pixel(x, y))) continue;
            bool nearPoint = false;
            // Distances are measured to this view's points alone, so a dot drawn at a point of the
            // other view counts as stray.
            for (std::size_t i = 0; i < 60 && !nearPoint; ++i)
                nearPoint = ownView(i) && std::hypot(x - xs[i], y - ys[i]) <= 6;
            strayRed += nearPoint ? 0 : 1;
        }
    EXPECT_EQ(strayRed, 0);
}

// Back and palm pictures differ in size, yet both are stretched to 490 x 418. A back picture
// shrinks from 617 to 490 across and from 494 to 418 down, two different factors, so its dots have
// to be right after the stretch, not before it.
INSTANTIATE_TEST_SUITE_P(Pictures, ChartPictures,
                         ::testing::Values(Chart{Pictures::LeftBackChart, 617, 494, true, false},
                                           Chart{Pictures::RightBackChart, 617, 494, false, false},
                                           Chart{Pictures::LeftPalmChart, 619, 530, true, true},
                                           Chart{Pictures::RightPalmChart, 619, 530, false, true}),
                         [](const auto& test) {
                             return std::string(test.param.left ? "Left" : "Right") + (test.param.palm ? "Palm" : "Back");
                         });

TEST(NeedlePicture, IsABaselinePictureOfItsControlsSize) {
    const QByteArray data = ResourceBytes(Pictures::NeedlePicture);
    EXPECT_EQ(ReadFrameHeader(data).marker, 0xC0);
    const auto picture = Platform::DecodeJpeg(Bytes(data));
    EXPECT_EQ(picture.width, 354);
    EXPECT_EQ(picture.height, 477);
}

TEST(WindowIcon, IsThirtyTwoPixelsInSixteenColours) {
    Pictures::RegisterBuiltInPictures();
    const QImage icon = Platform::LoadBuiltInIcon(Pictures::WindowIcon);
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    // An indexed format with 8 bits a pixel could hold 256 colours, so the format alone does not
    // prove the limit of sixteen.
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_THROW(Platform::LoadBuiltInIcon(":/pictures/no-such-icon.png"), std::runtime_error);
    // A picture of another format under the icon's name is not read as an icon.
    EXPECT_THROW(Platform::LoadBuiltInIcon(Pictures::NeedlePicture), std::runtime_error);
}

TEST(JpegDecoder, RefusesDamagedPicturesWithAClearError) {
    const QByteArray good = ResourceBytes(Pictures::NeedlePicture);
    // Both the exception type and the word JPEG in its message are checked; the second argument
    // names the case if it fails.
    const auto expectRefused = [](const QByteArray& data, const char* what) {
        EXPECT_THAT([&] { Platform::DecodeJpeg(Bytes(data)); }, ThrowsMessage<Platform::JpegError>(HasSubstr("JPEG"))) << what;
    };
    expectRefused(QByteArray(), "nothing");
    expectRefused(QByteArray("GIF89a"), "another format");
    expectRefused(good.left(good.size() / 2), "half a picture");
    QByteArray damagedMarker = good;
    // The length 2 is given explicitly, so the pattern is exactly these two bytes. The search
    // returns -1 if they are missing, and the assertion then stops the test before any byte is
    // changed.
    const auto header = damagedMarker.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(header, 0);
    damagedMarker[header + 1] = char(0xC9);  // arithmetic coding: not what the pictures are
    expectRefused(damagedMarker, "a damaged frame marker");
    QByteArray hugeSize = good;
    // Counted from the 0xFF, the marker takes bytes 0 and 1, the length 2 and 3, the precision 4,
    // and the height starts at 5 with its high byte: 0x7F00 is 32512.
    hugeSize[header + 5] = char(0x7F);  // height 32 thousand and more
    expectRefused(hugeSize, "an absurd size");
}

// A grey 16 x 16 JPEG, made by libjpeg-turbo itself (Qt may be built without its JPEG writer).
QByteArray GreyJpeg() {
    const std::vector<unsigned char> pixels(16 * 16, 128);
    tjhandle compressor = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // With a null buffer and no flags the library allocates the output itself, which is why tjFree
    // releases it below. The pitch of 0 means rows without padding, here 16 bytes.
    const bool made = compressor && tjCompress2(compressor, pixels.data(), 16, 0, 16, TJPF_GRAY, &jpeg, &size,
                                                TJSAMP_GRAY, 90, 0) == 0;
    // The bytes are copied before the library's buffer is freed; a failed compression gives an
    // empty array, which the caller must check.
    QByteArray data = made ? QByteArray(reinterpret_cast<const char*>(jpeg), static_cast<qsizetype>(size)) : QByteArray();
    tjFree(jpeg);
    if (compressor) tjDestroy(compressor);
    return data;
}

TEST(JpegDecoder, RefusesAPictureWithoutThreeColourComponents) {
    const QByteArray data = GreyJpeg();
    // Empty data would be refused as well, but not for its components, so a failed compression has
    // to stop the test here.
    ASSERT_FALSE(data.isEmpty());
    EXPECT_THAT([&] { Platform::DecodeJpeg(Bytes(data)); },
                ThrowsMessage<Platform::JpegError>(HasSubstr("three colour components")));
}

TEST(JpegDecoder, SurvivesEveryTruncationOfARealPicture) {
    const QByteArray good = ResourceBytes(Pictures::NeedlePicture);
    int decoded = 0, refused = 0;
    // Tries every length up to 2048, where the headers are dense, then every 97th to keep the run
    // short. The full length is left out, so no attempt may succeed.
    for (qsizetype length = 0; length < good.size(); length += length < 2048 ? 1 : 97) {
        try {
            // The shortened copy is a temporary that lives until the end of this statement, long
            // enough for the view that Bytes takes of it.
            Platform::DecodeJpeg(Bytes(good.left(length)));
            ++decoded;
        } catch (const Platform::JpegError&) {
            // Only the decoder's own error counts as a refusal; an exception of another type
            // leaves the loop and fails the test.
            ++refused;
        }
    }
    EXPECT_EQ(decoded, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
