#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// Operations on texts and paths. A path's separator is '/', or '\' when it holds no '/'.
namespace stringTool {

/// Puts the arguments in the places of "{0}" to "{9}". Any other brace is text, so a faulty translation does no harm.
std::string Format(std::string_view format, const std::vector<std::string>& arguments);

/// Takes `removeString` out until none is left, also where an earlier removal formed it.
std::string Remove(std::string s, std::string_view removeString);
std::string RemoveFirstChars(std::string s, char c);
std::string RemoveLastChars(std::string s, char c);

/// The text between the first `section` after `find` and the next `end`, or the end of `s`.
std::optional<std::string> Substring(std::string_view s, std::string_view find, std::string_view section,
                                     std::string_view end);

// The index of a line that contains `value`, or -1.
int LineIndexOf(const std::vector<std::string>& list, std::string_view value, int startLineIndex);
int LastLineIndexOf(const std::vector<std::string>& list, std::string_view value);
int LastLineIndexOf(const std::vector<std::string>& list, std::string_view value, int startLineIndex);

/// Indents the lines by the braces that begin them.
void MakeBraceIndentation(std::vector<std::string>& list, int tabSize);

/// Splits at every match of a regular expression.
std::vector<std::string> Split(const std::string& s, const std::string& pattern);

/// The whole path when it has no separator.
std::string GetDirectoryName(std::string_view path);
/// The file's name with its extension.
std::string GetFilenameExtension(std::string_view path);
std::string GetFilename(std::string_view path);
std::string GetExtension(std::string_view path);
std::string RemoveExtension(std::string_view path);
/// Creates the folder that would hold `path`, with its parents.
bool CreateDirectory(std::string_view path);

}  // namespace stringTool

/// Two shared buffers for texts that are built often. Copy the text out before calling anything that may use them.
namespace StringBuilderTool {

inline std::string sb;
inline std::string sb2;

inline std::string& Empty(std::string& builder = sb) {
    builder.clear();
    return builder;
}
inline std::string& Empty2() {
    return Empty(sb2);
}
inline std::string& empty() {
    return Empty();
}
inline std::string& empty2() {
    return Empty2();
}

}  // namespace StringBuilderTool

}  // namespace vantrel
