#pragma once

// Windows-style paths on this file system. A drive letter names a root folder:
// drive C: is the user's home folder unless the program maps it elsewhere
// with MapDrive; every other letter is unmapped until mapped the same way.
// Each backslash becomes a slash, and ".." never climbs above a drive's root
// ("C:\..\x" is "C:\x"). A path that begins with "~/" is in the user's home
// folder. Any other path without a drive is taken as it stands: relative to
// the current folder, or absolute when it begins with a slash. No path may
// hold a control character (a line break, a tab, ...): such a name would hide
// what it is.

#include <optional>
#include <string>
#include <string_view>

#include "FileError.h"

namespace platform {

// Maps a drive letter (either case) to a folder. False, and nothing changed,
// for a non-letter or an empty folder.
bool MapDrive(char letter, std::string_view folder);
// Takes one mapping written "X=DIR". False, and nothing changed, when it is
// not of that form.
bool SetDriveMapping(std::string_view mapping);
// Forgets every mapping MapDrive made.
void ClearDriveMappings();

// The folder a drive letter stands for, or nothing when it is unmapped.
std::optional<std::string> DriveRoot(char letter);

struct NativePath {
    std::string path;  // the path on this system; empty on failure
    FileError error;   // UnmappedDrive, InvalidName or ControlCharacter
};

// "C:\pics\cat.bmp" -> "<root of C>/pics/cat.bmp"; "pics\cat.bmp" ->
// "pics/cat.bmp". A drive without a backslash after it ("C:cat.bmp") counts
// from the drive's root, since there is no current folder per drive here.
NativePath MapPath(std::string_view path);

// The path as a message shows it: mapped where it can be, with each control
// character shown as the replacement character (U+FFFD).
std::string DisplayPath(std::string_view path);

// The folder for the user's settings files: $XDG_CONFIG_HOME when it names an
// absolute path, else ~/.config; empty when neither is known.
std::string UserConfigFolder();

}  // namespace platform
