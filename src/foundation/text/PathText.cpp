#include "foundation/text/PathText.h"

#include <fmt/format.h>

#include <vector>

namespace vantrel::PathText {
namespace {

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 where it is not one.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, least = 0x10000;
    else
        return 0;
    if (text.size() < length) return 0;
    char32_t code = lead & (0x3f >> (length - 1));
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(at) & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code < least || code > 0x10ffff || isSurrogate ? 0 : length;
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
        const std::size_t length = SequenceLength(path);
        const auto lead = static_cast<unsigned char>(path[0]);
        if (length == 0 || lead < 0x20 || lead == 0x7f) {
            characters.push_back(EscapedByte(lead));
            path.remove_prefix(1);
        } else {
            characters.emplace_back(path.substr(0, length));
            path.remove_prefix(length);
        }
    }
    return characters;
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
    if (characters.size() <= most || most < 3) return Joined(characters, 0, characters.size());
    // The file's name says more than the folders above it, so the end keeps the larger half.
    const std::size_t kept = most - 1;
    const std::size_t head = kept * 2 / 5;
    return Joined(characters, 0, head) + "\u2026" +
           Joined(characters, characters.size() - (kept - head), characters.size());
}

}  // namespace vantrel::PathText
