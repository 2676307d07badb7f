// The file the choices are kept in: one far larger than choices take is not
// read (whatever it holds, defaults apply) and is replaced by the first
// choice made; the choices written reach the file while the program runs.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "platform/videocap/cameras/Choices.h"
#include "tests/common/TempFolder.h"

using platform::videocap::Choices;

namespace {

// A file that names a camera, padded to `size` bytes with a section of its own.
std::string FileOfSize(std::size_t size) {
    std::string text = "[General]\ncamera=v4l2:usb-1|Kept camera\n[padding]\nfill=";
    text += std::string(size - text.size() - 1, 'x');
    return text + "\n";
}

TEST(ChoicesFile, OneTooLargeIsNotReadAndTheFirstChoiceReplacesIt) {
    TempFolder folder;
    const std::string file = folder / "vistrel.ini";
    const struct {
        std::size_t size;
        bool read;
    } rows[] = {
        {std::size_t(Choices::kLargestFile), true},
        {std::size_t(Choices::kLargestFile) + 1, false},
        {50 * 1024 * 1024, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        WriteFile(file, FileOfSize(row.size));
        {
            const Choices choices(file);
            EXPECT_EQ(choices.Camera(), row.read ? "v4l2:usb-1|Kept camera" : "");
            EXPECT_EQ(std::filesystem::file_size(file), row.size) << "changed without a choice";
        }
        if (!row.read) {
            {
                Choices choices(file);
                choices.SetCamera("v4l2:usb-2|Chosen camera");
                EXPECT_EQ(choices.Camera(), "v4l2:usb-2|Chosen camera");
            }
            EXPECT_LT(std::filesystem::file_size(file), 1024u);
            EXPECT_EQ(Choices(file).Camera(), "v4l2:usb-2|Chosen camera");
        }
    }
}

TEST(ChoicesFile, ChoicesReachTheFileWhileTheyLive) {
    TempFolder folder;
    const std::string file = folder / "vistrel.ini";
    Choices choices(file);
    const platform::videocap::VideoMode mode{
        platform::videocap::Fourcc('Y', 'U', 'Y', 'V'), 640, 360, {30, 1}};
    choices.SetCamera("v4l2:usb-1|Camera");
    choices.SetMode("v4l2:usb-1|Camera", mode);
    for (int value = 0; value <= 100; ++value) {
        choices.SetControl("v4l2:usb-1|Camera", 0x980900, value);
    }
    // Written on a thread of their own: the file has them soon, not at once.
    // (Another Choices of this process would see them before they are written.)
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string text = ReadFile(file);
            return text.find("mode=YUYV 640x360 30/1") != std::string::npos &&
                   text.find("980900=100\n") != std::string::npos;
        },
        30000))
        << ReadFile(file);
    EXPECT_NE(ReadFile(file).find("camera=v4l2:usb-1|Camera"), std::string::npos);
}

}  // namespace
