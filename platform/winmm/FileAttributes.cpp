/*
 * Answers from stat, so a symbolic link gets its target's attributes.
 */
#include "FileAttributes.h"

#include <sys/stat.h>

namespace platform {

DWORD GetFileAttributesA(const char* name) {
    struct stat info = {};
    if (!name || !*name || ::stat(name, &info) != 0) {
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // The owner's write bit alone decides, whichever user runs the process.
    if (!(info.st_mode & S_IWUSR)) {
        attributes |= FILE_ATTRIBUTE_READONLY;
    }
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace platform
