#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// An encoder of the tests' own, so that the game's is not checked against itself.
inline std::string ToBase64(std::string_view bytes) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? group[i] & 0xFF : 0);
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? ALPHABET[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace vantrel
