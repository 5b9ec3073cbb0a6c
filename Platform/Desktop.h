#pragma once
// Facts of the desktop the windows are shown on: the faces behind the designed font names, the
// clock's time separator, the centre of the screen.

#include <QString>

#include <string_view>

class QWidget;

namespace Platform {

// The designs name "MS Sans Serif" and "MS Serif"; they are shown in installed faces of the same
// metrics so that every text fits its fixed control. Call once, before any window is created.
void MapDesignFonts();

// The separator between hours and minutes in the system's short time format, ':' by default.
QChar TimeSeparator();

// Places a window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace Platform

namespace Platform {

// Fonts in the window designs are given as character heights in pixels at 96 pixels per inch;
// this keeps them at those heights whatever the screen's own setting, so the texts fit.
void UseDesignFontHeights(QWidget& window);

// A text of the calculation (plain ASCII) as the controls hold it.
QString ToQString(std::string_view text);

// A static text that sizes itself to its text (the designs mark it "autoSize") does so.
void SetCaption(QWidget& staticText, const QString& text);

}  // namespace Platform
