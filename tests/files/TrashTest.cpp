/*
 * Replaces files through SafeFile and checks that the content being replaced turns up in a trash
 * folder, beside an info entry that names where it came from. The HomeTrash tests point HOME and
 * XDG_DATA_HOME into a temporary folder and inspect data/Trash there, while the volume test mounts
 * small file systems and takes GIO's own choice of trash as its reference. Replace sets the work
 * going, and Names, ReadFile and EntryPath read back what it left on disk. A target has to exist
 * before it is replaced, or there is nothing to put in the trash.
 */
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "platform/files/SafeFile.h"
#include "platform/files/Trash.h"
#include "tests/common/OwnDataHome.h"
#include "tests/common/ScopedEnv.h"
#include "tests/common/TempFolder.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Set at namespace scope so that the call is made at program start, ahead of the tests.
const bool kOwnDataHome = UseOwnDataHome();

// Commit is tried only after a complete write; when Write fails, the SafeFile goes out of scope
// uncommitted.
bool Replace(const std::string& target, const std::string& content) {
    SafeFile file = SafeFile::Create(target);
    return file.Write(content.data(), content.size()) && file.Commit();
}

// Looks at the name itself without following a symbolic link. 0 stands for a failed lookup, so two
// missing paths would compare equal.
ino_t Inode(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A folder that is missing or unreadable gives an empty list, because the error code overload
// yields an end iterator instead of throwing.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// An entry's Path line, after checking that the entry is whole.
std::string EntryPath(const std::string& info) {
    const std::string text = ReadFile(info);
    // regex_match has to cover the whole text, so an extra line, a missing final newline or
    // another order of the keys is a failure too.
    static const std::regex form(
        "\\[Trash "
        "Info\\]\nPath=([^\n]+)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    std::smatch match;
    if (!std::regex_match(text, match, form)) {
        // Records the failure without ending the test; the empty path returned next then fails the
        // caller's comparison as well.
        ADD_FAILURE() << info << " is not a trash entry:\n" << text;
        return {};
    }
    return match[1];
}

// A home folder and data folder of the test's own, on the temporary folder's volume.
class HomeTrash : public testing::Test {
protected:
    TempFolder root;
    const std::string drive = root / "drive";
    const std::string trash = root / "data/Trash";
    // Declared after root because the initialisers read it, and members are initialised in
    // declaration order.
    ScopedEnv home{"HOME", (root / "home").c_str()};
    ScopedEnv data{"XDG_DATA_HOME", (root / "data").c_str()};

    void SetUp() override {
        // The data folder is deliberately left out: a trash found later was made by the
        // replacement, and a test can put a plain file in its place.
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
    // The second file of the same name gets a number before its extension, and "2" sorts ahead of
    // "b".
    EXPECT_EQ(Names(trash + "/files"), (std::vector<std::string>{"my snap.2.bmp", "my snap.bmp"}));
    EXPECT_EQ(ReadFile(trash + "/files/my snap.bmp"), "first");
    EXPECT_EQ(ReadFile(trash + "/files/my snap.2.bmp"), "second");
    // The entry holds the resolved path, so links in the temporary folder's path are resolved here
    // too, and the space is written as %20.
    const std::string escaped = fs::canonical(drive).string() + "/my%20snap.bmp";
    EXPECT_EQ(EntryPath(trash + "/info/my snap.bmp.trashinfo"), escaped);
    // Both entries name the original file; the number belongs only to the name inside the trash.
    EXPECT_EQ(EntryPath(trash + "/info/my snap.2.bmp.trashinfo"), escaped);
    struct stat st;
    ASSERT_EQ(::stat(trash.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(HomeTrash, TheOldFileIsNeverOnlyInTheTrash) {
    const std::string target = drive + "/MyVideo.avi";
    WriteFile(target, "old movie");
    {
        // Taken back when the replacement does not happen.
        TrashLink link = TrashLink::Make(target);
        ASSERT_TRUE(link);
        // Equal inodes show a hard link, so the target keeps its name while the trash already has
        // the file.
        EXPECT_EQ(Inode(link.File()), Inode(target)) << "the same file under a second name";
        EXPECT_EQ(EntryPath(link.Info()), fs::canonical(drive).string() + "/MyVideo.avi");
    }
    // Leaving the block destroyed the link, which removed both the trashed name and its info
    // entry.
    EXPECT_TRUE(Names(trash + "/files").empty());
    EXPECT_TRUE(Names(trash + "/info").empty());

    // A process that ends between the link and the rename leaves both names.
    const pid_t child = ::fork();
    // _exit runs no destructors, so the child leaves the link in place as a killed process would.
    // Its exit status tells the parent whether the link was made.
    if (child == 0) {
        TrashLink link = TrashLink::Make(target);
        ::_exit(link ? 0 : 1);
    }
    int status = 0;
    // Waiting first makes sure the child has finished before the folders are read.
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

TEST_F(HomeTrash, WithoutATrashTheFileIsReplacedAsBefore) {
    // No folder can be created below a regular file, so making data/Trash must fail.
    WriteFile(root / "data", "a file where the data folder should be");
    const std::string target = drive + "/snap.bmp";
    WriteFile(target, "old");
    EXPECT_FALSE(TrashLink::Make(target));
    ASSERT_TRUE(Replace(target, "new"));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(Names(drive), std::vector<std::string>{"snap.bmp"});
}

// Where GIO's g_file_trash puts a file, or empty where it will not.
std::string TrashGioChooses(const std::string& path) {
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
        // Climbs from the file's folder towards the root: for /a/v/pictures/probe it tries
        // /a/v/pictures, /a/v and /a, and stops at / without looking there.
        std::string top = path;
        while ((top = fs::path(top).parent_path().string()) != "/") {
            if (fs::exists(top + "/" + candidate + "/files/" + name)) {
                return top + "/" + candidate;
            }
        }
    }
    // Trashed, but under neither volume layout. The text is no path, so it cannot equal an
    // expected folder.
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
    } cases[] = {
        {"a volume of its own", "ramfs", [](const std::string&) {}, ".Trash-UID"},
        {"a volume with a shared trash", "ramfs",
         [](const std::string& top) {
             // The mode is set in a separate step because the umask would cut it at creation; the
             // sticky bit is what the trash specification asks of a shared folder.
             fs::create_directory(top + "/.Trash");
             ::chmod((top + "/.Trash").c_str(), 01777);
         },
         ".Trash/UID"},
        {"a volume whose trash name is taken by a file", "ramfs",
         [uid](const std::string& top) { WriteFile(top + "/.Trash-" + uid, "not a folder"); },
         nullptr},
        {"a system mount (tmpfs)", "tmpfs", [](const std::string&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        const std::string top = root / "volume";
        fs::create_directory(top);
        if (const std::string why = MountFileSystem(top, c.type, ""); !why.empty()) {
            // Ends the whole test, not just this case, when mounting is not possible here.
            GTEST_SKIP() << why;
        }
        // Runs after the mount, since anything made earlier would be hidden beneath it.
        c.prepare(top);
        fs::create_directory(top + "/pictures");
        WriteFile(top + "/pictures/probe", "probe");
        const std::string gio = TrashGioChooses(top + "/pictures/probe");
        std::string expected;
        if (c.trash) {
            // For user 1000, ".Trash-UID" becomes ".Trash-1000" below the volume's top.
            expected = top + "/" + std::regex_replace(c.trash, std::regex("UID"), uid);
        }
        EXPECT_EQ(gio, expected) << "as GIO chooses";
        // Where GIO refused, the probe is still here and would spoil the folder listing below;
        // where it was trashed, remove finds nothing and does no harm.
        fs::remove(top + "/pictures/probe");  // where GIO left it

        const std::string target = top + "/pictures/snap.bmp";
        WriteFile(target, "old");
        ASSERT_TRUE(Replace(target, "new"));
        EXPECT_EQ(ReadFile(target), "new");
        EXPECT_EQ(Names(top + "/pictures"), std::vector<std::string>{"snap.bmp"});
        EXPECT_EQ(TrashFolderFor(target), expected);
        if (!expected.empty()) {
            EXPECT_EQ(ReadFile(expected + "/files/snap.bmp"), "old");
            EXPECT_EQ(EntryPath(expected + "/info/snap.bmp.trashinfo"), "pictures/snap.bmp")
                << "relative to the volume's top";
        }
        // Has to come before root is destroyed, as the mount point lies inside it.
        Unmount(top);
    }
}

}  // namespace
