// Draws Zentavo's built-in pictures and writes them into a folder (normally pictures/):
//   build/tools/generate-pictures pictures
// The same files come out on every run, so the committed pictures can be checked against it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <turbojpeg.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/Painting.h"

namespace {

using namespace PictureTools;

// Baseline JFIF, three components, eight bits, full-resolution colour, quality 90.
QByteArray EncodeJpeg(const QImage& picture) {
    // QImage pads each RGB888 row to a multiple of four bytes: a 617-pixel row holds 1851 bytes
    // but takes 1852. The row length is therefore passed on as the pitch, because packed rows
    // would skew the picture.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    // A null pointer with size 0 makes the encoder allocate the output buffer itself, so it has to
    // go back through tjFree.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    if (!handle || tjCompress2(handle.get(), rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()), rgb.height(),
                               TJPF_RGB, &data, &size, TJSAMP_444, 90, TJFLAG_ACCURATEDCT) != 0)
        throw std::runtime_error(std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
    // QByteArray copies the bytes, so the encoder's buffer can be released before returning.
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tjFree(data);
    return bytes;
}

void Write(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    // A short write counts as a failure too, and Truncate leaves no tail of a longer old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    std::printf("%s\n", qPrintable(file.fileName()));
}

void WriteImage(const QDir& folder, const QString& name, const QImage& image, const char* format) {
    QImageWriter writer(folder.filePath(name), format);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + name.toStdString() + ": " + writer.errorString().toStdString());
    std::printf("%s\n", qPrintable(folder.filePath(name)));
}

}  // namespace

int main(int argc, char** argv) {
    // Created before the argument check, because Qt takes the options it recognises, such as
    // -platform, out of argc and argv.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate-pictures FOLDER\n");
        return 2;
    }
    // The first failure ends the run with code 1, and pictures written before it stay in the
    // folder. A wrong call returns 2 instead.
    try {
        QDir folder(QString::fromLocal8Bit(argv[1]));
        if (!folder.exists() && !QDir().mkpath(folder.path())) throw std::runtime_error("cannot create the folder");
        Write(folder, "chart-left-back.jpg", EncodeJpeg(PaintChart(Hand::Left, View::Back)));
        Write(folder, "chart-right-back.jpg", EncodeJpeg(PaintChart(Hand::Right, View::Back)));
        Write(folder, "chart-left-palm.jpg", EncodeJpeg(PaintChart(Hand::Left, View::Palm)));
        Write(folder, "chart-right-palm.jpg", EncodeJpeg(PaintChart(Hand::Right, View::Palm)));
        Write(folder, "needle.jpg", EncodeJpeg(PaintNeedlePicture()));
        const QImage icon = ToSixteenColours(PaintIcon(32));
        WriteImage(folder, "icon.png", icon, "png");
        // Both 32-pixel icons come from the same palette image, so their colours and hard edges
        // agree. The larger sizes below skip that step and keep their smooth, half-transparent
        // edges.
        WriteImage(folder, "icon.ico", icon.convertToFormat(QImage::Format_ARGB32), "ico");
        for (int size : {64, 128, 192, 256, 512}) WriteImage(folder, QString("icon-%1.png").arg(size), PaintIcon(size), "png");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generate-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
