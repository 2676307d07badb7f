#pragma once

#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Names() const;  // what the folder holds, sorted

private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

// A small file system of its own, mounted on `folder` in a mount namespace of
// this process (needs root). Empty `why` on success; otherwise why not.
std::string MountTmpfs(const std::string& folder, const std::string& options);
// The same for a file system of another type without a device ("ramfs").
std::string MountFileSystem(const std::string& folder, const std::string& type,
                            const std::string& options);
void Unmount(const std::string& folder);
// Makes the file system mounted on `folder` read-only. Empty on success.
std::string RemountReadOnly(const std::string& folder);
