/*
 * Supplies the table of file-system calls, filled with the system's own functions on first use.
 */
#include "FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

// The system's openat is variadic, so its address does not fit the table's four-argument pointer.
int OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}

}  // namespace

FileCalls& SystemFileCalls() {
    static FileCalls calls{&OpenAt, &::write, &::fsync, &::linkat, &::rename};
    return calls;
}

}  // namespace platform
