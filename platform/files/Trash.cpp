/*
 * Gives a file a second name in the user's trash by hard link, so that it outlives being replaced
 * under its own name. TrashLink::Make resolves the file's folder, picks a trash on the same
 * volume, claims a free name by creating the entry in info/, and then links the file into files/.
 * The object holds both paths until Keep forgets them; until then Undo, which the destructor also
 * calls, unlinks them. When a step fails, Make returns an empty link rather than an error, so the
 * caller can go on without a trash copy.
 */
#include "Trash.h"

#include <fcntl.h>
#include <gio/gunixmounts.h>
#include <glib.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

#include "Log.h"

namespace platform {

namespace {

struct GFreeDeleter {
    void operator()(void* p) const { g_free(p); }
};
// GLib 2.84 (Debian 13) renamed the mount entry calls and deprecated the old
// names, which 2.74 (Debian 12) alone has.
#if GLIB_CHECK_VERSION(2, 84, 0)
GUnixMountEntry* MountEntryAt(const char* path) {
    return g_unix_mount_entry_at(path, nullptr);
}
void FreeMountEntry(GUnixMountEntry* m) {
    g_unix_mount_entry_free(m);
}
bool IsSystemMount(GUnixMountEntry* m) {
    return g_unix_mount_entry_is_system_internal(m);
}
const char* MountEntryOptions(GUnixMountEntry* m) {
    return g_unix_mount_entry_get_options(m);
}
#else
GUnixMountEntry* MountEntryAt(const char* path) {
    return g_unix_mount_at(path, nullptr);
}
void FreeMountEntry(GUnixMountEntry* m) {
    g_unix_mount_free(m);
}
bool IsSystemMount(GUnixMountEntry* m) {
    return g_unix_mount_is_system_internal(m);
}
const char* MountEntryOptions(GUnixMountEntry* m) {
    return g_unix_mount_get_options(m);
}
#endif

struct MountEntryDeleter {
    void operator()(GUnixMountEntry* m) const { FreeMountEntry(m); }
};
struct MountPointDeleter {
    void operator()(GUnixMountPoint* m) const { g_unix_mount_point_free(m); }
};

// "/srv/a.avi" gives "/srv" and "a.avi", "/a.avi" gives "/" and "a.avi", and a bare "a.avi" is
// taken to lie in ".".
std::pair<std::string, std::string> Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Read anew each time, unlike GLib's, which keeps what it found first.
std::string HomeFolder() {
    std::string home = Env("HOME");
    // An unset and an empty HOME count the same. The password entry is the fallback, and the
    // result can still be empty, which TrashAndEntryPath checks before it uses the home trash.
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) {
            home = pw->pw_dir;
        }
    }
    return home;
}

std::string DataHome() {
    const std::string data = Env("XDG_DATA_HOME");
    return data.empty() ? HomeFolder() + "/.local/share" : data;
}

