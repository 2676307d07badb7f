#pragma once

// Vistrel's command line: its options, its usage text, and handing what they
// say to the platform layer before the main window is made.

#include <string>
#include <vector>

namespace app {

struct Options {
    bool noSplash = false;
    std::string camera;               // --camera: "test" or a device node
    std::vector<std::string> drives;  // --drive, each "X=DIR", in order
};

// Takes Vistrel's options out of argv; what is left (Qt's own options and
// anything else) stays for the toolkit. Returns -1 to go on, else the exit
// status: 0 after --help or --version, 2 after a usage error, which is told on
// stderr.
int ParseOptions(int& argc, char** argv, Options& options);

// Hands the options to the layer: drive C: from VISTREL_DRIVE_C, then each
// --drive over it, the camera behind driver 0 and the splash choice. False,
// with a message on stderr, when a drive cannot be mapped.
bool ApplyOptions(const Options& options);

// Whether there is a display to show windows on: DISPLAY or WAYLAND_DISPLAY
// is set, or the toolkit's platform is chosen outright (QT_QPA_PLATFORM, or
// -platform among the arguments left for Qt).
bool DisplayChosen(int argc, char** argv);

// The one line said when DisplayChosen is false, in the user's language.
std::string NoDisplaySentence();

}  // namespace app
