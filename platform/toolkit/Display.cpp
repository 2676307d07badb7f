/*
 * Answers no at once for an unset or empty DISPLAY; otherwise the outcome of a trial xcb
 * connection decides.
 */
#include "Display.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

bool XDisplayReachable() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so the connection is released on both
    // outcomes.
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace platform
