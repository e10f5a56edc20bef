// A path as the player is shown it. A folder's name may hold any bytes but a slash and a null: a line feed would break
// the sentence over two lines, and a byte that is not UTF-8 would show as a box or a question mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::PathText {

/// The most characters of a path that a popup shows: a longer one is shortened in the middle, so that the sentence
/// around it keeps its size.
inline constexpr std::size_t MOST_SHOWN = 90;

/// Control characters and bytes that are not UTF-8 are written out as `\n`, `\t`, `\x1b` or `\xff`, and the characters
/// that would break the line or turn the text's direction as `\u2028` or `\u202e`; a backslash stays as it is.
std::string Escaped(std::string_view path);
/// The same, shortened in the middle to `most` characters with "…" where it is longer, keeping both ends: the folder
/// that it begins in, and the file's own name. An escape counts as the characters that it is written with.
std::string Shortened(std::string_view path, std::size_t most = MOST_SHOWN);

}  // namespace vantrel::PathText
