// The program's entry point: its own command line first, then the toolkit,
// which finds the application object and runs it.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DisplayPlatform.h"
#include "app/Vistrel.h"
#include "platform/files/DataFolder.h"
#include "platform/language/Catalogues.h"
#include "platform/toolkit/Application.h"

CVistrelApp theApp;

int main(int argc, char** argv) {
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
    return platform::RunApplication(argc, argv);
}
