#pragma once
// What the windows do to their controls beyond the toolkit: design colours with readable text,
// fonts at their designed heights, captions that size themselves, the calculation's texts.

#include <QString>

#include <string_view>

#include "Platform/Colours.h"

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

// A static text that sizes itself to its text (the designs mark it "autoSize") does so.
void SetCaption(QWidget& staticText, const QString& text);

// A text of the wording (UTF-8: ASCII in English, a catalogue's letters in another language) as
// the controls hold it.
QString ToQString(std::string_view text);

}  // namespace Platform
