/*
 * Tries one real xcb connection, and answers false without trying when DISPLAY is unset or empty.
 */
#include "Display.h"

#include <cstdlib>

#include "X11.h"

namespace platform {

bool XDisplayReachable() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        return false;
    }
    const x11::Connection connection = x11::Connect(nullptr);
    return xcb_connection_has_error(connection.get()) == 0;
}

}  // namespace platform
