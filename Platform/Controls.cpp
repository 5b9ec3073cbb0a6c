#include "Platform/Controls.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cmath>

namespace Platform {
namespace {

// Text fields and text boxes write on the palette's base; everything else on its window colour.
bool WritesOnBase(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractScrollArea*>(&control);
}

}  // namespace

void SetControlColour(QWidget& control, TColor colour) {
    const ColourPair pair = ResolveColour(colour, QGuiApplication::palette());
    QPalette palette = control.palette();
    const bool onBase = WritesOnBase(control);
    const QPalette::ColorRole background = onBase ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole text = onBase ? QPalette::Text : QPalette::WindowText;
    // Every colour group: the text stays readable when the window is not the active one. A
    // disabled text keeps the desktop's own dimmed colour.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, background, pair.background);
        palette.setColor(group, text, pair.text);
    }
    palette.setColor(QPalette::Disabled, background, pair.background);
    if (!onBase) control.setAutoFillBackground(true);
    control.setPalette(palette);
    control.setProperty("designColour", colour);
}

TColor ControlColour(const QWidget& control) { return control.property("designColour").value<TColor>(); }

void UseDesignFontHeights(QWidget& window) {
    auto apply = [](QWidget& widget) {
        QFont font = widget.font();
        if (font.pointSizeF() > 0) {
            font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
            widget.setFont(font);
        }
    };
    apply(window);
    for (QWidget* child : window.findChildren<QWidget*>()) apply(*child);
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetCaption(QWidget& staticText, const QString& text) {
    auto* label = qobject_cast<QLabel*>(&staticText);
    if (!label) return;
    label->setText(text);
    if (label->property("autoSize").toBool()) label->adjustSize();
}

}  // namespace Platform
