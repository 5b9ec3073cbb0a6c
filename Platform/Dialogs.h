#pragma once
// The boxes and sounds the windows use.

#include <QString>

#include <exception>

namespace Platform {

// The application's title: the program file's name without folder and extension, its first
// letter as it is and the rest in lower case.
QString ApplicationTitle();

// The standard error box: the message (with a full stop added when its last character sorts
// after '.'), an error icon, OK, owned by the application.
QString ExceptionBoxText(const QString& message);
void ShowException(const std::exception& error);

// An information box with an OK button and no owner window.
void ShowInformation(const QString& text, const QString& title);

// A question before a step that cannot be undone: `act` names the step on the OK button, Cancel
// is the default, so that Enter alone never takes it. True when the step is confirmed.
bool Confirm(const QString& text, const QString& title, const QString& act);

// The system's default sound. `type` is kept for the callers' record; every type plays the
// default sound here.
void MessageBeep(unsigned type);
// How many beeps have sounded since start: the windows' tests listen with it.
int BeepCount();

}  // namespace Platform
