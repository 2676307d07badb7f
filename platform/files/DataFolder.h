#pragma once

// Where a program keeps its own read-only files (sounds and the like), found
// from the place of its executable rather than from where it was built, so an
// installed tree can move: an executable installed as PREFIX/bin/NAME has them
// in PREFIX/share/NAME; one run from where it was built, or from any other
// folder, keeps them beside itself.

#include <string>

namespace platform {

// The data folder of the running program; empty when its executable cannot
// be found.
std::string ProgramDataFolder();

// The data folder of the executable at `executable` (an absolute path).
std::string DataFolderOf(const std::string& executable);

}  // namespace platform
