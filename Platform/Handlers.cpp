/*
 * Runs a handler and shows whatever it throws in an error box, rather than letting it unwind into
 * Qt's event loop.
 */
#include "Platform/Handlers.h"

#include <stdexcept>

#include <QCoreApplication>

#include "Platform/Dialogs.h"

namespace Platform {

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error(QCoreApplication::translate("Platform", "An unexpected error occurred").toStdString()));
    }
}

}  // namespace Platform
