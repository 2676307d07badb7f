/*
 * Gives tests a throwaway folder and, for a process running as root, small file systems mounted on
 * it that can be filled up or made read-only. The mount functions return the reason for a failure
 * as text, which a test can pass on when it skips. A mount has to be taken off before its
 * TempFolder is destroyed, because a mount point cannot be removed.
 */
#include "tests/common/TempFolder.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, which afterwards holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "vistrel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports instead of throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator has no fixed order; sorting lets tests compare with a plain list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string MountTmpfs(const std::string& folder, const std::string& options) {
    return MountFileSystem(folder, "tmpfs", options);
}

std::string MountFileSystem(const std::string& folder, const std::string& type,
                            const std::string& options) {
    if (::geteuid() != 0) {
        return "mounting a small file system needs root";
    }
    // One namespace serves the whole process. The flag is set only after both steps succeed, so a
    // failed attempt is repeated at the next call.
    static bool unshared = false;
    if (!unshared) {
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("no mount namespace: ") + std::strerror(errno);
        }
        // A new namespace can still share mount events with the old one; without this, test mounts
        // could show up in the rest of the system.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot make mounts private: ") + std::strerror(errno);
        }
        unshared = true;
    }
    if (::mount(type.c_str(), folder.c_str(), type.c_str(), 0, options.c_str()) != 0) {
        return "cannot mount " + type + ": " + std::strerror(errno);
    }
    return {};
}

void Unmount(const std::string& folder) {
    ::umount2(folder.c_str(), MNT_DETACH);
}

std::string RemountReadOnly(const std::string& folder) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        return std::string("cannot remount read-only: ") + std::strerror(errno);
    }
    return {};
}
