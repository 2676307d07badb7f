#include "SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <random>
#include <utility>

#include "FileCalls.h"
#include "Log.h"
#include "Paths.h"
#include "Trash.h"

namespace platform {

namespace {

// The folder part of a native path, and the name in it.
std::pair<std::string, std::string> Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// New files are named ".<target>.unfinished-<8 letters or digits>.tmp".
constexpr std::string_view kMark = ".unfinished-";
constexpr std::string_view kEnd = ".tmp";
constexpr std::size_t kSuffixLength = 8;
bool IsSuffixLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool LooksLikeOurs(std::string_view name) {
    const std::size_t tail = kMark.size() + kSuffixLength + kEnd.size();
    if (name.size() < 2 + tail || name.front() != '.' || !name.ends_with(kEnd)) {
        return false;
    }
    const std::string_view mark = name.substr(name.size() - tail, kMark.size());
    const std::string_view suffix =
        name.substr(name.size() - kSuffixLength - kEnd.size(), kSuffixLength);
    for (char c : suffix) {
        if (!IsSuffixLetter(c)) {
            return false;
        }
    }
    return mark == kMark;
}

// Takes the whole file's lock for as long as `fd` is open. Open file
// description locks: they meet every other lock on the file, also those of
// this process taken through another descriptor.
bool Lock(int fd) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Removes `name` in `folder` if it is an abandoned file of ours.
void RemoveIfAbandoned(int folder, const char* name) {
    const Fd fd(::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        return;
    }
    struct stat opened;
    struct stat named;
    // A file of ours that no one holds was left by a process that ended before
    // it could finish or remove it: a writer holds its lock while it lives,
    // and until its file has the target's name.
    if (::fstat(fd.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
        opened.st_uid == ::geteuid() && Lock(fd.get()) &&
        ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        qCDebug(lcFiles, "removing %s, left unfinished", name);
        ::unlinkat(folder, name, 0);
    }
}

// Whether `fd` is still the file named `path`: a sweep may have taken it
// between its creation and its lock.
bool StillNamed(int fd, const std::string& path) {
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The folder's turn for a commit, held while it lives. Commits take their
// turns, so that none replaces a file another has just put in place without
// that file going to the trash, and none puts one old file there twice.
class FolderTurn {
public:
    explicit FolderTurn(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Another commit's turn lasts a link and a rename; the wait is bounded
        // all the same, for a folder some other program keeps locked. Where
        // the folder cannot be locked (a file system without such locks),
        // there is no turn to wait for.
        for (int wait = 0; fd_ && ::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0; ++wait) {
            if (errno != EWOULDBLOCK) {
                qCDebug(lcFiles, "%s: no turns here (errno %d)", folder.c_str(), errno);
                return;
            }
            if (wait == kWaits) {
                busy_ = true;
                return;
            }
            ::usleep(kWaitUs);
        }
    }
    // Whether another holds the folder for longer than any commit takes.
    bool Busy() const { return busy_; }

private:
    static constexpr int kWaits = 5000;
    static constexpr useconds_t kWaitUs = 2000;
    Fd fd_;  // closing it ends the turn
    bool busy_ = false;
};

std::string RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> pick(0, sizeof(kLetters) - 2);
    std::string suffix(kSuffixLength, ' ');
    for (char& c : suffix) {
        c = kLetters[pick(generator)];
    }
    return suffix;
}

}  // namespace

SafeFile::SafeFile(SafeFile&& other) noexcept
    : fd_(std::move(other.fd_)),
      where_(std::move(other.where_)),
      temporary_(std::exchange(other.temporary_, {})),
      error_(other.error_) {}

SafeFile& SafeFile::operator=(SafeFile&& other) noexcept {
    if (this != &other) {
        Discard();
        fd_ = std::move(other.fd_);
        where_ = std::move(other.where_);
        temporary_ = std::exchange(other.temporary_, {});
        error_ = other.error_;
    }
    return *this;
}

SafeFile::~SafeFile() {
    Discard();
}

SafeFile SafeFile::Create(std::string_view path) {
    SafeFile file;
    NativePath native = MapPath(path);
    if (native.error) {
        file.where_ = DisplayPath(path);
        file.error_ = native.error;
        return file;
    }
    file.where_ = std::move(native.path);
    const auto [folder, name] = Split(file.where_);
    if (name.empty() || name == "." || name == "..") {
        file.error_.kind = FileError::Kind::InvalidName;
        return file;
    }
    RemoveAbandonedFiles(folder);
    // Short enough to be a valid name whenever the target's is.
    const std::string stem = "." + name.substr(0, 200) + std::string(kMark);
    // Made without a name and locked before it takes one, where the file
    // system can: no sweep ever finds it unlocked.
    Fd unnamed(
        SystemFileCalls().openat(AT_FDCWD, folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (unnamed && !Lock(unnamed.get())) {
        unnamed.Reset();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "/" + stem + RandomSuffix() + std::string(kEnd);
        if (unnamed) {
            const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
            if (SystemFileCalls().linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(),
                                         AT_SYMLINK_FOLLOW) == 0) {
                file.fd_ = std::move(unnamed);
                file.temporary_ = std::move(candidate);
                return file;
            }
            if (errno == EEXIST) {
                continue;
            }
            unnamed.Reset();  // no /proc: the plain way
        }
        Fd fd(SystemFileCalls().openat(AT_FDCWD, candidate.c_str(),
                                       O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd && errno != EEXIST) {
            file.Fail(errno);
            return file;
        }
        if (!fd) {
            continue;
        }
        // Held until the file has the target's name or is gone: while it is,
        // no other process takes the file for one left behind. A sweep that
        // took it in the moment before costs only a name to try again. (A
        // file system without these locks: written unlocked, as there.)
        const int lockError = Lock(fd.get()) ? 0 : errno;
        const bool sweeping = lockError == EAGAIN || lockError == EACCES;
        if (!sweeping && StillNamed(fd.get(), candidate)) {
            if (lockError != 0) {
                qCDebug(lcFiles, "%s: no lock on this file system (errno %d)", candidate.c_str(),
                        lockError);
            }
            file.fd_ = std::move(fd);
            file.temporary_ = std::move(candidate);
            return file;
        }
    }
    file.Fail(EEXIST);
    return file;
}

bool SafeFile::Fail(int errnum) {
    error_ = FileError::FromErrno(errnum);
    qCDebug(lcFiles, "%s: errno %d", where_.c_str(), errnum);
    Discard();
    return false;
}

bool SafeFile::Write(const void* data, std::size_t size) {
    if (!fd_) {
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = SystemFileCalls().write(fd_.get(), bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(errno);
        }
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool SafeFile::Commit() {
    if (!fd_) {
        return false;
    }
    if (SystemFileCalls().fsync(fd_.get()) != 0) {
        return Fail(errno);
    }
    const FolderTurn turn(Split(where_).first);
    if (turn.Busy()) {
        return Fail(EBUSY);
    }
    // The file replaced goes to the user's trash: linked there first, so that
    // the name holds the old file or the new one at every moment.
    TrashLink replaced = TrashLink::Make(where_);
    if (replaced.Error()) {
        error_ = replaced.Error();
        qCDebug(lcFiles, "%s: the file it replaces cannot be kept; not replaced", where_.c_str());
        Discard();
        return false;
    }
    if (SystemFileCalls().rename(temporary_.c_str(), where_.c_str()) != 0) {
        return Fail(errno);  // and the trash lets go of the old file again
    }
    replaced.Keep();
    temporary_.clear();
    // Only now may the lock go: the file no longer has a name a sweep takes.
    if (const int error = fd_.Close(); error != 0) {
        return Fail(error);
    }
    return true;
}

void SafeFile::Discard() {
    // Removed while still locked, so no sweep takes a name we remove.
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    fd_.Reset();
}

void RemoveAbandonedFiles(std::string_view folder) {
    std::string native(folder);
    if (const NativePath mapped = MapPath(folder); !mapped.error) {
        native = mapped.path;
    }
    struct CloseDir {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, CloseDir> dir(::opendir(native.empty() ? "." : native.c_str()));
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if ((entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN) &&
            LooksLikeOurs(entry->d_name)) {
            RemoveIfAbandoned(::dirfd(dir.get()), entry->d_name);
        }
    }
}

}  // namespace platform
