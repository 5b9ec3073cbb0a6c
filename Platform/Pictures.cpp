/*
 * Turns resource files into QImage objects and scales them. A photograph goes from QFile through
 * DecodeJpeg and is copied into an image, while the icon goes through Qt's own reader. Both
 * loaders throw when the file cannot be opened or decoded.
 */
#include "Platform/Pictures.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "Platform/JpegDecoder.h"

namespace Platform {

QImage LoadBuiltInPicture(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("picture " + resourcePath.toStdString() + " is missing");
    const QByteArray bytes = file.readAll();
    const auto decoded = DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size())));
    QImage image(decoded.width, decoded.height, QImage::Format_RGB888);
    // Copied row by row because QImage aligns each scan line to four bytes: a picture 5 pixels
    // wide has 15 bytes of colour in a 16-byte line.
    for (int y = 0; y < decoded.height; ++y)
        std::copy_n(decoded.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width) * 3,
                    static_cast<std::size_t>(decoded.width) * 3, image.scanLine(y));
    return image;
}

QImage LoadBuiltInIcon(const QString& resourcePath) {
    QImageReader reader(resourcePath, "png");
    reader.setAutoDetectImageFormat(false);
    QImage icon = reader.read();
    if (icon.isNull()) throw std::runtime_error("picture " + resourcePath.toStdString() + " is missing or unreadable");
    return icon;
}

QImage StretchToControl(const QImage& picture, QSize controlSize) {
    // A control without area gets a null image.
    if (picture.isNull() || controlSize.isEmpty()) return {};
    return picture.scaled(controlSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace Platform
