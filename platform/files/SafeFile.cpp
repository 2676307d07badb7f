#include "SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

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
    const int fd = ::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return;
    }
    struct stat opened;
    struct stat named;
    // A file of ours that no one holds was left by a process that ended before
    // it could finish or remove it: a writer holds its lock while it lives.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        Lock(fd) && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        qCDebug(lcFiles, "removing %s, left unfinished", name);
        ::unlinkat(folder, name, 0);
    }
    ::close(fd);
}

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
    : fd_(std::exchange(other.fd_, -1)),
      where_(std::move(other.where_)),
      temporary_(std::exchange(other.temporary_, {})),
      error_(other.error_) {}

SafeFile& SafeFile::operator=(SafeFile&& other) noexcept {
    if (this != &other) {
        Discard();
        fd_ = std::exchange(other.fd_, -1);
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "/" + stem + RandomSuffix() + std::string(kEnd);
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file.fd_ = fd;
            file.temporary_ = std::move(candidate);
            // Held until the file is closed: while it is, no other process
            // takes the file for one left behind.
            static_cast<void>(Lock(fd));
            return file;
        }
        if (errno != EEXIST) {
            file.Fail(errno);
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
    if (fd_ < 0) {
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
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
    if (fd_ < 0) {
        return false;
    }
    if (::fsync(fd_) != 0) {
        return Fail(errno);
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        return Fail(errno);
    }
    // The file replaced goes to the user's trash: linked there first, so that
    // the name holds the old file or the new one at every moment.
    TrashLink replaced = TrashLink::Make(where_);
    if (::rename(temporary_.c_str(), where_.c_str()) != 0) {
        return Fail(errno);  // and the trash lets go of the old file again
    }
    replaced.Keep();
    temporary_.clear();
    return true;
}

void SafeFile::Discard() {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void RemoveAbandonedFiles(std::string_view folder) {
    std::string native(folder);
    if (const NativePath mapped = MapPath(folder); !mapped.error) {
        native = mapped.path;
    }
    DIR* dir = ::opendir(native.empty() ? "." : native.c_str());
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if ((entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN) &&
            LooksLikeOurs(entry->d_name)) {
            RemoveIfAbandoned(::dirfd(dir), entry->d_name);
        }
    }
    ::closedir(dir);
}

}  // namespace platform
