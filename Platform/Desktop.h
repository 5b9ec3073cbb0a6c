#pragma once
// Facts of the desktop the windows are shown on: the faces behind the designed font names, the
// clock's time separator, the centre of the screen.

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace Platform {

// The designs name "MS Sans Serif" and "MS Serif"; they are shown in installed faces of the same
// metrics so that every text fits its fixed control. Call once, before any window is created.
void MapDesignFonts();

// Faces to fall back on, after the designed ones, for the letters those lack: a script's own
// faces (Chinese in its Simplified or Traditional glyph forms), in the application's font and in
// every control's own. Replaces those given before; none for a language the designed faces write.
void AddScriptFaces(const QStringList& faces);
const QStringList& ScriptFaces();
// `font` with its first face, then the script's faces.
QFont WithScriptFaces(const QFont& font);

// The separator between hours and minutes in the system's short time format, ':' by default.
QChar TimeSeparator();

// Places a window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace Platform
