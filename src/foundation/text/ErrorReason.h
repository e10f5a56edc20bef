// Why a file could not be read or written, in the player's language.
#pragma once

#include <string>
#include <system_error>

namespace vantrel {

/// The reason, in the string table's language, with what the player can do about it: a full disk or quota, no
/// permission, a read-only or failing disk, a file-size limit, a missing folder, a name too long, a path that is not
/// a file or that a file or a folder stands in the way of, a link loop, a file that another program holds, too many
/// open files, a lack of memory, and a device or a network drive that is gone. Any other error is named, as in
/// "EXDEV", in a sentence of the same language. It follows a colon in a sentence: no full stop, and a capital only
/// where the language puts one there, as German does.
std::string ErrorReason(std::error_code error);

}  // namespace vantrel
