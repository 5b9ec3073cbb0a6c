#include "Platform/Desktop.h"

#include <QFont>
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace Platform {

void MapDesignFonts() {
    // Liberation Sans and Serif keep the widths of the faces the layouts were designed with.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "Tinos", "DejaVu Serif"});
}

namespace {

QStringList& Faces() {
    static QStringList faces;
    return faces;
}

}  // namespace

const QStringList& ScriptFaces() { return Faces(); }

QFont WithScriptFaces(const QFont& font) {
    QFont with = font;
    with.setFamilies(QStringList{font.families().value(0, font.family())} + Faces());
    return with;
}

void AddScriptFaces(const QStringList& faces) {
    if (faces == Faces()) return;
    Faces() = faces;
    // The faces go into the fonts themselves, not behind the designed names: a font asked for
    // again by the same families would come from Qt's cache with the fallbacks of before.
    // The application's face first, for the windows laid out by code.
    static const QStringList applicationFaces = QGuiApplication::font().families();
    QFont font = QGuiApplication::font();
    font.setFamilies(applicationFaces + faces);
    QGuiApplication::setFont(font);
    // Then each control with a face of its own (the designs' "MS Sans Serif"); a window made later
    // takes them with its designed heights (UseDesignFontHeights).
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(WithScriptFaces(widget->font()));
}

QChar TimeSeparator() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    // Starts at 1 because the separator is recognised by the hour letter before it: in "HH:mm"
    // index 1 is itself a letter and is passed over, and index 2 gives ':'.
    for (qsizetype i = 1; i < format.size(); ++i) {
        const QChar previous = format[i - 1], c = format[i];
        if ((previous == u'h' || previous == u'H') && !c.isLetter()) return c;
    }
    return u':';
}

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

}  // namespace Platform
