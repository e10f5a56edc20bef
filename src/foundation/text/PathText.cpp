#include "foundation/text/PathText.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace vantrel::PathText {
namespace {

/// The well-formed UTF-8 sequence at the start of `text`: its length, or 0 where it is not one, and its code point.
std::pair<std::size_t, char32_t> Sequence(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) return {1, lead};
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, least = 0x10000;
    else
        return {0, 0};
    if (text.size() < length) return {0, 0};
    char32_t code = lead & (0x3f >> (length - 1));
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) return {0, 0};
        code = (code << 6) | (byte(at) & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < least || code > 0x10ffff || isSurrogate) return {0, 0};
    return {length, code};
}

/// The controls of the second block, the line and paragraph separators, which break the sentence over lines, and the
/// marks that turn the direction of the text, which would show the path's end first.
bool IsHiddenControl(char32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x200e || code == 0x200f || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

std::string EscapedByte(unsigned char byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return fmt::format("\\x{:02x}", byte);
    }
}

/// The path's characters, each as it is shown.
std::vector<std::string> ShownCharacters(std::string_view path) {
    std::vector<std::string> characters;
    while (!path.empty()) {
        const auto [length, code] = Sequence(path);
        if (length == 0 || code < 0x20 || code == 0x7f) {
            characters.push_back(EscapedByte(static_cast<unsigned char>(path[0])));
            path.remove_prefix(1);
        } else {
            characters.push_back(IsHiddenControl(code) ? fmt::format("\\u{:04x}", static_cast<std::uint32_t>(code))
                                                       : std::string(path.substr(0, length)));
            path.remove_prefix(length);
        }
    }
    return characters;
}

/// The columns that a shown character takes: an escape takes one for each of its letters.
std::size_t Width(const std::string& character) {
    return character.size() > 1 && character[0] == '\\' ? character.size() : 1;
}

std::string Joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t at = from; at < to; ++at) text += characters[at];
    return text;
}

}  // namespace

std::string Escaped(std::string_view path) {
    const std::vector<std::string> characters = ShownCharacters(path);
    return Joined(characters, 0, characters.size());
}

std::string Shortened(std::string_view path, std::size_t most) {
    const std::vector<std::string> characters = ShownCharacters(path);
    std::size_t width = 0;
    for (const std::string& character : characters) width += Width(character);
    if (width <= most || most < 3) return Joined(characters, 0, characters.size());
    // The file's name says more than the folders above it, so the end keeps the larger half. An escape is never cut.
    const std::size_t kept = most - 1;
    std::size_t headRoom = kept * 2 / 5, tailRoom = kept - headRoom;
    std::size_t head = 0, tail = characters.size();
    while (Width(characters[head]) <= headRoom) headRoom -= Width(characters[head++]);
    while (tail > head && Width(characters[tail - 1]) <= tailRoom) tailRoom -= Width(characters[--tail]);
    return Joined(characters, 0, head) + "\u2026" + Joined(characters, tail, characters.size());
}

}  // namespace vantrel::PathText
