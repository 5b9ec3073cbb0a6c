#pragma once
// Facts of the desktop the windows are shown on: the faces behind the designed font names, the
// clock's time separator, the centre of the screen.

#include <QString>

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
