/*
 * Checks that replacing a file through SafeFile keeps the old content in a trash of info/ entries
 * and files/ beside them, or else refuses the save and leaves the target as it was. Most tests
 * write a target, replace it by Create, Write and Commit, and then read back the target, its
 * folder and the trash. Rival writers, other users and reduced rights run in forked children, most
 * of which report over a pipe. The home trash is steered by HOME and XDG_DATA_HOME; other volumes
 * are small mounts, undone before the temporary folder that holds them is removed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <gio/gio.h>
#include <grp.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/files/FileCalls.h"
#include "platform/files/SafeFile.h"
#include "platform/files/Trash.h"
#include "tests/common/OwnDataHome.h"
#include "tests/common/ScopedEnv.h"
#include "tests/common/TempFolder.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// The VolumeTrash tests set no data home themselves and run under this one; the fixture and the
// last test put their own over it.
const bool kOwnDataHome = UseOwnDataHome();

// True only when both steps succeed: a failed Write skips the Commit, so a short file is not put
// in place.
bool Replace(const std::string& target, const std::string& content) {
    SafeFile file = SafeFile::Create(target);
    return file.Write(content.data(), content.size()) && file.Commit();
}

// Uses lstat, so a symbolic link would give its own number and not its target's; only a hard link
// compares equal. 0 stands for a path that cannot be looked up.
ino_t Inode(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Sorted, because a folder is listed in no fixed order and callers compare whole lists. The error
// code turns a missing folder into an empty list, which callers rely on where a trash may not have
// been made.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An entry's Path line, after checking that the entry is whole.
std::string EntryPath(const std::string& info) {
    const std::string text = ReadFile(info);
    // The match covers the whole text, so a missing last newline or a second Path line fails. For
    // "Path=/a/my%20snap.bmp" the group holds "/a/my%20snap.bmp", still escaped.
    static const std::regex form(
        "\\[Trash "
        "Info\\]\nPath=([^\n]+)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    std::smatch match;
    if (!std::regex_match(text, match, form)) {
        // Records the failure without ending the test; the empty result then fails the caller's
        // comparison too.
        ADD_FAILURE() << info << " is not a trash entry:\n" << text;
        return {};
    }
    return match[1];
}

// The trash's entries without their file, and its files without an entry.
int Unpaired(const std::string& trash) {
    std::set<std::string> entries;
    for (const std::string& name : Names(trash + "/info")) {
        // Cuts the ten characters of the suffix: "snap.bmp.trashinfo" becomes "snap.bmp", the name
        // its file must have in files/.
        entries.insert(name.substr(0, name.size() - std::string(".trashinfo").size()));
    }
    const std::vector<std::string> files = Names(trash + "/files");
    int unpaired = 0;
    for (const std::string& name : files) {
        // Each file strikes its entry off the set; erase returns 0 for a file that has none. With
        // entries a and b and files b and c, c counts here and a is left in the set, which makes
        // 2.
        unpaired += entries.erase(name) == 0;
    }
    return unpaired + int(entries.size());
}

// The files below `folder` (links too, folders not), by relative path.
std::set<std::string> Files(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // is_directory follows links, so a link to a folder would pass for a folder without the
        // second test.
        if (!entry.is_directory() || entry.is_symlink()) {
            paths.insert(fs::relative(entry.path(), folder).string());
        }
    }
    return paths;
}

// A process of its own running `body`, which writes what it has to say to `out`.
struct Child {
    pid_t pid;
    // The reading end of the pipe; Collect closes it, or the caller does where Collect is not
    // used.
    int out;
};
// Forks, so the body works on a copy of the test's memory and may change its user or its rights
// without touching the parent. What it finds out reaches the parent only through the pipe and the
// exit status; a gtest failure recorded in the child would be lost.
Child Spawn(const std::function<void(int out)>& body) {
    int ends[2];
    if (::pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return {-1, -1};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        // The _exit after the body runs no destructors, so the child does not delete the
        // TempFolder or undo the mounts its parent is still using.
        body(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    // The parent's copy of the writing end is closed by now; while it stayed open, Collect would
    // never see the end of the output.
    return {pid, ends[0]};
}
// What the child said, once it has ended.
std::string Collect(const Child& child) {
    std::string said;
    char buffer[4096];
    // Reads to the end of the output before waiting for the child. The other way round, a child
    // with more to say than the pipe holds would block in write while the parent blocked in
    // waitpid.
    for (ssize_t n; (n = ::read(child.out, buffer, sizeof buffer)) > 0;) {
        said.append(buffer, std::size_t(n));
    }
    ::close(child.out);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    // A child that could not write its whole message ends with 3 and fails here, even if the text
    // that did arrive looks right.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
    return said;
}
// Ends the child at once on a short write, so that half a message is not compared as if it were
// all of it.
void Say(int out, const std::string& text) {
    if (::write(out, text.data(), text.size()) != ssize_t(text.size())) {
        ::_exit(3);
    }
}

// Replaces `target` and says "ok" or why not.
void ReplaceAndSay(int out, const std::string& target, const std::string& content) {
    SafeFile file = SafeFile::Create(target);
    const bool done = file.Write(content.data(), content.size()) && file.Commit();
    // One line for each save, so the reader can match line n to round n.
    Say(out, (done ? "ok" : Reason(file.Error())) + "\n");
}

// Serves as both user and group id, and has to differ from the user running the tests.
constexpr uid_t kOtherUser = 65534;

// Becomes an unprivileged user of its own, for the rest of the process.
bool BecomeOtherUser() {
    // The order matters: the groups and the group id go while the process still has the right to
    // change them, and the user id last, since giving it up gives up that right. Setting the real,
    // effective and saved ids together leaves no way back.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
           ::setresuid(kOtherUser, kOtherUser, kOtherUser) == 0;
}

// Lets the folders' modes bind this process even as root, as they bind their
// owner.
void ObeyModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface passes 64 capability bits as two 32-bit halves, so the kernel
    // fills an array of two.
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) == 0) {
        // Both capabilities have numbers below 32 and so lie in the first half. Without this step
        // root would write into a folder of mode 0500, and the read-only case below would not be
        // refused.
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header, data);
    }
}

// Writes blocks until one fails and leaves the file there, so the disk stays full until the caller
// removes it. On the 256k volume below that is at most 64 blocks of 4096 bytes. It must only be
// pointed at a volume of limited size.
void FillTheDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

// A home folder and data folder of the test's own, on the temporary folder's volume.
class HomeTrash : public testing::Test {
protected:
    // Declared first because the members below are built from it; it is also destroyed last, after
    // both variables are put back.
    TempFolder root;
    const std::string drive = root / "drive";
    const std::string trash = root / "data/Trash";
    ScopedEnv home{"HOME", (root / "home").c_str()};
    ScopedEnv data{"XDG_DATA_HOME", (root / "data").c_str()};

    void SetUp() override {
        // The data folder is not made here, so a trash in it can only come from the save itself,
        // and a test may put something else in its place.
        fs::create_directories(drive);
        fs::create_directories(root / "home");
    }
};

TEST_F(HomeTrash, EachReplacedFileGoesToTheTrashUnderItsOriginalPath) {
    const std::string target = drive + "/my snap.bmp";
    ASSERT_TRUE(Replace(target, "first"));
    EXPECT_FALSE(fs::exists(trash)) << "a new name replaces nothing";
    ASSERT_TRUE(Replace(target, "second"));
    ASSERT_TRUE(Replace(target, "third"));

    EXPECT_EQ(ReadFile(target), "third");
    EXPECT_EQ(Names(drive), std::vector<std::string>{"my snap.bmp"});
    // The number goes before the extension and starts at 2. It sorts first because '2' comes
    // before 'b'.
    EXPECT_EQ(Names(trash + "/files"), (std::vector<std::string>{"my snap.2.bmp", "my snap.bmp"}));
    EXPECT_EQ(ReadFile(trash + "/files/my snap.bmp"), "first");
    EXPECT_EQ(ReadFile(trash + "/files/my snap.2.bmp"), "second");
    // The entry holds the path with links resolved, so the expected one is made canonical too, in
    // case the temporary folder is reached through a link. The space is escaped as %20.
    const std::string escaped = fs::canonical(drive).string() + "/my%20snap.bmp";
    EXPECT_EQ(EntryPath(trash + "/info/my snap.bmp.trashinfo"), escaped);
    EXPECT_EQ(EntryPath(trash + "/info/my snap.2.bmp.trashinfo"), escaped);
    struct stat st;
    ASSERT_EQ(::stat(trash.c_str(), &st), 0);
    // Open to its owner only, whatever the modes of the folders the files came from.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(HomeTrash, TheOldFileIsNeverOnlyInTheTrash) {
    const std::string target = drive + "/MyVideo.avi";
    WriteFile(target, "old movie");
    {
        // Taken back when the replacement does not happen.
        TrashLink link = TrashLink::Make(target);
        ASSERT_TRUE(link);
        // A hard link needs no copying, and the target keeps its name until the rename puts the
        // new file over it.
        EXPECT_EQ(Inode(link.File()), Inode(target)) << "the same file under a second name";
        EXPECT_EQ(EntryPath(link.Info()), fs::canonical(drive).string() + "/MyVideo.avi");
    }
    EXPECT_TRUE(Names(trash + "/files").empty());
    EXPECT_TRUE(Names(trash + "/info").empty());

    // A process that ends between the link and the rename leaves both names.
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit skips the link's destructor, which would take the link and its entry back; that is
        // how this child plays a process that dies halfway.
        TrashLink link = TrashLink::Make(target);
        ::_exit(link ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(target), "old movie");
    EXPECT_EQ(ReadFile(trash + "/files/MyVideo.avi"), "old movie");
    EXPECT_EQ(EntryPath(trash + "/info/MyVideo.avi.trashinfo"),
              fs::canonical(drive).string() + "/MyVideo.avi");

    // The next replacement takes the next name; the one left stays.
    ASSERT_TRUE(Replace(target, "new movie"));
    EXPECT_EQ(ReadFile(trash + "/files/MyVideo.2.avi"), "old movie");
    EXPECT_EQ(ReadFile(target), "new movie");
}

TEST_F(HomeTrash, WithoutAUsableTrashTheFileIsNotReplaced) {
    WriteFile(root / "data", "a file where the data folder should be");
    const std::string target = drive + "/snap.bmp";
    WriteFile(target, "old");
    const TrashLink link = TrashLink::Make(target);
    EXPECT_FALSE(link);
    // The kind tells a trash that could not take the file from other failures of a save.
    EXPECT_EQ(link.Error().kind, FileError::Kind::NotKeptInTrash);
    EXPECT_FALSE(Replace(target, "new"));
    EXPECT_EQ(ReadFile(target), "old");
    // The refused save leaves no working file beside the target.
    EXPECT_EQ(Names(drive), std::vector<std::string>{"snap.bmp"});
}

TEST_F(HomeTrash, ADataHomeThatIsNotAnAbsolutePathIsIgnored) {
    const ScopedEnv relative("XDG_DATA_HOME", "data");
    // The fallback is .local/share below HOME, which the fixture points into the temporary folder.
    EXPECT_EQ(TrashFolderFor(drive + "/snap.bmp"), root / "home/.local/share/Trash");
}

// Another writer's sweep for abandoned files, run at one step of a commit: in
// this process, whose locks meet ours as another process's do.
std::string g_sweepAt;
// Globals, because the calls put in place of the system's are plain functions and can capture
// nothing.
std::string g_sweepFolder;
void SweepAt(const char* step) {
    if (g_sweepAt == step) {
        // The wrapped call has just set errno and its caller may still read it, so the sweep must
        // not leave its own value there.
        const int error = errno;
        RemoveAbandonedFiles(g_sweepFolder);
        errno = error;
    }
}
int OpenThenSweep(int folder, const char* name, int flags, mode_t mode) {
    const int fd = ::openat(folder, name, flags, mode);
    // The file exists by now, but the caller does not have its descriptor yet and so can have done
    // nothing to mark it as in use.
    SweepAt("open");
    return fd;
}
ssize_t WriteThenSweep(int fd, const void* data, std::size_t size) {
    const ssize_t written = ::write(fd, data, size);
    SweepAt("write");
    return written;
}
int FsyncThenSweep(int fd) {
    const int done = ::fsync(fd);
    SweepAt("fsync");
    return done;
}
int LinkThenSweep(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    const int done = ::linkat(fromFolder, from, toFolder, to, flags);
    SweepAt("link");
    return done;
}
int SweepThenRename(const char* from, const char* to) {
    // Sweeps before the call, while the new content still stands under its working name; after the
    // rename that name is gone.
    SweepAt("rename");
    return ::rename(from, to);
}

TEST_F(HomeTrash, ASweepAtAnyStepOfACommitTakesNothing) {
    const FileCalls system = SystemFileCalls();
    // Filled by position, so the order must follow the members of FileCalls. The table is shared
    // by the whole program; nothing in the loop returns early, so the line that puts the system's
    // calls back is reached.
    SystemFileCalls() = {&OpenThenSweep, &WriteThenSweep, &FsyncThenSweep, &LinkThenSweep,
                         &SweepThenRename};
    g_sweepFolder = drive;
    // Each name is both the step to sweep at and the file saved during it. They are listed in
    // sorted order because the list is compared with Names at the end.
    const std::vector<std::string> steps = {"fsync", "link", "open", "rename", "write"};
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        const std::string target = drive + "/" + step;
        WriteFile(target, "old");
        g_sweepAt = step;
        SafeFile file = SafeFile::Create(target);
        const bool done = file.Write("new", 3) && file.Commit();
        // Switched off before the checks, so that sweeps happen only during the save.
        g_sweepAt.clear();
        EXPECT_TRUE(done) << Reason(file.Error());
        EXPECT_EQ(ReadFile(target), "new");
        EXPECT_EQ(ReadFile(trash + "/files/" + step), "old");
    }
    SystemFileCalls() = system;
    EXPECT_EQ(Names(drive), steps);
    EXPECT_EQ(Unpaired(trash), 0);
}

// Two programs saving one name over and over: each save lands whole or says
// why, and each file they replace is in the trash once.
TEST_F(HomeTrash, TwoWritersOfOneNameLandWholeOrSayWhy) {
    const std::string target = drive + "/snap.bmp";
    WriteFile(target, "the first");
    constexpr int kRounds = 300;
    // Differs for each writer and round, and the filler is 'a' for writer 0 and 'b' for writer 1.
    // A file cut short or mixed from two saves therefore equals none of the expected contents.
    const auto content = [](int writer, int round) {
        return "writer " + std::to_string(writer) + " round " + std::to_string(round) + "\n" +
               std::string(8192, char('a' + writer));
    };
    std::vector<Child> writers;
    for (int writer = 0; writer < 2; ++writer) {
        writers.push_back(Spawn([&](int out) {
            for (int round = 0; round < kRounds; ++round) {
                ReplaceAndSay(out, target, content(writer, round));
            }
        }));
    }
    std::map<std::string, int> landed;  // what is there, and how often
    std::vector<std::vector<std::string>> said;
    for (const Child& writer : writers) {
        // The second writer is not held up while the first is read to its end: 300 lines of "ok"
        // are 900 bytes, which wait in its pipe.
        std::istringstream lines(Collect(writer));
        said.emplace_back();
        for (std::string line; std::getline(lines, line);) {
            said.back().push_back(line);
        }
    }
    // If all 600 saves succeed there are 601 contents with the first one: 600 in the trash and the
    // last in place. Counting the target with the trash makes the sum independent of who wrote
    // last.
    ++landed[ReadFile(target)];
    for (const std::string& name : Names(trash + "/files")) {
        ++landed[ReadFile(trash + "/files/" + name)];
    }
    int lost = 0;
    int twice = 0;
    int failed = 0;
    int landedThoughFailed = 0;
    std::string why;
    for (int writer = 0; writer < 2; ++writer) {
        // Has to hold before the lines are indexed by round; a writer that stopped early would
        // have fewer.
        ASSERT_EQ(said[writer].size(), std::size_t(kRounds));
        for (int round = 0; round < kRounds; ++round) {
            // Looking up a content that is nowhere adds it to the map with a count of 0. The erase
            // below removes it again, so what remains at the end is only what no save accounts
            // for.
            const int copies = landed[content(writer, round)];
            if (said[writer][round] == "ok") {
                lost += copies == 0;
                twice += copies > 1;
            } else {
                // A refused save is counted even if its content landed; that would be a save that
                // took effect and still reported an error.
                ++failed;
                why = said[writer][round];
                landedThoughFailed += copies > 0;
            }
            landed.erase(content(writer, round));
        }
    }
    EXPECT_EQ(landed["the first"], 1);
    landed.erase("the first");
    EXPECT_EQ(lost, 0) << "saves said done whose file is nowhere";
    EXPECT_EQ(twice, 0) << "files in the trash twice";
    EXPECT_EQ(failed, 0) << "failed saves, for example: " << why;
    EXPECT_EQ(landedThoughFailed, 0);
    EXPECT_TRUE(landed.empty()) << "files that no save wrote whole";
    EXPECT_EQ(Unpaired(trash), 0);
    EXPECT_EQ(Names(drive), std::vector<std::string>{"snap.bmp"});
}

// Where GIO's g_file_trash puts a file, or empty where it will not.
std::string TrashGioChooses(const std::string& path) {
    // Lets GIO really trash the file and then looks for where it went, since the call does not
    // tell. The path must be absolute, because the search climbs until it reaches "/".
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const bool trashed = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (!trashed) {
        g_error_free(error);
        return {};
    }
    const std::string name = fs::path(path).filename().string();
    for (const std::string& candidate :
         {".Trash-" + std::to_string(::geteuid()), ".Trash/" + std::to_string(::geteuid())}) {
        std::string top = path;
        // For /tmp/x/volume/pictures/probe this tries pictures, volume, x and tmp in turn; the
        // root itself is not tried.
        while ((top = fs::path(top).parent_path().string()) != "/") {
            if (fs::exists(top + "/" + candidate + "/files/" + name)) {
                return top + "/" + candidate;
            }
        }
    }
    // Trashed, but in neither kind of volume trash, such as in the home trash. The text equals no
    // expected path, so the comparison fails, while an empty result means that GIO refused.
    return "somewhere else";
}

// Volumes other than the home folder's, each a small file system of its own.
TEST(VolumeTrash, TheFileGoesWhereGioWouldPutItOrIsReplacedWhereGioHasNoTrash) {
    const std::string uid = std::to_string(::geteuid());
    const struct Case {
        const char* what;
        const char* type;
        std::function<void(const std::string& top)> prepare;
        const char* trash;  // below the volume's top; null: none
        bool replaced;      // without a trash: the file replaced, or refused
    } cases[] = {
        {"a volume of its own", "ramfs", [](const std::string&) {}, ".Trash-UID", true},
        {"a volume with a shared trash", "ramfs",
         [](const std::string& top) {
             // The mode is set by a separate chmod because the umask cuts the one a folder is made
             // with. The sticky bit is part of what makes a .Trash shared by all users acceptable.
             fs::create_directory(top + "/.Trash");
             ::chmod((top + "/.Trash").c_str(), 01777);
         },
         ".Trash/UID", true},
        {"a volume whose trash name is taken by a file", "ramfs",
         [uid](const std::string& top) { WriteFile(top + "/.Trash-" + uid, "not a folder"); },
         nullptr, false},
        {"a system mount (tmpfs)", "tmpfs", [](const std::string&) {}, nullptr, true},
    };
    // The last two cases both expect no trash but differ in outcome. Where a trash belongs but its
    // name is taken, the save is refused; on a tmpfs, which is meant to have none, the file is
    // replaced and the old content is gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        const std::string top = root / "volume";
        fs::create_directory(top);
        if (const std::string why = MountFileSystem(top, c.type, ""); !why.empty()) {
            // Leaves the whole test and not just this case, since a process that cannot mount here
            // cannot mount for the others.
            GTEST_SKIP() << why;
        }
        c.prepare(top);
        fs::create_directory(top + "/pictures");
        WriteFile(top + "/pictures/probe", "probe");
        const std::string gio = TrashGioChooses(top + "/pictures/probe");
        std::string expected;
        if (c.trash) {
            // For user 1000, ".Trash-UID" becomes ".Trash-1000".
            expected = top + "/" + std::regex_replace(c.trash, std::regex("UID"), uid);
        }
        EXPECT_EQ(gio, expected) << "as GIO chooses";
        // Does nothing where GIO moved the file away. Where it refused, the probe would otherwise
        // show up in the listing of pictures below.
        fs::remove(top + "/pictures/probe");  // where GIO left it

        const std::string target = top + "/pictures/snap.bmp";
        WriteFile(target, "old");
        EXPECT_EQ(Replace(target, "new"), c.replaced);
        EXPECT_EQ(ReadFile(target), c.replaced ? "new" : "old");
        EXPECT_EQ(Names(top + "/pictures"), std::vector<std::string>{"snap.bmp"});
        // Empty both for a volume without a trash and for one whose trash cannot be used; the
        // function alone does not tell the two apart.
        EXPECT_EQ(TrashFolderFor(target), expected);
        if (!expected.empty()) {
            EXPECT_EQ(ReadFile(expected + "/files/snap.bmp"), "old");
            EXPECT_EQ(EntryPath(expected + "/info/snap.bmp.trashinfo"), "pictures/snap.bmp")
                << "relative to the volume's top";
        }
        // Before the TempFolder goes, which could not remove a folder that is still a mount point.
        Unmount(top);
    }
}

// On a volume every user may write to, where another user owns the shared
// .Trash: that user swapping this user's folder in it for a link to a folder
// of their own, again and again while files are replaced, gets none of them.
TEST(VolumeTrash, AnotherUserSwappingTheSharedTrashForALinkGetsNoFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: a volume of its own, and another user";
    }
    TempFolder root;
    ::chmod(root.Path().c_str(), 0755);  // the other user passes through
    const std::string top = root / "volume";
    fs::create_directory(top);
    if (const std::string why = MountFileSystem(top, "ramfs", ""); !why.empty()) {
        GTEST_SKIP() << why;
    }
    ::chmod(top.c_str(), 01777);
    const std::string shared = top + "/.Trash";
    const std::string theirs = top + "/theirs";
    // Listed parents first, as create_directory makes one level only. The other user's folder gets
    // its own info and files, so a save that followed the link would find a complete trash there
    // and its file would be counted below.
    for (const std::string& folder : {shared, theirs, theirs + "/info", theirs + "/files"}) {
        fs::create_directory(folder);
        // Owning the sticky .Trash is what lets that user rename an entry in it that belongs to
        // someone else.
        ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
        ::chmod(folder.c_str(), folder == shared ? 01777 : 0777);
    }
    fs::create_directory(top + "/pictures");
    const std::string uid = std::to_string(::geteuid());
    const std::string mine = shared + "/" + uid;
    const std::string moved = shared + "/moved";
    // Runs until it is killed, so it is not passed to Collect, which would wait for its end and
    // expect a clean exit. The results of the calls in the loop are ignored: in the first turns
    // there may be no folder to move yet.
    const Child swapper = Spawn([&](int) {
        if (!BecomeOtherUser()) {
            ::_exit(2);
        }
        for (;;) {
            // The link stays a moment, and so does the folder.
            ::rename(mine.c_str(), moved.c_str());
            ::symlink(theirs.c_str(), mine.c_str());
            ::usleep(200);
            ::unlink(mine.c_str());
            ::rename(moved.c_str(), mine.c_str());
            ::usleep(200);
        }
    });

    const std::string target = top + "/pictures/snap.bmp";
    std::string there = "round 0";
    WriteFile(target, there);
    std::vector<std::string> replaced;
    int failed = 0;
    for (int round = 1; round <= 200; ++round) {
        const std::string content = "round " + std::to_string(round);
        SafeFile file = SafeFile::Create(target);
        if (file.Write(content.data(), content.size()) && file.Commit()) {
            // exchange returns the content just replaced and makes the new one current: after a
            // successful round 1, "round 0" is in the list and `there` is "round 1".
            replaced.push_back(std::exchange(there, content));
        } else {
            ++failed;
            // A save may be refused while the link is in place, but only for this reason and with
            // the target untouched.
            EXPECT_EQ(file.Error().kind, FileError::Kind::NotKeptInTrash) << Reason(file.Error());
            EXPECT_EQ(ReadFile(target), there);
        }
    }
    ::kill(swapper.pid, SIGKILL);
    ::waitpid(swapper.pid, nullptr, 0);
    ::close(swapper.out);

    const std::size_t toThem = Names(theirs + "/info").size() + Names(theirs + "/files").size();
    EXPECT_EQ(toThem, 0u) << "files and entries in the other user's folder";
    // This user's trash folders, wherever the swapping left them.
    std::multiset<std::string> kept;
    int unpaired = 0;
    // The swapper may be killed between any two of its steps, so this user's folder can be under
    // its own name or under the moved one. Saves may also have gone to the separate .Trash-UID.
    for (const std::string& trash : {mine, moved, top + "/.Trash-" + uid}) {
        struct stat st;
        // lstat keeps a link left at `mine` from being followed, which would count the other
        // user's folder as this user's.
        if (::lstat(trash.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            unpaired += Unpaired(trash);
            for (const std::string& name : Names(trash + "/files")) {
                kept.insert(ReadFile(trash + "/files/" + name));
            }
        }
    }
    EXPECT_EQ(unpaired, 0) << "entries without their file, or files without an entry";
    int notKeptOnce = 0;
    for (const std::string& content : replaced) {
        // Each round's content is unique, so 0 means a lost file and 2 one that was kept twice.
        notKeptOnce += kept.count(content) != 1;
    }
    EXPECT_EQ(notKeptOnce, 0) << "of " << replaced.size() << " replaced (" << failed
                              << " saves refused)";
    Unmount(top);
}

// Where the old file cannot be kept in a trash its volume should have, the new
// file does not replace it: the save fails, saying why, and leaves nothing.
TEST(KeepingTheOldFile, WhereTheTrashCannotKeepItTheSaveFailsAndSaysWhy) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: small file systems, and another user";
    }
    const std::string uid = std::to_string(::geteuid());
    const auto folders = [](std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            fs::create_directories(path);
        }
    };
    const struct Case {
        const char* what;
        const char* target;  // drive/ is on the home trash's volume, volume/ on one of its own
        std::function<void(const std::string& root)> prepare;
        bool fillTheDisk;  // once the new file is written
        const char* why;   // null: replaced, the old file in the trash
    } cases[] = {
        {"a usable trash", "drive/snap.bmp", [](const std::string&) {}, false, nullptr},
        {"the disk full at the entry", "drive/snap.bmp", [](const std::string&) {}, true,
         "the disk is full"},
        {"info/ a file", "drive/snap.bmp",
         [&](const std::string& root) {
             folders({root + "/data/Trash"});
             WriteFile(root + "/data/Trash/info", "a file");
         },
         false, "its folder is not a plain folder"},
        {"files/ read-only", "drive/snap.bmp",
         [&](const std::string& root) {
             // Made complete first, so that the mode of files/ is the only thing in the way.
             folders({root + "/data/Trash/info", root + "/data/Trash/files"});
             ::chmod((root + "/data/Trash/files").c_str(), 0500);
         },
         false, "it cannot be written to"},
        {"a link where .Trash-UID should be", "volume/snap.bmp",
         [&](const std::string& root) {
             folders({root + "/elsewhere/info", root + "/elsewhere/files"});
             // The link leads to a complete trash, so the refusal can rest only on its being a
             // link.
             fs::create_directory_symlink(root + "/elsewhere", root + "/volume/.Trash-" + uid);
         },
         false, "its folder is not a plain folder"},
        {"every name taken", "drive/snap.bmp",
         [&](const std::string& root) {
             folders({root + "/data/Trash/info", root + "/data/Trash/files"});
             // An entry alone takes a name, with no file beside it. Together with the loop this
             // makes 9999 entries, from snap.bmp to snap.9999.bmp; they are empty, so they use no
             // data space on the small volume.
             WriteFile(root + "/data/Trash/info/snap.bmp.trashinfo", "");
             for (int n = 2; n <= 9999; ++n) {
                 WriteFile(root + "/data/Trash/info/snap." + std::to_string(n) + ".bmp.trashinfo",
                           "");
             }
         },
         false, "it holds too many files of that name"},
        {"another user's .Trash-UID", "volume/snap.bmp",
         [&](const std::string& root) {
             const std::string trash = root + "/volume/.Trash-" + uid;
             folders({trash});
             ::chmod(trash.c_str(), 0700);
             // In a lambda a failed ASSERT returns from the lambda only; the test goes on and the
             // case then fails in its checks.
             ASSERT_EQ(::chown(trash.c_str(), kOtherUser, kOtherUser), 0);
         },
         false, "its folder belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        // Small enough to be filled at once, and mounted over the folder before anything is made
        // in it, since the mount would hide what was there.
        if (const std::string why = MountTmpfs(root.Path(), "size=256k"); !why.empty()) {
            GTEST_SKIP() << why;
        }
        folders({root / "home", root / "drive", root / "volume"});
        // ramfs and not a second tmpfs, because a tmpfs has no trash and a file on it would be
        // replaced where these cases expect a refusal.
        if (const std::string why = MountFileSystem(root / "volume", "ramfs", ""); !why.empty()) {
            Unmount(root.Path());
            GTEST_SKIP() << why;
        }
        const ScopedEnv home("HOME", (root / "home").c_str());
        const ScopedEnv data("XDG_DATA_HOME", (root / "data").c_str());
        c.prepare(root.Path());
        const std::string target = root / c.target;
        WriteFile(target, "old");
        // Taken after the preparation, so entries laid out for the case belong to it. Folders are
        // left out, since a refused save may have made trash folders.
        const std::set<std::string> before = Files(root.Path());

        // In a child, so that the parent keeps the rights it needs for cleaning up and for the
        // next case.
        const std::string said = Collect(Spawn([&](int out) {
            ObeyModes();
            SafeFile file = SafeFile::Create(target);
            bool done = file.Write("new", 3);
            if (c.fillTheDisk) {
                // Between Write and Commit: the new content already has its space, so the trash
                // entry is what finds the disk full. Filled any earlier, the Write itself would
                // fail.
                FillTheDisk(root / "filler");
            }
            done = done && file.Commit();
            // Success says nothing, so an empty answer together with a clean exit means that the
            // file was replaced.
            Say(out, done ? "" : Reason(file.Error()));
        }));
        // Goes before the listing is compared, as it was not there when the first one was taken;
        // in the other cases there is nothing to remove.
        fs::remove(root / "filler");
        if (!c.why) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(ReadFile(target), "new");
            EXPECT_EQ(ReadFile(root / "data/Trash/files/snap.bmp"), "old");
        } else {
            EXPECT_EQ(said,
                      std::string("the file it would replace could not be put in the Trash (") +
                          c.why + ")");
            EXPECT_EQ(ReadFile(target), "old");
            EXPECT_EQ(Files(root.Path()), before) << "nothing left beside the file or in the trash";
        }
        // The inner mount first: the outer one is busy while another file system is mounted inside
        // it.
        Unmount(root / "volume");
        Unmount(root.Path());
    }
}

}  // namespace
