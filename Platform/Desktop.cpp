/*
 * Three independent helpers that rest on the toolkit's font table, the system locale and the
 * screen geometry, and keep no state of their own.
 */
#include "Platform/Desktop.h"

#include <QFont>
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
