#pragma once
// The boxes and sounds the windows use, and the one guard every event handler runs in.

#include <QString>

#include <exception>
#include <functional>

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

// The system's default sound. `type` is kept for the callers' record; every type plays the
// default sound here.
void MessageBeep(unsigned type);
// How many beeps have sounded since start: the windows' tests listen with it.
int BeepCount();

// Runs an event handler. An exception stops the handler where it was raised and is shown in the
// standard error box; the event loop carries on, as it does for every event.
void RunHandler(const std::function<void()>& handler);

}  // namespace Platform
