#pragma once
// What the windows do to their controls beyond the toolkit: design colours with readable text,
// fonts at their designed heights, captions that size themselves, the calculation's texts.

#include <QString>

#include <string_view>

#include "Platform/Colours.h"

class QPushButton;
class QWidget;

namespace Platform {

// The colour of a control and of its text: the writing area of a text field or text box, the
// background of anything else (a window, a panel, a static text), resolved against the
// application's palette. Buttons keep the desktop's own button colours.
void SetControlColour(QWidget& control, TColor colour);
TColor ControlColour(const QWidget& control);

// Fonts in the window designs are given as character heights in pixels at 96 pixels per inch;
// this keeps them at those heights whatever the screen's own setting, so the texts fit.
void UseDesignFontHeights(QWidget& window);

// A window of fixed design in a language of longer words: each button's and one-line static
// text's font made smaller, in steps, where its text would be cut, down to three quarters of its
// designed height at the least; where the text fits, the designed font, as in English.
void FitTexts(QWidget& window);
// The room a control has for its text: a button's frame and padding taken off.
int TextRoom(const QWidget& control);
// The width a control's text takes in its font, accelerator marks left out.
int TextWidth(const QWidget& control);

// A static text that sizes itself to its text (the designs mark it "autoSize") does so.
void SetCaption(QWidget& staticText, const QString& text);

// The width a designed button takes for its text: `designed` where the text fits it, else as wide
// as its text (a language longer than English) needs, clear of the frame by the style's margin.
int WidthForText(const QPushButton& button, int designed);
// The height it takes: `designed` where a line of its face fits, else as tall as the line is (the
// faces of Chinese script set their lines taller than Latin ones at the same size), by as much.
int HeightForText(const QPushButton& button, int designed);

// A text of the wording (UTF-8: ASCII in English, a catalogue's letters in another language) as
// the controls hold it.
QString ToQString(std::string_view text);

}  // namespace Platform
