/*
 * Checks that a SafeFile builds new content beside its target and puts it in place only on Commit,
 * so that a failure or an abandoned write leaves the old file whole. Further tests cover the
 * clearing of leftovers from ended processes, and the reasons given for bad paths, folders without
 * write access and full disks. They compare the folder's complete listing, so a stray temporary
 * file fails them too. Tests needing a special file system mount one as root and are skipped where
 * that is impossible.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "tests/common/TempFolder.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

// Makes a file look untouched for `seconds`.
void Age(const std::string& path, int seconds) {
    // Access time first, then modification time; both are set back.
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    // Not following links ages the link itself and leaves its target's times alone. A failed
    // assertion returns from this helper only; the calling test goes on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(SafeFile, ReplacesTheTargetOnlyWhenCommitted) {
    TempFolder folder;
    const std::string target = folder / "snap.bmp";
    // Longer than the new content, so writing over it in place would leave a tail of it to be
    // seen.
    WriteFile(target, std::string(5000, 'o'));
    // Gives the new file a mode to recognise: 0666 without 027 is 0640, checked at the end. The
    // old mask is back right after Create, so the mode has to be settled there and not in Commit.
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
        // The unfinished file now belongs to `moved`, whose destruction at the end of this block,
        // without a Commit, has to remove it.
        SafeFile moved = std::move(file);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_TRUE(moved.IsOpen());
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
}

// Sets out a folder with one file for each way of being kept or removed, clears it, and compares
// what remains. To be removed, an entry must have the exact name pattern, be a file and not a
// link, and have no one holding its lock.
TEST(SafeFile, WhatAnEndedProcessLeftGoesAndNothingElse) {
    TempFolder folder;
    TempFolder elsewhere;
    // Left by a process that was killed while it wrote.
    const std::string left = ".MyVideo.avi.unfinished-k3j9x0qa.tmp";
    // Being written by a program that still runs (this one, through another
    // descriptor), unchanged for a while all the same.
    SafeFile running = SafeFile::Create(folder / "pic.bmp");
    // The lock has to hold against another descriptor of the same process, which a classic fcntl
    // record lock, owned by the process, would not do.
    ASSERT_TRUE(running.Write("half a pic", 10));
    const Names names = folder.Names();
    ASSERT_EQ(names.size(), 1u);
    const std::string held = names.front();
    // The part between is chosen anew for each file, so only the two ends can be compared.
    EXPECT_TRUE(held.starts_with(".pic.bmp.unfinished-") && held.ends_with(".tmp")) << held;
    // Files only named like ours, or like the target.
    const Names others = {"MyVideo.avi",
                          ".MyVideo.avi.tmp",
                          "MyVideo.avi.unfinished-k3j9x0qa.tmp",
                          ".MyVideo.avi.unfinished-K3J9X0QA.tmp",
                          ".MyVideo.avi.unfinished-k3j9x0q.tmp",
                          ".MyVideo.avi.k3j9x0qa.tmp",
                          ".MyVideo.avi.unfinished-k3j9x0qa.tmp~"};
    // The near misses include a missing leading dot, capitals, seven characters in place of eight,
    // no "unfinished-" and something after ".tmp".
    for (const std::string& name : others) {
        WriteFile(folder / name, "someone's");
    }
    // A link named like ours, to a file of another folder.
    const std::string linked = ".snap.bmp.unfinished-abcdefgh.tmp";
    WriteFile(elsewhere / "target", "elsewhere");
    ASSERT_EQ(::symlink((elsewhere / "target").c_str(), (folder / linked).c_str()), 0);
    WriteFile(folder / left, "half a movie");
    // Ages everything so far, the held file included, while the recent one is written afterwards.
    // The held file stays though old and the recent one goes though new, so the lock decides and
    // not the age.
    for (const std::string& name : folder.Names()) {
        Age(folder / name, 120);
    }
    // Left a moment ago by a process that no longer holds it: its lock is free.
    const std::string recent = ".snap.bmp.unfinished-0123abcd.tmp";
    WriteFile(folder / recent, "half a pic");

    RemoveAbandonedFiles(folder.Path());
    Names expected = others;
    expected.insert(expected.end(), {held, linked});
    // Names() returns its list sorted, so the expected one has to be as well.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    EXPECT_EQ(ReadFile(elsewhere / "target"), "elsewhere");

    // Every new file clears its folder first; the one that still runs commits.
    WriteFile(folder / recent, "half a pic");
    // Renames the held file to pic.bmp, which is why the expected list swaps one name for the
    // other below.
    ASSERT_TRUE(running.Commit());
    SafeFile next = SafeFile::Create(folder / "snap.bmp");
    ASSERT_TRUE(next.IsOpen());
    // Removes the new file's own temporary, so the listing shows only what Create cleared.
    next.Discard();
    expected.erase(std::find(expected.begin(), expected.end(), held));
    expected.push_back("pic.bmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    EXPECT_EQ(ReadFile(folder / "pic.bmp"), "half a pic");
}

TEST(SafeFile, FailsWithAReasonAndCreatesNothing) {
    TempFolder folder;
    // Drive Q must have no folder here, whatever ran before.
    ClearDriveMappings();
    // `where` is the path a message would show: in its mapped form if mapping worked, otherwise as
    // typed.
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
        // After a failed Create, further calls just return false, so a caller may check once at
        // the end.
        EXPECT_FALSE(file.Write("x", 1));
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(folder.Names(), Names{});

    // A name the file system refuses is found out when it would take it.
    SafeFile tooLong = SafeFile::Create(folder / std::string(300, 'n'));
    // Works although 300 characters exceed the 255 bytes a name may usually have: the file is
    // built under another name, and the refusal comes when Commit gives it the real one.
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
        // Has to be written before the remount, after which nothing can be.
        WriteFile(target, "old");
        if (const std::string why = RemountReadOnly(folder.Path()); !why.empty()) {
            // The skip leaves the test at once, and the folder could not be removed while mounted
            // on.
            Unmount(folder.Path());
            GTEST_SKIP() << why;
        }
    } else {
        WriteFile(target, "old");
        // Takes away writing but keeps reading and listing, which the checks below need.
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    }
    SafeFile file = SafeFile::Create(target);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Error().kind, FileError::Kind::NoPermission);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
    // Undone before `folder` is destroyed, or its contents could not be removed.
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
    // 200 KiB cannot fit into the 64 KiB file system, whatever the old file takes up.
    const std::string big(200 * 1024, 'n');
    EXPECT_FALSE(file.Write(big.data(), big.size()));
    EXPECT_EQ(file.Error().kind, FileError::Kind::DiskFull);
    EXPECT_EQ(FailureSentence("save", file.Where(), Reason(file.Error())),
              "Could not save " + target + ": the disk is full.");
    EXPECT_EQ(ReadFile(target), std::string(1000, 'o'));
    // `file` still exists here, so the partial file was removed by the failed write and not by the
    // destructor.
    EXPECT_EQ(folder.Names(), Names{"snap.bmp"});
    Unmount(folder.Path());
}

}  // namespace
