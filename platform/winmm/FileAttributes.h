#pragma once

// The attribute query of the file system.

#include "Winmm.h"

namespace platform {

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// The attribute bits of the file or directory `name` (a path, relative to the
// current directory unless absolute), or INVALID_FILE_ATTRIBUTES when there is
// none. Read-only means the owner may not write it.
DWORD GetFileAttributesA(const char* name);

}  // namespace platform
