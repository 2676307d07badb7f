/*
 * Follows /proc/self/exe to the running executable, then chooses a folder from the shape of its
 * path and what exists on disk. The answer is worked out once and kept.
 */
#include "DataFolder.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string DataFolderOf(const std::string& executable) {
    const fs::path program(executable);
    const fs::path folder = program.parent_path();
    if (folder.filename() == "bin") {
        const fs::path shared = folder.parent_path() / "share" / program.filename();
        std::error_code error;
        // With an error_code a failed check gives false instead of throwing, and the executable's
        // own folder is used.
        if (fs::is_directory(shared, error)) {
            return shared.string();
        }
    }
    return folder.string();
}

std::string ProgramDataFolder() {
    static const std::string folder = [] {
        std::error_code error;
        const fs::path executable = fs::read_symlink("/proc/self/exe", error);
        return error ? std::string() : DataFolderOf(executable.string());
    }();
    return folder;
}

}  // namespace platform
