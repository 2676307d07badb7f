#pragma once

// Why a file operation failed, in words a user understands.

#include <string>
#include <string_view>

namespace platform {

struct FileError {
    enum class Kind {
        None,
        MissingFolder,     // a folder on the way does not exist
        NoPermission,      // no right to write there (or a read-only file system)
        DiskFull,          // no space left, or the quota is used up
        UnmappedDrive,     // a drive letter that names no folder
        InvalidName,       // empty, too long, or not a file name at all
        ControlCharacter,  // a line break, tab or other control character in the name
        NotKeptInTrash,    // the file it would replace cannot go to the trash; `errnum` says why
        Other,             // anything else; `errnum` says what
    };

    Kind kind = Kind::None;
    char drive = 0;  // the letter, for UnmappedDrive
    int errnum = 0;  // the system's error number, where there was one

    explicit operator bool() const { return kind != Kind::None; }

    static FileError FromErrno(int errnum);
};

// The reason as a phrase: "the folder does not exist", "drive D: is not mapped
// to a folder", "the disk is full", ...
std::string Reason(const FileError& error);

// One plain sentence: FailureSentence("save", "/home/ana/snap.bmp", reason)
// gives "Could not save /home/ana/snap.bmp: the folder does not exist."
// "save" and "record" are whole sentences in the user's language; another
// action is said in English.
std::string FailureSentence(std::string_view action, std::string_view where,
                            std::string_view reason);

}  // namespace platform
