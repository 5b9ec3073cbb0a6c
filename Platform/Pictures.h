#pragma once
// The built-in photographs: decoded from the program's resources with the project's JPEG decoder
// and stretched to their picture controls.

#include <QImage>
#include <QSize>
#include <QString>

namespace Platform {

// Decodes a JPEG held in the resources (e.g. ":/pictures/needle.jpg"). Throws JpegError for a
// damaged picture, std::runtime_error for a missing one.
QImage LoadBuiltInPicture(const QString& resourcePath);

// A picture stretched to fill a control, as every picture control shows it.
QImage StretchToControl(const QImage& picture, QSize controlSize);

}  // namespace Platform
