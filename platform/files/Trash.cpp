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

#include "FileCalls.h"
#include "Log.h"
#include "platform/gst/Gst.h"

namespace platform {

namespace {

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

// XDG_DATA_HOME counts only as an absolute path.
std::string DataHome() {
    const std::string data = Env("XDG_DATA_HOME");
    return data.starts_with('/') ? data : HomeFolder() + "/.local/share";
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

// How far a trash folder is trusted. A volume's trash sits where other users
// may write (a shared .Trash, a world-writable top folder): it must be this
// user's own folder, not a link, and written by no one else; info/ and files/
// in it, the user's own, not links. The home trash is in the user's own data
// folder, taken as it is, links and all.
enum class Trust { VolumeTrash, InVolumeTrash, Home };

// The folder `name` in `at`, made if it is not there and opened; none, with
// `error` set, where it is not one the `trust` allows (ELOOP: a link; EPERM:
// another user's, or others may write to it).
Fd TrashFolder(int at, const std::string& name, Trust trust, int& error) {
    if (::mkdirat(at, name.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return {};
    }
    const int noLinks = trust == Trust::Home ? 0 : O_NOFOLLOW;
    Fd folder(::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | noLinks | O_CLOEXEC));
    struct stat st;
    if (!folder || ::fstat(folder.get(), &st) != 0) {
        error = errno;  // ENOTDIR for a file, ELOOP for a link
        if (error == EACCES && ::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            st.st_uid != ::geteuid()) {
            error = EPERM;
        }
        return {};
    }
    const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (trust != Trust::Home &&
        (st.st_uid != ::geteuid() || (trust == Trust::VolumeTrash && othersWrite))) {
        error = EPERM;
        return {};
    }
    return folder;
}

Fd OpenFolder(const std::string& path) {
    return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A trash, opened: info/ and files/ in it, and how its entries name a file.
// No files/ and no error: the volume has no trash.
struct OpenedTrash {
    std::string path;       // for traces and for the link's names
    std::string entryPath;  // the absolute path in the home trash, else relative to the top
    Fd infos;
    Fd files;
    int error = 0;
};

void OpenParts(OpenedTrash& trash, const Fd& folder, Trust trust, int error) {
    if (folder) {
        trash.infos = TrashFolder(folder.get(), "info", trust, error);
        if (trash.infos) {
            trash.files = TrashFolder(folder.get(), "files", trust, error);
        }
    }
    if (!trash.files) {
        trash.error = error;
    }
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
void VolumeTrash(const std::string& top, OpenedTrash& trash) {
    const std::string uid = std::to_string(::geteuid());
    const Fd topFolder = OpenFolder(top);
    if (!topFolder) {
        trash.error = errno;
        return;
    }
    const Fd shared(
        ::openat(topFolder.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    int error = 0;
    if (shared && ::fstat(shared.get(), &st) == 0 && (st.st_mode & S_ISVTX) != 0) {
        if (const Fd own = TrashFolder(shared.get(), uid, Trust::VolumeTrash, error)) {
            trash.path = Join(top, ".Trash/" + uid);
            OpenParts(trash, own, Trust::InVolumeTrash, 0);
            return;
        }
        qCDebug(lcFiles, "%s/.Trash/%s is not ours (errno %d)", top.c_str(), uid.c_str(), error);
    }
    trash.path = Join(top, ".Trash-" + uid);
    const Fd own = TrashFolder(topFolder.get(), ".Trash-" + uid, Trust::VolumeTrash, error);
    OpenParts(trash, own, Trust::InVolumeTrash, error);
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

// The trash for the file, opened.
OpenedTrash OpenTrash(const std::string& path) {
    OpenedTrash trash;
    const auto [folder, name] = Place(path);
    struct stat file;
    struct stat home;
    if (folder.empty() || ::stat(folder.c_str(), &file) != 0) {
        trash.error = errno;
        return trash;
    }
    const std::string absolute = Join(folder, name);
    const std::string homeFolder = HomeFolder();
    if (!homeFolder.empty() && ::stat(homeFolder.c_str(), &home) == 0 &&
        home.st_dev == file.st_dev) {
        const std::string data = DataHome();
        if (!MakeFolders(data)) {
            trash.error = errno;
            return trash;
        }
        const Fd dataFolder = OpenFolder(data);
        int error = errno;
        const Fd folder =
            dataFolder ? TrashFolder(dataFolder.get(), "Trash", Trust::Home, error) : Fd();
        trash.path = data + "/Trash";
        trash.entryPath = absolute;
        OpenParts(trash, folder, Trust::Home, error);
        return trash;
    }
    const std::string top = TopFolder(folder, file.st_dev);
    if (VolumeHasNoTrash(top)) {
        return trash;
    }
    trash.entryPath = top == "/" ? absolute.substr(1) : absolute.substr(top.size() + 1);
    VolumeTrash(top, trash);
    return trash;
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
    gst::String escaped;
    *escaped.Out() = g_uri_escape_string(entryPath.c_str(), "/", FALSE);
    char date[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string("[Trash Info]\nPath=") + gst::TextOf(escaped) + "\nDeletionDate=" + date +
           "\n";
}

// Writes the whole entry and flushes it; 0, or the error that stopped it.
int WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = SystemFileCalls().write(fd, p, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        p += n;
        left -= std::size_t(n);
    }
    return SystemFileCalls().fsync(fd) == 0 ? 0 : errno;
}

// The names a file may take in the trash: "MyVideo.avi" to "MyVideo.9999.avi".
constexpr int kTrashNames = 9999;

}  // namespace

std::string TrashFolderFor(const std::string& path) {
    OpenedTrash trash = OpenTrash(path);
    return trash.files ? trash.path : std::string();
}

TrashLink::TrashLink(TrashLink&& other) noexcept
    : file_(std::exchange(other.file_, {})),
      info_(std::exchange(other.info_, {})),
      name_(std::exchange(other.name_, {})),
      files_(std::move(other.files_)),
      infos_(std::move(other.infos_)),
      error_(other.error_) {}

TrashLink& TrashLink::operator=(TrashLink&& other) noexcept {
    if (this != &other) {
        Undo();
        file_ = std::exchange(other.file_, {});
        info_ = std::exchange(other.info_, {});
        name_ = std::exchange(other.name_, {});
        files_ = std::move(other.files_);
        infos_ = std::move(other.infos_);
        error_ = other.error_;
    }
    return *this;
}

TrashLink::~TrashLink() {
    Undo();
}

TrashLink TrashLink::Make(const std::string& path) {
    TrashLink link;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return link;  // nothing there to keep
    }
    OpenedTrash trash = OpenTrash(path);
    const auto refuse = [&](int error, const char* what) {
        qCDebug(lcFiles, "%s: %s %s (errno %d)", path.c_str(), what, trash.path.c_str(), error);
        link.error_ = FileError{FileError::Kind::NotKeptInTrash, 0, error};
        return std::move(link);
    };
    if (!trash.files) {
        if (trash.error == 0) {
            qCDebug(lcFiles, "%s: no trash on its volume; replaced for good", path.c_str());
            return link;
        }
        return refuse(trash.error, "cannot use the trash");
    }
    const std::string name = Split(path).second;
    const std::string text = InfoText(trash.entryPath);
    for (int n = 1; n <= kTrashNames; ++n) {
        const std::string trashName = TrashName(name, n);
        const std::string info = trashName + ".trashinfo";
        // The entry is the claim on the name: made exclusively, and whole
        // before the file appears beside it.
        Fd entry(SystemFileCalls().openat(trash.infos.get(), info.c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                          0600));
        if (!entry && errno == EEXIST) {
            continue;
        }
        if (!entry) {
            return refuse(errno, "cannot write to the trash");
        }
        int error = WriteAll(entry.get(), text);
        if (error == 0) {
            error = entry.Close();
        }
        if (error == 0 && SystemFileCalls().linkat(AT_FDCWD, path.c_str(), trash.files.get(),
                                                   trashName.c_str(), 0) == 0) {
            link.file_ = trash.path + "/files/" + trashName;
            link.info_ = trash.path + "/info/" + info;
            link.name_ = trashName;
            link.files_ = std::move(trash.files);
            link.infos_ = std::move(trash.infos);
            return link;
        }
        if (error == 0) {
            error = errno;
        }
        ::unlinkat(trash.infos.get(), info.c_str(), 0);
        if (error == EEXIST) {
            continue;
        }
        if (error == EPERM || error == EOPNOTSUPP) {
            // A volume that cannot link files (FAT) has no trash that keeps
            // the name whole while the file is replaced.
            qCDebug(lcFiles, "%s: its volume links no files; replaced for good", path.c_str());
            return link;
        }
        return refuse(error, "cannot keep it in the trash");
    }
    return refuse(EEXIST, "no free name for it in the trash");
}

void TrashLink::Keep() {
    file_.clear();
    info_.clear();
    name_.clear();
    files_.Reset();
    infos_.Reset();
}

void TrashLink::Undo() {
    if (!name_.empty()) {
        ::unlinkat(files_.get(), name_.c_str(), 0);
        ::unlinkat(infos_.get(), (name_ + ".trashinfo").c_str(), 0);
    }
    Keep();
}

}  // namespace platform
