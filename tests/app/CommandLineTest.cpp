/*
 * Checks how command-line words and environment variables become program settings. The first test
 * parses argument lists into options, the second applies options to the drive mappings and the
 * splash flag, and the third asks whether a display has been chosen. Args supplies a writable argv
 * to the first and third. Drive mappings are state shared across the process, so the second test
 * clears them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/files/Paths.h"
#include "platform/toolkit/Application.h"
#include "tests/common/ScopedEnv.h"
#include "tests/common/TestApp.h"

namespace {

// argv as main() gets it, with room for the terminating null.
struct Args {
    // argv points into the strings of words_, so it is filled only after the move, and words_ must
    // not change afterwards. A copied Args would still point at the strings of the original.
    explicit Args(std::vector<std::string> words) : words_(std::move(words)) {
        for (std::string& w : words_) {
            argv.push_back(w.data());
        }
        argv.push_back(nullptr);
        // Leaves out the terminating null, as main() does: {"vistrel", "--camera"} gives argc 2
        // and three pointers.
        argc = int(words_.size());
    }
    std::vector<std::string> Left() const { return {argv.begin(), argv.begin() + argc}; }

    std::vector<std::string> words_;
    std::vector<char*> argv;
    int argc;
};

TEST(CommandLine, ParsesOptionsAndLeavesTheRestForTheToolkit) {
    const struct {
        std::vector<std::string> args;
        // -1 means carry on, 0 that help was printed, and 2 a usage error. The options are
        // compared for every status, so the "--nosplash --help" row also shows that words before
        // --help have already taken effect.
        int status;
        bool noSplash;
        std::string camera;
        std::vector<std::string> drives;
        std::vector<std::string> left;
    } cases[] = {
        {{"vistrel"}, -1, false, "", {}, {"vistrel"}},
        {{"vistrel", "/nosplash", "-platform", "xcb"},
         -1,
         true,
         "",
         {},
         {"vistrel", "-platform", "xcb"}},
        {{"vistrel", "--camera", "test", "--drive=D=/media"},
         -1,
         false,
         "test",
         {"D=/media"},
         {"vistrel"}},
        {{"vistrel", "--camera=/dev/video2", "--drive", "C=/a", "--drive", "E=/b"},
         -1,
         false,
         "/dev/video2",
         {"C=/a", "E=/b"},
         {"vistrel"}},
        {{"vistrel", "--camera"}, 2, false, "", {}, {}},
        {{"vistrel", "--drive", "C"}, 2, false, "", {}, {}},
        {{"vistrel", "--drive=C:/x"}, 2, false, "", {}, {}},
        {{"vistrel", "--frobnicate"}, 2, false, "", {}, {}},
        {{"vistrel", "--nosplash", "--help"}, 0, true, "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Args args(c.args);
        app::Options options;
        // Only the parse call runs under capture, so messages from failed expectations still reach
        // the real output.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = app::ParseOptions(args.argc, args.argv.data(), options);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(options.noSplash, c.noSplash);
        EXPECT_EQ(options.camera, c.camera);
        EXPECT_EQ(options.drives, c.drives);
        if (status < 0) {
            // Parsing removes the words it understood and lowers argc, and the null must move down
            // with it. In the "/nosplash" row four words become three, so argv[3] has to be null.
            EXPECT_EQ(args.Left(), c.left);
            EXPECT_EQ(args.argv[std::size_t(args.argc)], nullptr);
        }
        // Both sides are truth values, so this also fails when the error prefix appears without
        // status 2. rfind with position 0 tests for a prefix.
        EXPECT_EQ(status == 2, err.rfind("vistrel: ", 0) == 0) << err;
        EXPECT_EQ(status == 0, out.rfind("Usage: vistrel", 0) == 0) << out;
    }
}

TEST(CommandLine, HandsDrivesAndSplashToTheLayer) {
    // Serves the last check of the test, where drive C falls back to the home folder.
    ScopedEnv home("HOME", "/home/ana");
    platform::ClearDriveMappings();
    TestApp application;
    platform::CommandLineInfo info;
    {
        ScopedEnv driveC("VISTREL_DRIVE_C", "/srv/shots/");
        // With no options given, drive C comes from the environment, and its trailing slash is
        // dropped.
        ASSERT_TRUE(app::ApplyOptions({}));
        EXPECT_EQ(platform::DriveRoot('C'), "/srv/shots");
        application.ParseCommandLine(info);
        EXPECT_TRUE(info.m_bShowSplash);

        app::Options options;
        options.noSplash = true;
        options.drives = {"C=/mnt/c", "d=/media"};
        ASSERT_TRUE(app::ApplyOptions(options));
        EXPECT_EQ(platform::DriveRoot('C'), "/mnt/c") << "--drive wins over the environment";
        EXPECT_EQ(platform::DriveRoot('D'), "/media");
        // The same info object is parsed again, so noSplash has to turn off a flag that was true a
        // moment ago.
        application.ParseCommandLine(info);
        EXPECT_FALSE(info.m_bShowSplash);
    }
    // VISTREL_DRIVE_C went out of scope above; clearing the mappings as well leaves C with neither
    // source when the bad drive is tried.
    platform::ClearDriveMappings();
    app::Options bad;
    bad.drives = {"1=/x"};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app::ApplyOptions(bad));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vistrel: cannot map drive 1=/x\n");
    EXPECT_EQ(platform::DriveRoot('C'), "/home/ana");
}

TEST(CommandLine, ADisplayIsNamedByTheEnvironmentOrTheToolkitsPlatform) {
    const struct {
        const char* display;
        const char* wayland;
        const char* platform;
        std::vector<std::string> args;
        bool chosen;
    } cases[] = {
        {nullptr, nullptr, nullptr, {"vistrel"}, false},
        {"", "", "", {"vistrel"}, false},
        {":0", nullptr, nullptr, {"vistrel"}, true},
        {nullptr, "wayland-0", nullptr, {"vistrel"}, true},
        {nullptr, nullptr, "offscreen", {"vistrel"}, true},
        {nullptr, nullptr, nullptr, {"vistrel", "-platform", "offscreen"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // All three variables are controlled in each case, so the result does not depend on the
        // display of the machine running the test. The row of empty strings expects the same
        // answer as the row of nulls.
        ScopedEnv display("DISPLAY", c.display);
        ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        ScopedEnv platform("QT_QPA_PLATFORM", c.platform);
        Args args(c.args);
        EXPECT_EQ(app::DisplayChosen(args.argc, args.argv.data()), c.chosen);
    }
}

}  // namespace
