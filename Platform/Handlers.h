#pragma once
// The one guard every event handler runs in, and the connection of a control's signal to a
// window's handler through it.

#include <QObject>

#include <functional>

namespace Platform {

// Runs an event handler. An exception stops the handler where it was raised and is shown in the
// standard error box; the event loop carries on, as it does for every event.
void RunHandler(const std::function<void()>& handler);

// Calls `handler` on `window` each time `sender` emits `signal`, inside the guard. The handler
// takes the signal's leading arguments it names (a click's none, a mouse press's button, x, y).
template <typename Sender, typename Signal, typename Window, typename... Arguments>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Window* window,
                                       void (Window::*handler)(Arguments...)) {
    return QObject::connect(sender, signal, window, [window, handler](Arguments... arguments) {
        RunHandler([&] { (window->*handler)(arguments...); });
    });
}

}  // namespace Platform
