// The program's entry point: its own command line first, then the toolkit,
// which finds the application object and runs it.
#include <malloc.h>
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
    // The allocator's defaults suit programs that allocate much on many
    // threads. Here two arenas serve the few threads that allocate at all;
    // blocks of a full frame or more are mapped apart and given back as soon
    // as they are freed (left to itself, the allocator raises that threshold
    // to the size of the first such block freed and keeps later ones in a
    // heap that seldom shrinks); and up to 1 MiB free at the heap's top stays,
    // so that the small picture made for each frame does not grow and shrink
    // the heap every time.
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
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
