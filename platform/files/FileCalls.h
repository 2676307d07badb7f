#pragma once

// The file-system calls that safe files and the trash make, in one table: the
// system's own calls, unless a test stands between the layer and the system
// there (a slow flush, a disk that fills at one step, another process acting
// between two steps). Replace entries only while no file is being written.

#include <sys/types.h>

#include <cstddef>

namespace platform {

struct FileCalls {
    int (*openat)(int folder, const char* name, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*rename)(const char* from, const char* to);
};

// The process's table.
FileCalls& SystemFileCalls();

}  // namespace platform
