/*
 * Checks how Windows-style paths become paths of this system, how they are shown in messages, and
 * how file errors are worded. The path tests share a fixture that fixes the home folder and clears
 * the drive mappings around each test, since mappings outlive the test that makes them. The tests
 * are driven mostly by tables, with the input added to the failure output.
 */
#include <gtest/gtest.h>

#include "platform/files/Paths.h"
#include "tests/common/ScopedEnv.h"

using namespace platform;

namespace {

class Paths : public testing::Test {
protected:
    // Cleared before as well as after, so a mapping made elsewhere in the program cannot give a
    // drive a folder these tests expect it not to have.
    void SetUp() override { ClearDriveMappings(); }
    void TearDown() override { ClearDriveMappings(); }
    // Set when the fixture is built, before SetUp, so that drive C and "~" lead to a known folder
    // whoever runs the tests.
    ScopedEnv home_{"HOME", "/home/ana"};
};

TEST_F(Paths, MapsWindowsPathsOntoFolders) {
    // The closing slash must not be doubled: D:\pics\cat.bmp becomes /media/pics/pics/cat.bmp.
    ASSERT_TRUE(SetDriveMapping("D=/media/pics/"));
    // Mapped in lower case but used as R: below, so letters match in either case. A root of "/"
    // must not yield "//x.bmp".
    ASSERT_TRUE(MapDrive('r', "/"));
    // A failed mapping has an empty path, and `drive` is set only for an unmapped one, in upper
    // case even when typed as e:. For C:\pics\..\..\..\y.bmp the first ".." leaves pics and the
    // other two stay at the root, giving /home/ana/y.bmp. A digit is no drive letter, so 1:\x.bmp
    // only has its separator turned, and "~" counts only as the whole first part of a path.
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
        {"~/Pictures/cat.bmp", "/home/ana/Pictures/cat.bmp", FileError::Kind::None, 0},
        {"~\\Pictures\\cat.bmp", "/home/ana/Pictures/cat.bmp", FileError::Kind::None, 0},
        {"~cat/x.bmp", "~cat/x.bmp", FileError::Kind::None, 0},
        {"pics/~/x.bmp", "pics/~/x.bmp", FileError::Kind::None, 0},
        {"", "", FileError::Kind::InvalidName, 0},
        // ".." stops at the drive's root, as "." and doubled separators vanish.
        {"C:\\..\\outside\\y.bmp", "/home/ana/outside/y.bmp", FileError::Kind::None, 0},
        {"C:..\\..\\y.bmp", "/home/ana/y.bmp", FileError::Kind::None, 0},
        {"C:\\pics\\..\\..\\..\\y.bmp", "/home/ana/y.bmp", FileError::Kind::None, 0},
        {"C:\\a\\.\\b\\\\..\\y.bmp", "/home/ana/a/y.bmp", FileError::Kind::None, 0},
        {"R:\\..\\etc\\y.bmp", "/etc/y.bmp", FileError::Kind::None, 0},
        {"C:\\pics\\..", "/home/ana/", FileError::Kind::None, 0},
        {"C:\\a..b\\...", "/home/ana/a..b/...", FileError::Kind::None, 0},
        // Paths without a drive are the system's own, ".." and all.
        {"..\\y.bmp", "../y.bmp", FileError::Kind::None, 0},
        {"/tmp/../y.bmp", "/tmp/../y.bmp", FileError::Kind::None, 0},
        // A name that hides a character is no name.
        {"C:\\pic\nx.bmp", "", FileError::Kind::ControlCharacter, 0},
        {"pic\rx.bmp", "", FileError::Kind::ControlCharacter, 0},
        {"/tmp/pic\tx.bmp", "", FileError::Kind::ControlCharacter, 0},
        {"pic\x7f.bmp", "", FileError::Kind::ControlCharacter, 0},
        {"pic\xc2\x85.bmp", "", FileError::Kind::ControlCharacter, 0},
        {"C:\\caf\xc3\xa9 \xc2\xa0.bmp", "/home/ana/caf\xc3\xa9 \xc2\xa0.bmp",
         FileError::Kind::None, 0},
    };
    // The control character check goes by characters, not bytes: \xc2\x85 is the control character
    // U+0085 and is refused, while \xc2\xa0, a no-break space, passes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const NativePath mapped = MapPath(c.in);
        EXPECT_EQ(mapped.path, c.out);
        EXPECT_EQ(mapped.error.kind, c.error);
        EXPECT_EQ(mapped.error.drive, c.drive);
    }
}

TEST_F(Paths, MessagesShowControlCharactersAsReplacementCharacters) {
    // The same kind of name MapPath refuses still gets a mapped, readable form here, so a message
    // can name the file it is about.
    EXPECT_EQ(DisplayPath("C:\\pic\nx\t.bmp"), "/home/ana/pic\uFFFDx\uFFFD.bmp");
    // The two bytes \xc2\x85 are one character and give one replacement. The literal is split
    // because "b" would otherwise be read as a further hex digit.
    EXPECT_EQ(DisplayPath("a\x7f\xc2\x85"
                          "b"),
              "a\uFFFD\uFFFDb");
    EXPECT_EQ(DisplayPath("Q:\\x\n"), "Q:\\x\uFFFD") << "unmapped: as typed";
}

TEST_F(Paths, DriveCIsHomeUntilMapped) {
    EXPECT_EQ(DriveRoot('C'), "/home/ana");
    ASSERT_TRUE(SetDriveMapping("C=/mnt/c/"));
    EXPECT_EQ(DriveRoot('c'), "/mnt/c");
    EXPECT_EQ(MapPath("~/x.bmp").path, "/home/ana/x.bmp");  // "~" stays the home folder
    // Clearing does not leave C without a folder but returns it to the home folder; D has no such
    // default.
    ClearDriveMappings();
    EXPECT_EQ(DriveRoot('C'), "/home/ana");
    EXPECT_EQ(DriveRoot('D'), std::nullopt);
}

TEST_F(Paths, RefusesMalformedDriveOptions) {
    // Covers a missing letter, "=" or folder, a digit for a letter, and two letters.
    for (const char* bad : {"", "D", "D=", "D/mnt", "1=/x", "DD=/x", "=/x"}) {
        EXPECT_FALSE(SetDriveMapping(bad)) << bad;
    }
    // A refused option must leave no trace: C keeps its default and the other 25 letters stay
    // unmapped.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        EXPECT_EQ(DriveRoot(letter).has_value(), letter == 'C') << letter;
    }
}

TEST(FileError, SaysWhatFailedAndWhereInOneSentence) {
    // Built by hand because no errno stands for an unmapped drive.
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
    // Some codes share a sentence, such as EACCES and EROFS; EIO stands for errors without wording
    // of their own, which show the system's text begun in lower case.
    for (const auto& c : cases) {
        EXPECT_EQ(FailureSentence("save", "/x/a.bmp", Reason(c.error)), c.sentence);
    }
}

}  // namespace
