#include "app/DisplayPlatform.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace app {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool XServerReachable() {
    if (!Set("DISPLAY")) {
        return false;
    }
    // A connection made and closed again: what the X platform would do first.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace

std::string PlatformFor(const Session& session) {
    if (session.platformChosen || !session.wayland) {
        return {};
    }
    return session.xReachable ? "xcb" : "wayland";
}

void ChooseDisplayPlatform(int argc, char** argv) {
    Session session;
    session.platformChosen = Set("QT_QPA_PLATFORM");
    for (int i = 1; i < argc && !session.platformChosen; ++i) {
        session.platformChosen = std::strcmp(argv[i], "-platform") == 0;
    }
    session.wayland = Set("WAYLAND_DISPLAY");
    if (!session.platformChosen && session.wayland) {
        session.xReachable = XServerReachable();
    }
    const std::string platform = PlatformFor(session);
    if (!platform.empty()) {
        ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
}

}  // namespace app
