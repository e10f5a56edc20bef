#include "foundation/text/ErrorReason.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "foundation/storage/WholeFile.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/stringTool.h"

namespace vantrel {
namespace {

/// The sentence for an error that has none of its own; {0} is the error's name.
constexpr const char* ANY_OTHER_KEY = "the system reports the error {0}";

/// The English text, which is the key of its row in the string table; null where the error has no row of its own.
const char* SystemErrorKey(int number) {
    switch (number) {
        case ENOSPC:
        case EDQUOT: return "the disk is full. Free some space on it";
        case EACCES:
        case EPERM:
            return "the game has no permission to use the file or its folder. Check their owner and permissions";
        case EROFS: return "the disk is read-only. Make it writable";
        case EFBIG: return "the file would be larger than the system allows. Raise the limit on the size of files";
        case EIO: return "the disk reported an input/output error. Check the disk";
        case EISDIR: return "a folder is in its place. Move that folder somewhere else";
        case ELOOP: return "its links go round in a loop. Make them lead to a file or a folder";
        // A folder where a new file is to be made gives it, as well as a file where a folder is to be.
        case ENOTDIR: return "a file stands where a folder should be. Move that file somewhere else";
        case EEXIST: return "something else is already there. Move it somewhere else";
        case ENOENT: return "a folder in its path is missing. Connect the drive that holds it, or make the folder";
        case ENAMETOOLONG: return "its name is too long for the system. Choose a shorter --data-dir";
        case EBUSY:
        case ETXTBSY: return "another program is using it. Close that program";
        case EMFILE: return "the game has too many files open. Start the game again";
        case ENFILE: return "the system has too many files open. Close some other programs";
        case ENOMEM: return "there is not enough memory. Close some other programs";
        case ENXIO:
        case ENODEV: return "the drive or device that holds it is not there. Connect it again";
        case ESTALE:
        case ETIMEDOUT:
        case ENOTCONN:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH: return "the network or removable drive that holds it was lost. Connect it again";
        default: return nullptr;
    }
}

bool IsSystemError(std::error_code error) {
    return error.category() == std::generic_category() || error.category() == std::system_category();
}

const char* KeyOf(std::error_code error) {
    if (error == WholeFile::Fault::NotARegularFile) return "it is not a regular file. Move it somewhere else";
    if (error == WholeFile::Fault::TooLarge) return "it is far too large to be a save. Move it somewhere else";
    return IsSystemError(error) ? SystemErrorKey(error.value()) : nullptr;
}

/// The name that the player can look up: "EXDEV", or the error's kind and number where the system has no name.
std::string NameOf(std::error_code error) {
    const char* name = IsSystemError(error) ? strerrorname_np(error.value()) : nullptr;
    return name ? name : fmt::format("{} {}", error.category().name(), error.value());
}

}  // namespace

std::string ErrorReason(std::error_code error) {
    if (const char* key = KeyOf(error)) return Localization::Get(key);
    return stringTool::Format(Localization::Get(ANY_OTHER_KEY), {NameOf(error)});
}

}  // namespace vantrel
