// The program's own sound effects are heard wherever it is started from: the
// built program and the installed one, each started in a folder that holds no
// sound, play hi.wav at start, through a private sound server.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "PulseFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramSounds, HiIsHeardWhenStartedFromAFolderWithoutSounds) {
    TempFolder folder;
    const fs::path tmp = folder.Path();
    const fs::path prefix = tmp / "prefix";
    const std::string install = "cmake --install '" VTEST_BUILD_DIR "' --prefix '" +
                                prefix.string() + "' >'" + (tmp / "install.log").string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << "see " << (tmp / "install.log");

    const struct {
        const char* what;
        std::string program;
    } cases[] = {
        {"the program where it was built", VTEST_VISTREL},
        {"the installed program", (prefix / "bin" / "vistrel").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vtest::PulseServer server;
        ASSERT_TRUE(server.Start()) << server.Error();
        vtest::MonitorRecording recording(server);
        ASSERT_TRUE(recording.Start()) << recording.Error();

        // An empty folder to start in, as a home folder or a terminal's would be.
        const fs::path elsewhere = tmp / "elsewhere";
        fs::create_directories(elsewhere);
        ASSERT_TRUE(fs::is_empty(elsewhere));
        std::vector<std::string> environment = server.Environment();
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        environment.push_back("VISTREL_DRIVE_C=" + elsewhere.string());
        const std::string log = (tmp / "vistrel.log").string();
        vtest::ChildProcess program;
        ASSERT_TRUE(program.Start({"sh", "-c", "cd \"$0\" && exec \"$1\" --nosplash --camera test",
                                   elsewhere.string(), c.program},
                                  environment, log));

        // hi.wav is about a second long and starts as the main window opens.
        const double started = recording.Seconds();
        double peak = 0;
        while (recording.Seconds() < started + 8 && program.Running() && peak < 0.05) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            peak = vtest::PeakAmplitude(recording.Path(), started);
        }
        EXPECT_TRUE(program.Running()) << "the program ended early; see " << log;
        program.Terminate();
        recording.Stop();
        EXPECT_GT(peak, 0.05) << "nothing heard within 8 s of the start";
    }
}

}  // namespace
