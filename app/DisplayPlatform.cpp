/*
 * Chooses the toolkit's platform in two steps: ChooseDisplayPlatform gathers the facts, and
 * PlatformFor decides from them alone, without touching the environment. The result travels to the
 * toolkit through QT_QPA_PLATFORM.
 */
#include "app/DisplayPlatform.h"

#include <cstdlib>
#include <cstring>

#include "platform/toolkit/Display.h"

namespace app {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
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
    // X is tried only where the answer can change the outcome; otherwise xReachable stays false
    // and PlatformFor returns empty before reading it.
    if (!session.platformChosen && session.wayland) {
        session.xReachable = platform::XDisplayReachable();
    }
    const std::string platform = PlatformFor(session);
    if (!platform.empty()) {
        ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
}

}  // namespace app
