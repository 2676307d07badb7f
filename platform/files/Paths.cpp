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

// A byte of a C0 or C1 control character (C1 ones in their UTF-8 form, whose
// first byte is 0xC2), or DEL.
bool IsControl(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
        return true;
    }
    return c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

// "/a/./b/../c" -> "/a/c", never climbing above the first slash; a trailing
// slash stays, so that a path naming a folder still does.
std::string WithinRoot(const std::string& rest) {
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos) {
            end = rest.size();
        }
        const std::string part = rest.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) {
        result += "/" + part;
    }
    const bool folder = rest.back() == '/' || rest.ends_with("/.") || rest.ends_with("/..");
    if (result.empty() || folder) {
        result += "/";
    }
    return result;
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
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsControl(path, i)) {
            result.error.kind = FileError::Kind::ControlCharacter;
            return result;
        }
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
        // As on the system these paths come from, ".." stops at the drive's root.
        rest = WithinRoot(rest);
        result.path = *root == "/" ? rest : *root + rest;
        return result;
    }
    if (rest.starts_with("~/")) {
        // The shell's way of naming the home folder, whatever drive C: is.
        const std::string home = WithoutTrailingSlashes(HomeFolder());
        rest.replace(0, 1, home == "/" ? "" : home);
    }
    result.path = std::move(rest);
    return result;
}

std::string DisplayPath(std::string_view path) {
    // The replacement character, which every desktop font has; the control
    // pictures (U+2400...) are missing from the common ones.
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string shown;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!IsControl(path, i)) {
            shown += path[i];
            continue;
        }
        if (static_cast<unsigned char>(path[i]) == 0xC2) {
            ++i;  // the second byte of a C1 control
        }
        shown += kReplacement;
    }
    const NativePath native = MapPath(shown);
    return native.error ? shown : native.path;
}

std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.config" : std::string();
}

}  // namespace platform
