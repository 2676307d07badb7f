#include <gtest/gtest.h>

#include "platform/files/Paths.h"
#include "tests/common/ScopedEnv.h"

using namespace platform;

namespace {

class Paths : public testing::Test {
protected:
    void SetUp() override { ClearDriveMappings(); }
    void TearDown() override { ClearDriveMappings(); }
    ScopedEnv home_{"HOME", "/home/ana"};
};

TEST_F(Paths, MapsWindowsPathsOntoFolders) {
    ASSERT_TRUE(SetDriveMapping("D=/media/pics/"));
    ASSERT_TRUE(MapDrive('r', "/"));
    const struct {
        const char* in;
        const char* out;
        FileError::Kind error;
        char drive;
    } cases[] = {
        {"C:\\snap.bmp", "/home/ana/snap.bmp", FileError::Kind::None, 0},
        {"c:\\snap.bmp", "/home/ana/snap.bmp", FileError::Kind::None, 0},
        {"C:\\.bmp", "/home/ana/.bmp", FileError::Kind::None, 0},
        {"C:cat.bmp", "/home/ana/cat.bmp", FileError::Kind::None, 0},
        {"D:\\pics\\cat.bmp", "/media/pics/pics/cat.bmp", FileError::Kind::None, 0},
        {"R:\\x.bmp", "/x.bmp", FileError::Kind::None, 0},
        {"E:\\x.bmp", "", FileError::Kind::UnmappedDrive, 'E'},
        {"e:\\x.bmp", "", FileError::Kind::UnmappedDrive, 'E'},
        {"pics\\cat.bmp", "pics/cat.bmp", FileError::Kind::None, 0},
        {"pics/cat.bmp", "pics/cat.bmp", FileError::Kind::None, 0},
        {"/home/ana/x.bmp", "/home/ana/x.bmp", FileError::Kind::None, 0},
        {"\\tmp\\x.bmp", "/tmp/x.bmp", FileError::Kind::None, 0},
        {"1:\\x.bmp", "1:/x.bmp", FileError::Kind::None, 0},
        {"", "", FileError::Kind::InvalidName, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const NativePath mapped = MapPath(c.in);
        EXPECT_EQ(mapped.path, c.out);
        EXPECT_EQ(mapped.error.kind, c.error);
        EXPECT_EQ(mapped.error.drive, c.drive);
    }
}

TEST_F(Paths, DriveCIsHomeUntilMapped) {
    EXPECT_EQ(DriveRoot('C'), "/home/ana");
    ASSERT_TRUE(SetDriveMapping("C=/mnt/c/"));
    EXPECT_EQ(DriveRoot('c'), "/mnt/c");
    ClearDriveMappings();
    EXPECT_EQ(DriveRoot('C'), "/home/ana");
    EXPECT_EQ(DriveRoot('D'), std::nullopt);
}

TEST_F(Paths, RefusesMalformedDriveOptions) {
    for (const char* bad : {"", "D", "D=", "D/mnt", "1=/x", "DD=/x", "=/x"}) {
        EXPECT_FALSE(SetDriveMapping(bad)) << bad;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        EXPECT_EQ(DriveRoot(letter).has_value(), letter == 'C') << letter;
    }
}

TEST(FileError, SaysWhatFailedAndWhereInOneSentence) {
    FileError unmapped;
    unmapped.kind = FileError::Kind::UnmappedDrive;
    unmapped.drive = 'D';
    const struct {
        FileError error;
        const char* sentence;
    } cases[] = {
        {FileError::FromErrno(ENOENT), "Could not save /x/a.bmp: the folder does not exist."},
        {FileError::FromErrno(ENOTDIR), "Could not save /x/a.bmp: the folder does not exist."},
        {FileError::FromErrno(EACCES),
         "Could not save /x/a.bmp: you have no permission to write there."},
        {FileError::FromErrno(EROFS),
         "Could not save /x/a.bmp: you have no permission to write there."},
        {FileError::FromErrno(ENOSPC), "Could not save /x/a.bmp: the disk is full."},
        {FileError::FromErrno(ENAMETOOLONG),
         "Could not save /x/a.bmp: that is not a valid file name."},
        {unmapped, "Could not save /x/a.bmp: drive D: is not mapped to a folder."},
        {FileError::FromErrno(EIO), "Could not save /x/a.bmp: input/output error."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureSentence("save", "/x/a.bmp", Reason(c.error)), c.sentence);
    }
}

}  // namespace
