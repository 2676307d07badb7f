// The program's entry point: its own command line first, then the toolkit,
// which finds the application object and runs it.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DisplayPlatform.h"
#include "app/Vistrel.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/BusProbe.h"

CVistrelApp theApp;

int main(int argc, char** argv) {
    app::Options options;
    if (int status = app::ParseOptions(argc, argv, options); status >= 0) {
        return status;
    }
    if (!app::ApplyOptions(options)) {
        return 2;
    }
    if (!app::DisplayChosen(argc, argv)) {
        std::fputs(app::kNoDisplay, stderr);
        return 1;
    }
    app::ChooseDisplayPlatform(argc, argv);
    // A bus that never answers would keep the window from coming.
    platform::SkipSilentAccessibilityBus(std::chrono::seconds(2));
    return platform::RunApplication(argc, argv);
}
