#include "foundation/text/ErrorReason.h"

#include <cerrno>

#include "foundation/storage/WholeFile.h"
#include "foundation/text/Localization.h"

namespace vantrel {
namespace {

/// The English text, which is the key of its row in the string table; null where the system's text must do.
const char* SystemErrorKey(int number) {
    switch (number) {
        case ENOSPC:
        case EDQUOT: return "the disk is full. Free some space on it";
        case EACCES:
        case EPERM:
            return "the game has no permission to use the file or its folder. Check their owner and permissions";
        case EROFS: return "the disk is read-only";
        case EFBIG: return "the file would be larger than the system allows";
        case EIO: return "the disk reported an input/output error. Check the disk";
        case EISDIR: return "a folder is in its place";
        case ELOOP: return "its links go round in a loop";
        // Not EEXIST: a folder where a new file is to be made gives it as well as a file where a folder is to be.
        case ENOTDIR: return "a file stands where a folder should be";
        default: return nullptr;
    }
}

const char* KeyOf(std::error_code error) {
    if (error == WholeFile::Fault::NotARegularFile) return "it is not a regular file";
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        return SystemErrorKey(error.value());
    }
    return nullptr;
}

}  // namespace

std::string ErrorReason(std::error_code error) {
    const char* key = KeyOf(error);
    return key ? Localization::Get(key) : error.message();
}

}  // namespace vantrel
