// How the whole program ends when it is not EXIT that ends it: asked to by a
// signal in the middle of a recording, or killed outright. Each case runs the
// program in a process of its own: this binary again, as the program (its own
// application object, command line and windows, on the offscreen platform),
// which starts a recording by the commands its buttons send when
// VTEST_RECORD names a length in seconds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/Vistrel.h"
#include "mainwnd/VistrelDlg.h"
#include "platform/files/SafeFile.h"
#include "platform/toolkit/Application.h"
#include "recording/TimeDlg.h"
#include "res/resource.h"
#include "tests/common/OwnDataHome.h"
#include "tests/recording/Movie.h"
#include "tests/sound/PulseFixture.h"

// The program's application object, as its entry point has it.
CVistrelApp theApp;

namespace {

// What the tests replace goes to a trash of their own.
const bool kOwnDataHome = UseOwnDataHome();

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// ---- the program's side ------------------------------------------------------

// Once the main window runs: VIDEO with the length asked for, then Record,
// which holds the thread for the whole recording.
void RecordWhenTheWindowRuns(int seconds) {
    auto* app = platform::Application::Instance();
    auto* dlg = app ? dynamic_cast<CVistrelDlg*>(app->m_pMainWnd) : nullptr;
    if (!dlg || !platform::IsWindow(dlg->GetSafeHwnd())) {
        QTimer::singleShot(20, [seconds] { RecordWhenTheWindowRuns(seconds); });
        return;
    }
    dlg->m_pTimeDlg->m_nSeconds = seconds;
    dlg->SendMessage(platform::WM_COMMAND, IDC_VIDEO);
    dlg->m_pTimeDlg->SendMessage(platform::WM_COMMAND, platform::IDOK);
}

void StartTheRecordingAskedFor() {
    if (const int seconds = qEnvironmentVariableIntValue("VTEST_RECORD"); seconds > 0) {
        QTimer::singleShot(0, [seconds] { RecordWhenTheWindowRuns(seconds); });
    }
}
Q_COREAPP_STARTUP_FUNCTION(StartTheRecordingAskedFor)

// As the program's own entry point does, with the display chosen already.
int RunAsProgram(int argc, char** argv) {
    app::Options options;
    if (int status = app::ParseOptions(argc, argv, options); status >= 0) {
        return status;
    }
    if (!app::ApplyOptions(options)) {
        return 2;
    }
    return platform::RunApplication(argc, argv);
}

// ---- the test's side ---------------------------------------------------------

std::string g_self;

class Program {
public:
    // Starts the program on the test pattern with drive C: in `drive`; it
    // records for `recordSeconds` when that is above 0.
    Program(const fs::path& drive, int recordSeconds) {
        started_ = child_.Start(
            {g_self, "--as-vistrel", "--nosplash", "--camera", "test", "--drive",
             "C=" + drive.string()},
            {"VTEST_RECORD=" + std::to_string(recordSeconds), "QT_QPA_PLATFORM=offscreen",
             // No sound server: nothing of the test is heard.
             "PULSE_SERVER=unix:" + (drive / "no-sound-server").string()},
            (drive.parent_path() / "program.log").string());
    }
    bool Started() const { return started_; }
    void Signal(int signal) { child_.Signal(signal); }
    // The wait status, or -1 when the program does not end within `timeout`.
    int Wait(std::chrono::milliseconds timeout) { return child_.Wait(timeout); }

private:
    vtest::ChildProcess child_;
    bool started_ = false;
};

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The recording's unfinished file once it holds more than `bytes`; empty when
// none does within 20 s.
fs::path RecordingUnderWay(const fs::path& folder, std::uintmax_t bytes = 100 * 1024) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            std::error_code error;
            if (name.starts_with(".MyVideo.avi.unfinished-") &&
                fs::file_size(entry.path(), error) > bytes) {
                return entry.path();
            }
        }
        std::this_thread::sleep_for(20ms);
    }
    return {};
}

void Age(const fs::path& path, int seconds) {
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

struct Folders {
    TempFolder dir;
    fs::path drive = fs::path(dir.Path()) / "c";
    Folders() { fs::create_directories(drive); }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(drive / name, std::ios::binary) << content;
    }
};

TEST(EndRequests, ARecordingEndsAsEscEndsItTheMovieIsKeptAndTheStatusSaysWhy) {
    const struct {
        int signal;
        int status;
    } rows[] = {{SIGTERM, 0}, {SIGINT, 130}, {SIGHUP, 129}};
    for (const auto& row : rows) {
        SCOPED_TRACE(strsignal(row.signal));
        Folders folders;
        folders.Write("MyVideo.avi", "the old movie");
        Program program(folders.drive, 20);
        ASSERT_TRUE(program.Started());
        ASSERT_FALSE(RecordingUnderWay(folders.drive).empty()) << "no recording started";
        program.Signal(row.signal);
        const int status = program.Wait(30s);
        ASSERT_NE(status, -1) << "the program does not end";
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, row.status);
        EXPECT_EQ(Names(folders.drive), std::vector<std::string>{"MyVideo.avi"});
        const auto movie =
            testing_recording::Probe(QString::fromStdString((folders.drive / "MyVideo.avi")));
        ASSERT_TRUE(movie) << "not a movie ffprobe can read";
        ASSERT_TRUE(movie->video);
        EXPECT_GT(movie->video->frames, 1);
        EXPECT_LT(movie->duration, 15.0) << "the recording did not end early";
    }
}

TEST(EndRequests, WhatAKilledRunLeftGoesAtTheNextStartButNotWhatARunningOneHolds) {
    Folders folders;
    folders.Write("MyVideo.avi", "the old movie");
    // A file another program is writing (this one, meanwhile).
    platform::SafeFile held = platform::SafeFile::Create((folders.drive / "pic.bmp").string());
    ASSERT_TRUE(held.Write("half a pic", 10));
    fs::path left;
    {
        Program killed(folders.drive, 20);
        ASSERT_TRUE(killed.Started());
        left = RecordingUnderWay(folders.drive);
        ASSERT_FALSE(left.empty()) << "no recording started";
        killed.Signal(SIGKILL);
        ASSERT_NE(killed.Wait(10s), -1);
    }
    ASSERT_TRUE(fs::exists(left)) << "nothing was left to clear away";
    // Files only named like ours.
    const std::vector<std::string> others = {".MyVideo.avi.tmp", "MyVideo.avi~"};
    for (const std::string& name : others) {
        folders.Write(name, "someone's");
    }
    for (const std::string& name : Names(folders.drive)) {
        Age(folders.drive / name, 120);
    }
    const std::vector<std::string> before = Names(folders.drive);

    Program next(folders.drive, 0);
    ASSERT_TRUE(next.Started());
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (fs::exists(left) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    next.Signal(SIGTERM);
    const int status = next.Wait(30s);
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::vector<std::string> expected = before;
    expected.erase(std::find(expected.begin(), expected.end(), left.filename().string()));
    EXPECT_EQ(Names(folders.drive), expected);
    std::ifstream old(folders.drive / "MyVideo.avi");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old movie");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--as-vistrel") == 0) {
        argv[1] = argv[0];
        return RunAsProgram(argc - 1, argv + 1);
    }
    g_self = fs::canonical("/proc/self/exe").string();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
