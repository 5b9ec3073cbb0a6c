#include "Platform/Desktop.h"

#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace Platform {

namespace {

// Liberation Sans and Serif keep the widths of the faces the layouts were designed with.
const QStringList DesignSans = {"Liberation Sans", "Arimo", "DejaVu Sans"};
const QStringList DesignSerif = {"Liberation Serif", "Tinos", "DejaVu Serif"};

void Substitute(const QString& family, const QStringList& faces) {
    QFont::removeSubstitutions(family);
    if (!faces.isEmpty()) QFont::insertSubstitutions(family, faces);
}

}  // namespace

// The script's faces given last: mapping the designed faces again keeps them.
QStringList& ScriptFaces() {
    static QStringList faces;
    return faces;
}

void MapDesignFonts() { AddScriptFaces(ScriptFaces()); }

void AddScriptFaces(const QStringList& faces) {
    ScriptFaces() = faces;
    // A family's substitutes are its fallbacks too: a letter the face lacks is drawn from them.
    Substitute("MS Sans Serif", DesignSans + faces);
    Substitute("MS Serif", DesignSerif + faces);
    Substitute("Liberation Sans", faces);
    // The windows laid out by code take the application's face: the script's faces after it.
    // Untouched until a script needs faces: the designed languages keep the system's font as it is.
    static const QStringList applicationFaces = QGuiApplication::font().families();
    static bool changed = false;
    if (faces.isEmpty() && !changed) return;
    changed = true;
    QFont font = QGuiApplication::font();
    font.setFamilies(applicationFaces + faces);
    QGuiApplication::setFont(font);
}

QChar TimeSeparator() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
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
