#pragma once

// Which of the desktop's display servers the program's windows go to. The
// program places its windows itself (the main window at the top left, the
// splash centred, the dialogs over their owner) and opens its window menu
// from the window's background, which X servers allow and Wayland leaves to
// the compositor. So on a Wayland session it runs on the session's X server
// (XWayland) when it can reach one, and on Wayland itself otherwise. A choice
// made outright (QT_QPA_PLATFORM, or -platform) is left as it is.

#include <string>

namespace app {

// What the session offers, as far as the choice needs it.
struct Session {
    bool platformChosen = false;  // QT_QPA_PLATFORM is set, or -platform given
    bool wayland = false;         // WAYLAND_DISPLAY is set
    bool xReachable = false;      // the X display in DISPLAY takes a connection
};

// The toolkit platform to ask for: "xcb", "wayland", or empty to leave the
// toolkit's own choice.
std::string PlatformFor(const Session& session);

// Looks at the session and, where PlatformFor says so, sets QT_QPA_PLATFORM
// for the toolkit. Call before the toolkit starts.
void ChooseDisplayPlatform(int argc, char** argv);

}  // namespace app