bool MakeFolders(const std::string& path) {
    // The search starts at 1 to step over the leading slash, then makes each parent in turn: for
    // "/home/u/.local" first "/home", then "/home/u", and the whole path after the loop. A part
    // that is already there is no failure.
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// A folder of this user's own, not a link to one.
bool IsOwnFolder(const std::string& path) {
    struct stat st;
    // With lstat a link is seen as a link and fails the folder test; stat would follow it to
    // wherever it points.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// The folder a volume is mounted on: the highest folder above `folder` on
// the same device.
std::string TopFolder(std::string folder, dev_t device) {
    // `folder` must be absolute, as Place makes it: Split keeps answering "." for ".", so a
    // relative path might never end the loop. With "/media/usb/a" on the volume and "/media" on
    // another device, the result is "/media/usb".
    while (folder != "/") {
        const std::string parent = Split(folder).first;
        struct stat st;
        if (::stat(parent.c_str(), &st) != 0 || st.st_dev != device) {
            break;
        }
        folder = parent;
    }
    return folder;
}

// GIO keeps system mounts and those marked x-gvfs-notrash out of the trash.
bool VolumeHasNoTrash(const std::string& top) {
    std::unique_ptr<GUnixMountEntry, MountEntryDeleter> mount(MountEntryAt(top.c_str()));
    if (!mount || IsSystemMount(mount.get())) {
        return true;
    }
    const char* options = MountEntryOptions(mount.get());
    // Declared outside the block because `options` may point into it until the search below is
    // done. The configured mount point is asked when the mounted entry gives no options.
    std::unique_ptr<GUnixMountPoint, MountPointDeleter> point;
    if (!options) {
        point.reset(g_unix_mount_point_at(top.c_str(), nullptr));
        options = point ? g_unix_mount_point_get_options(point.get()) : nullptr;
    }
    return options && std::strstr(options, "x-gvfs-notrash");
}

// $topdir/.Trash/$uid inside an administrator's sticky .Trash, else
// $topdir/.Trash-$uid; each made if it is not there.
std::string VolumeTrash(const std::string& top) {
    const std::string uid = std::to_string(::geteuid());
    const std::string shared = Join(top, ".Trash");
    struct stat st;
    // Without the sticky bit, others who can write to the shared folder could rename or remove
    // this user's trash in it, so such a folder is passed over, as is a link.
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const std::string own = shared + "/" + uid;
        // Ownership is checked again after mkdir, since some mounts give every new folder a fixed
        // owner.
        if (IsOwnFolder(own) || (::mkdir(own.c_str(), 0700) == 0 && IsOwnFolder(own))) {
            return own;
        }
    }
    const std::string own = Join(top, ".Trash-" + uid);
    if (IsOwnFolder(own)) {
        return own;
    }
    // Something else already under this name makes mkdir fail, and the volume then counts as
    // having no trash. A folder made here that turns out not to be this user's is removed again.
    if (::mkdir(own.c_str(), 0700) == 0) {
        if (IsOwnFolder(own)) {
            return own;
        }
        ::rmdir(own.c_str());
    }
    return {};
}

// The folder the file is in, with links resolved, and the file's name.
std::pair<std::string, std::string> Place(const std::string& path) {
    // Resolves the folder alone, so a name that is itself a link stays as it is. The folder comes
    // back empty when realpath fails, for instance because it does not exist.
    auto [folder, name] = Split(path);
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr),
                                                     &std::free);
    return {real ? std::string(real.get()) : std::string(), name};
}

// The trash folder for the file, and how its entry names the file: the
// absolute path in the home trash, relative to the volume's top elsewhere.
std::pair<std::string, std::string> TrashAndEntryPath(const std::string& path) {
    const auto [folder, name] = Place(path);
    struct stat file;
    struct stat home;
    // The device is read from the folder, not the file, so TrashFolderFor can also answer for a
    // file that is not there yet.
    if (folder.empty() || ::stat(folder.c_str(), &file) != 0) {
        return {};
    }
    const std::string absolute = Join(folder, name);
    const std::string homeFolder = HomeFolder();
    std::string trash;
    std::string entryPath;
    // A hard link cannot cross file systems, hence the choice by device number.
    if (!homeFolder.empty() && ::stat(homeFolder.c_str(), &home) == 0 &&
        home.st_dev == file.st_dev) {
        trash = DataHome() + "/Trash";
        if (!MakeFolders(trash)) {
            return {};
        }
        entryPath = absolute;
    } else {
        const std::string top = TopFolder(folder, file.st_dev);
        if (VolumeHasNoTrash(top)) {
            return {};
        }
        trash = VolumeTrash(top);
        // With top "/media/usb", "/media/usb/a/b.avi" becomes "a/b.avi": the extra 1 drops the
        // slash after the top. For "/" the slash is the top itself, so cutting 2 characters would
        // lose a letter.
        entryPath = top == "/" ? absolute.substr(1) : absolute.substr(top.size() + 1);
    }
    // The empty test comes first; otherwise "/info" and "/files" would be made at the root.
    if (trash.empty() || !MakeFolders(trash + "/info") || !MakeFolders(trash + "/files")) {
        return {};
    }
    return {trash, entryPath};
}

// The n-th name tried for a file in the trash: "MyVideo.avi", "MyVideo.2.avi", ...
std::string TrashName(const std::string& name, int n) {
    if (n == 1) {
        return name;
    }
    // Searching from 1 keeps the dot of a hidden file from counting as an extension: ".profile"
    // becomes ".profile.2". The first later dot is used, so "a.tar.gz" becomes "a.2.tar.gz".
    const std::size_t dot = name.find('.', 1);
    if (dot == std::string::npos) {
        return name + "." + std::to_string(n);
    }
    return name.substr(0, dot) + "." + std::to_string(n) + name.substr(dot);
}

