#pragma once
// The built-in pictures: the photographs, decoded from the program's resources with the
// project's JPEG decoder and stretched to their picture controls, and the window icon.

#include <QImage>
#include <QSize>
#include <QString>

namespace Platform {

// Decodes a JPEG held in the resources (e.g. ":/pictures/needle.jpg"). Throws JpegError for a
// damaged picture, std::runtime_error for a missing one.
QImage LoadBuiltInPicture(const QString& resourcePath);

// Reads a PNG held in the resources (the window icon) with the toolkit's own PNG reader alone:
// letting the reader guess the format would load and ask every image plugin on the machine
// first, nearly two milliseconds of start-up for a 32 x 32 picture. Throws std::runtime_error
// for a missing or unreadable picture.
QImage LoadBuiltInIcon(const QString& resourcePath);

// A picture stretched to fill a control, as every picture control shows it.
QImage StretchToControl(const QImage& picture, QSize controlSize);

}  // namespace Platform
