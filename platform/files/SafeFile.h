#pragma once

// A file that replaces its target only when it is complete: it is written
// beside the target under a temporary name (same folder, so the final rename
// stays on one file system), flushed to the disk, then renamed over the
// target. Until then an existing file of that name is untouched, and a file
// that is not committed leaves nothing behind. The rename itself is not
// flushed: after a crash the folder holds the old file or the new one, whole.
// The file a commit replaces goes to the user's trash (see Trash.h), linked
// there before the rename; where its volume has no trash, it is replaced.
//
// The new file is named ".<target>.unfinished-<8 random letters>.tmp" and
// locked for as long as it is open. When a process ends before it could
// remove it (killed, the power gone), the next one to make a file in that
// folder removes it, or RemoveAbandonedFiles does.

#include <cstddef>
#include <string>
#include <string_view>

#include "FileError.h"
#include "platform/posix/Fd.h"

namespace platform {

class SafeFile {
public:
    SafeFile() = default;
    SafeFile(SafeFile&& other) noexcept;
    SafeFile& operator=(SafeFile&& other) noexcept;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    ~SafeFile();  // discards the new file unless it was committed

    // Starts the new file for `path`, a Windows-style or native path (see
    // Paths.h), after removing what was abandoned in its folder. The file is
    // created with mode 0666 less the umask, and no other program knows its
    // name; an advisory lock is all the exclusion POSIX offers beyond that.
    static SafeFile Create(std::string_view path);

    bool IsOpen() const { return bool(fd_); }
    // The new file's descriptor, for a writer that must seek in it (a
    // container format writing its index); -1 when not open. It stays ours.
    int Descriptor() const { return fd_.get(); }
    // Why the last step failed (Kind::None while all is well).
    const FileError& Error() const { return error_; }
    // Where the file goes, for messages: the native path, or the path as it
    // was given when it could not be mapped (see DisplayPath).
    const std::string& Where() const { return where_; }

    // Writes all of `data`, or fails.
    bool Write(const void* data, std::size_t size);
    // Flushes the new file to the disk and gives it the target's name; it takes
    // as long as the disk's flush.
    bool Commit();
    // Throws the new file away; the target stays as it was.
    void Discard();

private:
    bool Fail(int errnum);

    Fd fd_;
    std::string where_;
    std::string temporary_;
    FileError error_;
};

// Removes the files that SafeFiles of ended processes left in `folder` (a
// Windows-style or native path): files of this user with the new files' form
// of name that no one holds locked, however recently they were written.
// Any other file, however much its name looks like a target's, stays.
void RemoveAbandonedFiles(std::string_view folder);

}  // namespace platform
