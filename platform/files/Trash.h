#pragma once

// The user's trash, laid out as freedesktop.org desktops share it
// and chosen as GIO's g_file_trash chooses it: the home trash
// ($XDG_DATA_HOME/Trash) for a file on the home folder's volume; on another
// volume $topdir/.Trash/$uid (where the administrator made a sticky .Trash),
// else $topdir/.Trash-$uid, made if need be. Volumes GIO keeps out of the
// trash (system mounts, x-gvfs-notrash) have none here either.

#include <string>

namespace platform {

// A second name for a file, in the trash, made while the file keeps its own:
// the entry in info/ (its original path and the time) is written first, then
// the file is linked into files/. Until Keep, the object takes both away again
// when it goes; a process that ends in between leaves the file under both
// names, which loses neither.
class TrashLink {
public:
    TrashLink() = default;
    TrashLink(TrashLink&& other) noexcept;
    TrashLink& operator=(TrashLink&& other) noexcept;
    TrashLink(const TrashLink&) = delete;
    TrashLink& operator=(const TrashLink&) = delete;
    ~TrashLink();  // undoes the link unless it was kept

    // Links the regular file at the native `path` into its trash. An empty
    // link where there is no such file, or no trash for it (traced).
    static TrashLink Make(const std::string& path);

    explicit operator bool() const { return !file_.empty(); }
    // The file's name in files/, and its entry in info/.
    const std::string& File() const { return file_; }
    const std::string& Info() const { return info_; }

    // The trash keeps the file: the name it had is about to go.
    void Keep();
    // Takes the file and its entry out of the trash again.
    void Undo();

private:
    std::string file_;
    std::string info_;
};

// The trash a file at the native `path` goes to (the folder that holds info/
// and files/), made where the shared layout allows; empty where there is none.
std::string TrashFolderFor(const std::string& path);

}  // namespace platform
