#pragma once

// The user's trash, laid out as freedesktop.org desktops share it
// and chosen as GIO's g_file_trash chooses it: the home trash
// ($XDG_DATA_HOME/Trash) for a file on the home folder's volume; on another
// volume $topdir/.Trash/$uid (where the administrator made a sticky .Trash),
// else $topdir/.Trash-$uid, made if need be. Volumes GIO keeps out of the
// trash (system mounts, x-gvfs-notrash) have none here either.
//
// Another user may own the folders above a volume's trash (a shared .Trash, a
// world-writable volume) and change them meanwhile: the trash, its info/ and
// its files/ are each opened once, without following a link, checked to be
// the user's own, and every step after that is taken relative to them.

#include <string>

#include "FileError.h"
#include "platform/posix/Fd.h"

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
    // link where there is no such file, or its volume has no trash (traced);
    // an empty one with an error where the trash cannot keep it.
    static TrashLink Make(const std::string& path);

    explicit operator bool() const { return !file_.empty(); }
    // Kind::NotKeptInTrash, with the cause, where the file is there and its
    // volume should have a trash, but the file cannot be kept in it.
    const FileError& Error() const { return error_; }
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
    std::string name_;  // in files/, and with ".trashinfo" in info/
    Fd files_;
    Fd infos_;
    FileError error_;
};

// The trash a file at the native `path` goes to (the folder that holds info/
// and files/), made where the shared layout allows; empty where there is none
// or it cannot be used.
std::string TrashFolderFor(const std::string& path);

}  // namespace platform
