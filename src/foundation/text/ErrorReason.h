// Why a file could not be read or written, in the player's language.
#pragma once

#include <string>
#include <system_error>

namespace vantrel {

/// The reason, in the string table's language, for the errors that a player can do something about: a full disk or
/// quota, no permission, a read-only disk, a file-size limit, a failing disk, a path that is not a file, and a file
/// where a folder should be. Any other error gives the system's own text. It follows a colon in a sentence: no full
/// stop, and a capital only where the language puts one there, as German does.
std::string ErrorReason(std::error_code error);

}  // namespace vantrel
