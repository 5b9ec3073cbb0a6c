#include "Colours.h"

namespace Platform {

QColor ToQColor(TColor colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        // The classic values of the system colours the windows use.
        switch (bits & 0xFFu) {
            case 15: return QColor(240, 240, 240);  // button face
            case 24: return QColor(255, 255, 225);  // tooltip background
            default: return QColor(Qt::black);
        }
    }
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
}

}  // namespace Platform

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>

namespace Platform {
namespace {

bool WritesOnBase(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractScrollArea*>(&control);
}

}  // namespace

void SetControlColour(QWidget& control, TColor colour) {
    QPalette palette = control.palette();
    const QColor value = ToQColor(colour);
    if (WritesOnBase(control)) {
        palette.setColor(QPalette::Base, value);
    } else {
        palette.setColor(QPalette::Window, value);
        control.setAutoFillBackground(true);
    }
    control.setPalette(palette);
    control.setProperty("designColour", colour);
}

TColor ControlColour(const QWidget& control) { return control.property("designColour").value<TColor>(); }

}  // namespace Platform
