#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "tests/common/TempFolder.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

TEST(SafeFile, ReplacesTheTargetOnlyWhenCommitted) {
    TempFolder folder;
    const std::string target = folder / "snap.bmp";
    WriteFile(target, std::string(5000, 'o'));
    const mode_t oldMask = ::umask(027);

    SafeFile file = SafeFile::Create(target);
    ::umask(oldMask);
    ASSERT_TRUE(file.IsOpen()) << Reason(file.Error());
    EXPECT_EQ(file.Where(), target);
    ASSERT_TRUE(file.Write("new", 3));
    ASSERT_TRUE(file.Write(" content", 8));
    EXPECT_EQ(ReadFile(target), std::string(5000, 'o')) << "untouched until committed";
    EXPECT_EQ(folder.Names().size(), 2u) << "the new file is built beside the target";

    ASSERT_TRUE(file.Commit()) << Reason(file.Error());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadFile(target), "new content");
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
    struct stat info;
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SafeFile, AFileNotCommittedLeavesNothingBehind) {
    TempFolder folder;
    const std::string target = folder / "snap.bmp";
    WriteFile(target, "old");
    {
        SafeFile file = SafeFile::Create(target);
        ASSERT_TRUE(file.Write("half a pic", 10));
        SafeFile moved = std::move(file);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_TRUE(moved.IsOpen());
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
}

TEST(SafeFile, FailsWithAReasonAndCreatesNothing) {
    TempFolder folder;
    ClearDriveMappings();
    const struct {
        std::string path;
        FileError::Kind kind;
        std::string where;
    } cases[] = {
        {folder / "nope/x.bmp", FileError::Kind::MissingFolder, folder / "nope/x.bmp"},
        {folder.Path() + "\\nope\\x.bmp", FileError::Kind::MissingFolder, folder / "nope/x.bmp"},
        {"Q:\\x.bmp", FileError::Kind::UnmappedDrive, "Q:\\x.bmp"},
        {folder.Path() + "/", FileError::Kind::InvalidName, folder.Path() + "/"},
        {"", FileError::Kind::InvalidName, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SafeFile file = SafeFile::Create(c.path);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.Error().kind, c.kind);
        EXPECT_EQ(file.Where(), c.where);
        EXPECT_FALSE(file.Write("x", 1));
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(folder.Names(), Names{});

    // A name the file system refuses is found out when it would take it.
    SafeFile tooLong = SafeFile::Create(folder / std::string(300, 'n'));
    ASSERT_TRUE(tooLong.Write("x", 1));
    EXPECT_FALSE(tooLong.Commit());
    EXPECT_EQ(tooLong.Error().kind, FileError::Kind::InvalidName);
    EXPECT_EQ(folder.Names(), Names{});
}

TEST(SafeFile, AFolderWithoutWriteAccessIsReportedAsSuch) {
    TempFolder folder;
    const std::string target = folder / "snap.bmp";
    if (::geteuid() == 0) {
        // Root writes anywhere; a read-only file system still stops it.
        if (const std::string why = MountTmpfs(folder.Path(), "size=64k"); !why.empty()) {
            GTEST_SKIP() << why;
        }
        WriteFile(target, "old");
        if (const std::string why = RemountReadOnly(folder.Path()); !why.empty()) {
            Unmount(folder.Path());
            GTEST_SKIP() << why;
        }
    } else {
        WriteFile(target, "old");
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    }
    SafeFile file = SafeFile::Create(target);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Error().kind, FileError::Kind::NoPermission);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
    if (::geteuid() == 0) {
        Unmount(folder.Path());
    } else {
        ::chmod(folder.Path().c_str(), 0755);
    }
}

TEST(SafeFile, AFullDiskLeavesTheOldFileAndNoPartOfTheNewOne) {
    TempFolder folder;
    if (const std::string why = MountTmpfs(folder.Path(), "size=64k"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const std::string target = folder / "snap.bmp";
    WriteFile(target, std::string(1000, 'o'));
    SafeFile file = SafeFile::Create(target);
    ASSERT_TRUE(file.IsOpen());
    const std::string big(200 * 1024, 'n');
    EXPECT_FALSE(file.Write(big.data(), big.size()));
    EXPECT_EQ(file.Error().kind, FileError::Kind::DiskFull);
    EXPECT_EQ(FailureSentence("save", file.Where(), Reason(file.Error())),
              "Could not save " + target + ": the disk is full.");
    EXPECT_EQ(ReadFile(target), std::string(1000, 'o'));
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
    Unmount(folder.Path());
}

}  // namespace
