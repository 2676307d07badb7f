/*
 * Checks which folder a program's data is looked for in: first for made-up install layouts inside
 * a temporary folder, then for the running test program itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files/DataFolder.h"
#include "tests/common/TempFolder.h"

using namespace platform;

TEST(DataFolder, SharedFolderOfAnInstalledProgramElseItsOwnFolder) {
    TempFolder tmp;
    // Only folders are made, no executables, so the answer has to come from the executable's path
    // and the folders around it.
    for (const char* folder : {"usr/bin", "usr/share/vistrel", "local/bin", "build",
                               "share/vistrel", "opt/bin", "opt/share/other"}) {
        std::filesystem::create_directories(tmp / folder);
    }
    const struct {
        const char* executable;
        const char* data;
    } cases[] = {
        {"usr/bin/vistrel", "usr/share/vistrel"},  // installed
        {"local/bin/vistrel", "local/bin"},        // installed without its files
        {"build/vistrel", "build"},                // run where it was built, beside share/vistrel
        {"opt/bin/vistrel", "opt/bin"},            // share/ holds another program's files only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(DataFolderOf(tmp / c.executable), tmp / c.data);
    }
}

TEST(DataFolder, OfThisProgramIsTheFolderItRunsFrom) {
    // readlink adds no terminating zero; the zeroed buffer and the byte held back from it end the
    // string.
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    EXPECT_EQ(ProgramDataFolder(), std::filesystem::path(self).parent_path().string());
}
