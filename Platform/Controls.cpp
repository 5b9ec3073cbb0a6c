#include "Platform/Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>

#include "Platform/Desktop.h"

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
            // A window made in a language of another script writes it from the start.
            widget.setFont(ScriptFaces().isEmpty() ? font : WithScriptFaces(font));
        }
    };
    apply(window);
    for (QWidget* child : window.findChildren<QWidget*>()) apply(*child);
}

namespace {

// A button's style option at its designed size, and the room the style leaves its text there.
struct ButtonRoom {
    QStyleOptionButton option;
    QRect room;
};
ButtonRoom RoomOf(const QPushButton& button, QSize designed) {
    ButtonRoom at;
    at.option.initFrom(&button);
    at.option.rect.setSize(designed);
    at.option.text = button.text();
    at.room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &at.option, &button);
    return at;
}

}  // namespace

int WidthForText(const QPushButton& button, int designed) {
    const auto [option, room] = RoomOf(button, {designed, button.height()});
    const int text = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QRegularExpression("&(?!&)")));
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    if (text + icon <= room.width()) return designed;
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    return designed - room.width() + text + icon + 2 * margin;
}

int HeightForText(const QPushButton& button, int designed) {
    const QRect room = RoomOf(button, {button.width(), designed}).room;
    const int text = button.fontMetrics().height();
    if (text <= room.height()) return designed;
    return designed - room.height() + text;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// The text a button or a one-line static text shows; empty for anything else.
QString ShownText(const QWidget& control) {
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    if (auto* label = qobject_cast<const QLabel*>(&control); label && !label->wordWrap() && label->textFormat() != Qt::RichText)
        text = label->text();
    static const QRegularExpression accelerator("&(?!&)");
    return text.remove(accelerator).replace("&&", "&");
}

}  // namespace

int TextRoom(const QWidget& control) {
    if (qobject_cast<const QAbstractButton*>(&control)) return control.width() - 6;
    return control.contentsRect().width();
}

int TextWidth(const QWidget& control) { return control.fontMetrics().horizontalAdvance(ShownText(control)); }

void FitTexts(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (ShownText(*control).isEmpty()) continue;
        // The designed font, kept the first time a control is fitted.
        if (!control->property("designFont").isValid()) control->setProperty("designFont", control->font());
        QFont designed = control->property("designFont").value<QFont>();
        // With the script's faces of now, not those of when it was designed.
        if (designed.families().size() > 1 || !ScriptFaces().isEmpty()) designed = WithScriptFaces(designed);
        control->setFont(designed);
        if (designed.pixelSize() <= 0) continue;
        const int smallest = (designed.pixelSize() * 3 + 3) / 4;
        for (int pixels = designed.pixelSize() - 1; pixels >= smallest && TextWidth(*control) > TextRoom(*control); --pixels) {
            QFont smaller = designed;
            smaller.setPixelSize(pixels);
            control->setFont(smaller);
        }
    }
}

void SetCaption(QWidget& staticText, const QString& text) {
    auto* label = qobject_cast<QLabel*>(&staticText);
    if (!label) return;
    label->setText(text);
    if (label->property("autoSize").toBool()) label->adjustSize();
}

}  // namespace Platform
