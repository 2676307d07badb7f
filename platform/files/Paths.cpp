#include "Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::array<std::optional<std::string>, 26>& Mappings() {
    static std::array<std::optional<std::string>, 26> mappings;
    return mappings;
}

int DriveIndex(char letter) {
    const unsigned char c = static_cast<unsigned char>(letter);
    return std::isalpha(c) && c < 0x80 ? std::toupper(c) - 'A' : -1;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry;
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/";
}

// Drops trailing slashes, except the one that is the whole root.
std::string WithoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

bool MapDrive(char letter, std::string_view folder) {
    const int index = DriveIndex(letter);
    if (index < 0 || folder.empty()) {
        return false;
    }
    Mappings()[std::size_t(index)] = std::string(folder);
    return true;
}

bool SetDriveMapping(std::string_view mapping) {
    if (mapping.size() < 3 || mapping[1] != '=') {
        return false;
    }
    return MapDrive(mapping[0], mapping.substr(2));
}

void ClearDriveMappings() {
    for (auto& mapping : Mappings()) {
        mapping.reset();
    }
}

std::optional<std::string> DriveRoot(char letter) {
    const int index = DriveIndex(letter);
    if (index < 0) {
        return std::nullopt;
    }
    if (const auto& mapped = Mappings()[std::size_t(index)]) {
        return WithoutTrailingSlashes(*mapped);
    }
    if (index == 'C' - 'A') {
        return WithoutTrailingSlashes(HomeFolder());
    }
    return std::nullopt;
}

NativePath MapPath(std::string_view path) {
    NativePath result;
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        result.error.kind = FileError::Kind::InvalidName;
        return result;
    }
    std::string rest(path);
    for (char& c : rest) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (rest.size() >= 2 && rest[1] == ':' && DriveIndex(rest[0]) >= 0) {
        const auto root = DriveRoot(rest[0]);
        if (!root) {
            result.error.kind = FileError::Kind::UnmappedDrive;
            result.error.drive = char(std::toupper(static_cast<unsigned char>(rest[0])));
            return result;
        }
        rest.erase(0, 2);
        if (rest.empty() || rest.front() != '/') {
            rest.insert(rest.begin(), '/');
        }
        result.path = *root == "/" ? rest : *root + rest;
        return result;
    }
    result.path = std::move(rest);
    return result;
}

}  // namespace platform