std::string InfoText(const std::string& entryPath) {
    // Slashes stay and other special bytes are percent-escaped, so "my film.avi" is written
    // "my%20film.avi" and a newline in a name cannot start a new line in the entry.
    std::unique_ptr<char, GFreeDeleter> escaped(g_uri_escape_string(entryPath.c_str(), "/", FALSE));
    char date[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string("[Trash Info]\nPath=") + escaped.get() + "\nDeletionDate=" + date + "\n";
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // One write may take just part of the text, so the loop moves on by what was taken. An
        // interrupted call is repeated; a result of 0 counts as failure, or the loop could spin.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

std::string TrashFolderFor(const std::string& path) {
    return TrashAndEntryPath(path).first;
}

// The exchange leaves `other` with empty paths for certain, so its destructor unlinks nothing that
// now belongs here.
TrashLink::TrashLink(TrashLink&& other) noexcept
    : file_(std::exchange(other.file_, {})), info_(std::exchange(other.info_, {})) {}

TrashLink& TrashLink::operator=(TrashLink&& other) noexcept {
    if (this != &other) {
        // The link held so far is taken back first, since its paths are about to be overwritten.
        // The self test above keeps an object from undoing its own link.
        Undo();
        file_ = std::exchange(other.file_, {});
        info_ = std::exchange(other.info_, {});
    }
    return *this;
}

TrashLink::~TrashLink() {
    Undo();
}

TrashLink TrashLink::Make(const std::string& path) {
    TrashLink link;
    struct stat st;
    // lstat also turns away a symbolic link, which is not a regular file itself.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return link;  // nothing there to keep
    }
    const auto [trash, entryPath] = TrashAndEntryPath(path);
    if (trash.empty()) {
        qCDebug(lcFiles, "%s: no trash on its volume; replaced for good", path.c_str());
        return link;
    }
    const std::string name = Split(path).second;
    const std::string text = InfoText(entryPath);
    // A name taken in either info/ or files/ leads to the next number; other errors end the
    // search.
    for (int n = 1; n < 10000; ++n) {
        const std::string trashName = TrashName(name, n);
        const std::string info = trash + "/info/" + trashName + ".trashinfo";
        // The entry is the claim on the name: made exclusively, and whole
        // before the file appears beside it.
        const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            qCDebug(lcFiles, "%s: cannot write to the trash %s (errno %d); replaced for good",
                    path.c_str(), trash.c_str(), errno);
            return link;
        }
        const bool written = WriteAll(fd, text);
        ::close(fd);
        const std::string file = trash + "/files/" + trashName;
        if (written && ::link(path.c_str(), file.c_str()) == 0) {
            link.file_ = file;
            link.info_ = info;
            return link;
        }
        // The errno of link is saved before unlink can change it. After a failed write, close may
        // already have changed errno, so EIO stands in.
        const int error = written ? errno : EIO;
        ::unlink(info.c_str());
        // EEXIST here means files/ holds a file of this name that had no entry in info/. It is
        // left alone and the next name is tried.
        if (error != EEXIST) {
            // A volume that cannot link files (FAT) has no trash that keeps
            // the name whole while the file is replaced.
            qCDebug(lcFiles, "%s: cannot link it into the trash %s (errno %d); replaced for good",
                    path.c_str(), trash.c_str(), error);
            return link;
        }
    }
    // Reached when all 9999 names are taken; the link is empty.
    return link;
}

// With both paths empty, the destructor's Undo does nothing. The object also tests false from here
// on.
void TrashLink::Keep() {
    file_.clear();
    info_.clear();
}

// Undoes Make in reverse, the file before its entry, so that stopping in between leaves no file in
// the trash without an entry. Clearing the paths makes a second call harmless.
void TrashLink::Undo() {
    if (!file_.empty()) {
        ::unlink(file_.c_str());
        file_.clear();
    }
    if (!info_.empty()) {
        ::unlink(info_.c_str());
        info_.clear();
    }
}

}  // namespace platform
