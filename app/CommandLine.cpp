/*
 * Turns the program's arguments and a few environment variables into settings for the platform
 * layer, and words the messages for the terminal. ParseOptions fills an Options and shrinks argv
 * to what the toolkit should see; ApplyOptions then passes that Options on, and DisplayChosen
 * searches the shrunken argv. main calls them in that order and ends early with an exit status
 * when one of them says so. Nothing is kept here between calls: state travels in the Options and
 * in argv.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files/Paths.h"
#include "platform/language/Translate.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/Cameras.h"

namespace app {

using platform::Fill;
using platform::Tr;

namespace {

void PrintUsage(std::FILE* out) {
    //: The options' names (--nosplash, SOURCE, 'test', X=DIR, ...) stay as they are; the
    //: descriptions keep to the column, a line at most 80 characters wide.
    const std::string usage =
        Tr("CommandLine",
           "Usage: vistrel [options]\n"
           "\n"
           "Options:\n"
           "  --nosplash          start without the splash picture\n"
           "  --camera SOURCE     the camera behind the first driver: 'test' for the built-in\n"
           "                      test pattern (with a test tone as microphone), a device\n"
           "                      such as /dev/video2, or the name of a camera PipeWire offers\n"
           "  --drive X=DIR       map drive letter X to the folder DIR (drive C: is your home\n"
           "                      folder unless this or VISTREL_DRIVE_C names another)\n"
           "  --help, -h          show this help and exit\n"
           "  --version           show the version and exit\n");
    // fputs takes the text as it is, so a percent sign in a translation is not read as a format.
    std::fputs(usage.c_str(), out);
}

void PrintVersion() {
    const platform::ResourceTable* res = platform::GetResources();
    // Without a resource table both strings stay empty. In the program CVistrelApp's constructor
    // sets the table before main runs, as theApp is a global.
    std::string product = res ? std::string(res->version.productName) : "";
    std::string version = res ? std::string(res->version.productVersion) : "";
    std::replace(version.begin(), version.end(), ',', '.');
    version.erase(std::remove(version.begin(), version.end(), ' '), version.end());
    std::printf("%s %s\n", product.c_str(), version.c_str());
}

// One line on stderr.
void Say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// A variable set to the empty string counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

int ParseOptions(int& argc, char** argv, Options& options) {
    // Slot 0, the program's name, stays in place.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Accepts both NAME=VALUE and NAME VALUE. The result points into argv's own strings, not
        // into arg, so it outlives this round of the loop.
        auto value = [&](const char* name) -> const char* {
            std::string prefix = std::string(name) + "=";
            if (arg.rfind(prefix, 0) == 0) {
                return argv[i] + prefix.size();
            }
            if (arg == name && i + 1 < argc) {
                // i is captured by reference: stepping it here makes the loop pass over the value,
                // which therefore isn't kept for the toolkit.
                return argv[++i];
            }
            return nullptr;
        };
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        }
        if (arg == "--version") {
            PrintVersion();
            return 0;
        }
        if (arg == "--nosplash" || arg == "/nosplash" || arg == "-nosplash") {
            options.noSplash = true;
        } else if (arg.rfind("--camera", 0) == 0) {
            const char* v = value("--camera");
            if (!v) {
                Say(Tr("CommandLine", "vistrel: --camera needs a source ('test' or a device)"));
                return 2;
            }
            options.camera = v;
        } else if (arg.rfind("--drive", 0) == 0) {
            const char* v = value("--drive");
            // The length is tested before v[1] is read; the shortest mapping that passes has three
            // characters, such as D=/.
            if (!v || std::strlen(v) < 3 || v[1] != '=') {
                Say(Tr("CommandLine", "vistrel: --drive needs a mapping such as C=/home/ana"));
                return 2;
            }
            options.drives.emplace_back(v);
        } else if (arg.rfind("--", 0) == 0) {
            //: %1 is the option as it was given.
            Say(Fill(Tr("CommandLine", "vistrel: unknown option %1"), {arg}) + "\n");
            // Say ends the line itself, so the newline added to its text leaves a blank line above
            // the usage.
            PrintUsage(stderr);
            return 2;
        } else {
            // kept never exceeds i, so this overwrites only arguments already looked at. From
            // "vistrel --nosplash -platform xcb", argv becomes "vistrel -platform xcb" and argc 3.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Keeps argv ended by a null pointer, as main receives it.
    argv[argc] = nullptr;
    return -1;
}

bool ApplyOptions(const Options& options) {
    if (const char* driveC = std::getenv("VISTREL_DRIVE_C"); driveC && *driveC) {
        platform::MapDrive('C', driveC);
    }
    for (const std::string& drive : options.drives) {
        if (!platform::SetDriveMapping(drive)) {
            //: %1 is the mapping as it was given, such as D=/media/ana.
            Say(Fill(Tr("CommandLine", "vistrel: cannot map drive %1"), {drive}));
            // Leaves before the camera and splash choices are handed over; main then exits with
            // status 2.
            return false;
        }
    }
    platform::videocap::SetFirstDriverSource(options.camera);
    platform::CommandLineInfo info;
    info.m_bShowSplash = !options.noSplash;
    platform::SetCommandLineInfo(info);
    return true;
}

// Carries its own newline because main writes it with fputs, which adds none.
std::string NoDisplaySentence() {
    //: DISPLAY and WAYLAND_DISPLAY are the names of environment variables.
    return Tr("CommandLine",
              "vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); "
              "Vistrel needs a desktop session") +
           "\n";
}

bool DisplayChosen(int argc, char** argv) {
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace app
