#include "FileError.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace platform {

FileError FileError::FromErrno(int errnum) {
    FileError error;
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
            return "the disk is full";
        case EACCES:
        case EROFS:
            return "it cannot be written to";
        case EPERM:
            return "its folder belongs to another user";
        case ENOTDIR:
        case ELOOP:
            return "its folder is not a plain folder";
        case EEXIST:
            return "it holds too many files of that name";
        default:
            return Reason(FileError{FileError::Kind::Other, 0, errnum});
    }
}

}  // namespace

std::string Reason(const FileError& error) {
    switch (error.kind) {
        case FileError::Kind::None:
            return "no error";
        case FileError::Kind::MissingFolder:
            return "the folder does not exist";
        case FileError::Kind::NoPermission:
            return "you have no permission to write there";
        case FileError::Kind::DiskFull:
            return "the disk is full";
        case FileError::Kind::UnmappedDrive:
            return std::string("drive ") + error.drive + ": is not mapped to a folder";
        case FileError::Kind::InvalidName:
            return "that is not a valid file name";
        case FileError::Kind::ControlCharacter:
            return "the name contains a line break or another control character";
        case FileError::Kind::NotKeptInTrash:
            return "the file it would replace could not be put in the Trash (" +
                   TrashReason(error.errnum) + ")";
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
    std::string sentence = "Could not ";
    sentence.append(action).append(" ").append(where).append(": ").append(reason).append(".");
    return sentence;
}

}  // namespace platform
