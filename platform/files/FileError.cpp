#include "FileError.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/language/Translate.h"

namespace platform {

FileError FileError::FromErrno(int errnum) {
    FileError error;
    // Kept for every kind, though Reason reads it only for Other.
    error.errnum = errnum;
    switch (errnum) {
        case 0:
            error.kind = Kind::None;
            break;
        case ENOENT:
        case ENOTDIR:
            error.kind = Kind::MissingFolder;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            error.kind = Kind::NoPermission;
            break;
        case ENOSPC:
        case EDQUOT:
            error.kind = Kind::DiskFull;
            break;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            error.kind = Kind::InvalidName;
            break;
        default:
            error.kind = Kind::Other;
            break;
    }
    return error;
}

namespace {

// Why the trash could not keep a file. Besides the system's errors, the trash
// says EPERM for a folder of another user's, ENOTDIR for a trash folder that
// is not one, EEXIST for a trash without a free name.
std::string TrashReason(int errnum) {
    switch (errnum) {
        case ENOSPC:
        case EDQUOT:
            return Tr("platform::FileError", "the disk is full");
        case EACCES:
        case EROFS:
            return Tr("platform::FileError", "it cannot be written to");
        case EPERM:
            return Tr("platform::FileError", "its folder belongs to another user");
        case ENOTDIR:
        case ELOOP:
            return Tr("platform::FileError", "its folder is not a plain folder");
        case EEXIST:
            return Tr("platform::FileError", "it holds too many files of that name");
        default:
            return Reason(FileError{FileError::Kind::Other, 0, errnum});
    }
}

}  // namespace

std::string Reason(const FileError& error) {
    switch (error.kind) {
        case FileError::Kind::None:
            return Tr("platform::FileError", "no error");
        case FileError::Kind::MissingFolder:
            return Tr("platform::FileError", "the folder does not exist");
        case FileError::Kind::NoPermission:
            return Tr("platform::FileError", "you have no permission to write there");
        case FileError::Kind::DiskFull:
            return Tr("platform::FileError", "the disk is full");
        case FileError::Kind::UnmappedDrive:
            //: %1 is the drive's letter.
            return Fill(Tr("platform::FileError", "drive %1: is not mapped to a folder"),
                        {std::string_view(&error.drive, 1)});
        case FileError::Kind::InvalidName:
            return Tr("platform::FileError", "that is not a valid file name");
        case FileError::Kind::ControlCharacter:
            return Tr("platform::FileError",
                      "the name contains a line break or another control character");
        case FileError::Kind::NotKeptInTrash:
            //: %1 says why the Trash could not keep the file.
            return Fill(Tr("platform::FileError",
                           "the file it would replace could not be put in the Trash (%1)"),
                        {TrashReason(error.errnum)});
        case FileError::Kind::Other:
            break;
    }
    std::string text = std::strerror(error.errnum);
    if (!text.empty()) {
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string FailureSentence(std::string_view action, std::string_view where,
                            std::string_view reason) {
    // Each action is a sentence of its own, so that a language may order its
    // words as it needs.
    std::string sentence;
    if (action == "save") {
        //: %1 is the file, %2 why it could not be saved ("the disk is full").
        sentence = Tr("platform::FileError", "Could not save %1: %2.");
    } else if (action == "record") {
        //: %1 is the movie's file, %2 why it could not be recorded.
        sentence = Tr("platform::FileError", "Could not record %1: %2.");
    } else {
        return "Could not " + std::string(action) + " " + std::string(where) + ": " +
               std::string(reason) + ".";
    }
    return Fill(sentence, {where, reason});
}

}  // namespace platform
