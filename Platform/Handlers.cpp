/*
 * Turns whatever a handler throws into an error box, so the handler's exception does not reach the
 * toolkit's event loop.
 */
#include "Platform/Handlers.h"

#include <stdexcept>

#include "Platform/Dialogs.h"

namespace Platform {

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("An unexpected error occurred"));
    }
}

}  // namespace Platform
