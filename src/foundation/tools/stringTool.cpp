/*
 * Text and path helpers that keep no state between calls. The path functions build on one another:
 * LastSeparator finds the cut, GetFilenameExtension takes what follows it, and the other name
 * functions work from that. The line searches share SearchLines, with a step of 1 or -1. Several
 * functions rely on `npos` as a length meaning the rest of the text, and on `npos + 1` wrapping to
 * 0.
 */
#include "foundation/tools/stringTool.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace vantrel::stringTool {

namespace {

constexpr std::size_t NOT_FOUND = std::string::npos;

std::size_t LastSeparator(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash != NOT_FOUND ? slash : path.rfind('\\');
}

int SearchLines(const std::vector<std::string>& list, std::string_view value, int index, int step) {
    // A start outside the list gives -1 at once, as for an empty list, where the backward search
    // starts at -1.
    for (; index >= 0 && index < std::ssize(list); index += step) {
        if (list[index].find(value) != NOT_FOUND) return index;
    }
    return -1;
}

}  // namespace

std::string Format(std::string_view format, const std::vector<std::string>& arguments) {
    constexpr std::size_t PLACE_LENGTH = 3;
    std::string text;
    while (!format.empty()) {
        // A character below '0' becomes a huge number in the cast, so the one comparison rejects
        // it too. With the single argument "a", "{0}/{1}" gives "a/{1}".
        const bool isPlace = format.size() >= PLACE_LENGTH && format[0] == '{' && format[2] == '}' &&
                             static_cast<std::size_t>(format[1] - '0') < arguments.size();
        text += isPlace ? arguments[format[1] - '0'] : format.substr(0, 1);
        format.remove_prefix(isPlace ? PLACE_LENGTH : 1);
    }
    return text;
}

std::string Remove(std::string s, std::string_view removeString) {
    // An empty text would be found at 0 forever.
    if (removeString.empty()) return s;
    // Each search starts from the beginning again, so "aabb" without "ab" becomes empty and not
    // "ab".
    for (std::size_t at = s.find(removeString); at != NOT_FOUND; at = s.find(removeString)) {
        s.erase(at, removeString.size());
    }
    return s;
}

std::string RemoveFirstChars(std::string s, char c) {
    return s.erase(0, s.find_first_not_of(c));
}

std::string RemoveLastChars(std::string s, char c) {
    return s.erase(s.find_last_not_of(c) + 1);
}

std::optional<std::string> Substring(std::string_view s, std::string_view find, std::string_view section,
                                     std::string_view end) {
    // Each marker is cut off with all before it, so `section` is searched only after `find`. With
    // "a", "[" and "]", "a=[x]" gives "x".
    for (std::string_view marker : {find, section}) {
        const std::size_t at = s.find(marker);
        if (at == NOT_FOUND) return std::nullopt;
        s.remove_prefix(at + marker.size());
    }
    return std::string(s.substr(0, s.find(end)));
}

int LineIndexOf(const std::vector<std::string>& list, std::string_view value, int startLineIndex) {
    return SearchLines(list, value, std::max(startLineIndex, 0), 1);
}

int LastLineIndexOf(const std::vector<std::string>& list, std::string_view value) {
    return LastLineIndexOf(list, value, static_cast<int>(list.size()) - 1);
}

int LastLineIndexOf(const std::vector<std::string>& list, std::string_view value, int startLineIndex) {
    return SearchLines(list, value, startLineIndex, -1);
}

void MakeBraceIndentation(std::vector<std::string>& list, int tabSize) {
    int indent = 0;
    for (std::string& line : list) {
        // Tested before the spaces go in, which would hide the brace. A closing brace steps back
        // before its own line is indented and an opening one steps in after, so with a tab of 4
        // the lines "{", "x", "}" get 0, 4 and 0 spaces.
        const bool opens = line.starts_with('{');
        if (line.starts_with('}') && indent >= tabSize) indent -= tabSize;
        line.insert(0, indent, ' ');
        if (opens) indent += tabSize;
    }
}

std::vector<std::string> Split(const std::string& s, const std::string& pattern) {
    const std::regex separator(pattern);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::sregex_iterator match(s.begin(), s.end(), separator), last; match != last; ++match) {
        pieces.push_back(s.substr(start, match->position() - start));
        start = match->position() + match->length();
    }
    // The rest after the last match is a piece even when empty: "a,b," split at "," gives "a", "b"
    // and "".
    pieces.push_back(s.substr(start));
    return pieces;
}

std::string GetDirectoryName(std::string_view path) {
    return std::string(path.substr(0, LastSeparator(path)));
}

std::string GetFilenameExtension(std::string_view path) {
    return std::string(path.substr(LastSeparator(path) + 1));
}

std::string GetFilename(std::string_view path) {
    const std::string name = GetFilenameExtension(path);
    return name.substr(0, name.rfind('.'));
}

std::string GetExtension(std::string_view path) {
    const std::string name = GetFilenameExtension(path);
    const std::size_t dot = name.rfind('.');
    return dot == NOT_FOUND ? std::string() : name.substr(dot + 1);
}

std::string RemoveExtension(std::string_view path) {
    const std::size_t length = GetExtension(path).size();
    // The extra 1 is the dot: "a/b.txt" loses 4 characters.
    if (length > 0) path.remove_suffix(length + 1);
    return std::string(path);
}

bool CreateDirectory(std::string_view path) {
    std::error_code error;
    // With the error code, a failure of the file system is returned and not thrown. A folder that
    // already exists is no error.
    std::filesystem::create_directories(GetDirectoryName(path), error);
    return !error;
}

}  // namespace vantrel::stringTool
