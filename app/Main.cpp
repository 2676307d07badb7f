// The program's entry point: its own command line first, then the toolkit,
// which finds the application object and runs it.
#include <sys/prctl.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/DisplayPlatform.h"
#include "app/Vistrel.h"
#include "platform/files/DataFolder.h"
#include "platform/language/Catalogues.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/BusProbe.h"

CVistrelApp theApp;

int main(int argc, char** argv) {
    // Where the system gives transparent huge pages to every process, each
    // thread's stack and each heap arena that grows past 2 MiB would take a
    // whole huge page of memory it never uses: this program's threads are
    // many and small.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    // The user's language, from the first word said on the command line on.
    if (const std::string folder = platform::ProgramDataFolder(); !folder.empty()) {
        platform::LoadCatalogues("vistrel", folder + "/translations");
    }
    app::Options options;
    if (int status = app::ParseOptions(argc, argv, options); status >= 0) {
        return status;
    }
    if (!app::ApplyOptions(options)) {
        return 2;
    }
    if (!app::DisplayChosen(argc, argv)) {
        std::fputs(app::NoDisplaySentence().c_str(), stderr);
        return 1;
    }
    app::ChooseDisplayPlatform(argc, argv);
    // A bus that never answers would keep the window from coming.
    platform::SkipSilentAccessibilityBus(std::chrono::seconds(2));
    return platform::RunApplication(argc, argv);
}
