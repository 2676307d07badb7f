#pragma once

// A file descriptor with one owner, closed when the owner lets it go: what the
// system hands out by number (device nodes, inotify, pipes, eventfds).

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Hands the descriptor over to the caller, who closes it.
    int Release() { return std::exchange(fd_, -1); }
    // Closes the descriptor now and says how that went: 0, or the error
    // close() reported (a write the file system could not finish). The
    // descriptor is gone either way.
    int Close() {
        const int fd = Release();
        return fd < 0 || ::close(fd) == 0 ? 0 : errno;
    }
    // Closes what was held and holds `fd` from now on.
    void Reset(int fd = -1) {
        const int old = std::exchange(fd_, fd);
        if (old >= 0 && old != fd) {
            ::close(old);
        }
    }

private:
    int fd_ = -1;
};

}  // namespace platform
