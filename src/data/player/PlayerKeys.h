#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// Helpers for the keys of the current player.
namespace vantrel::PlayerKeys {

/// Makes the player's category the one in force.
void UseCategory();
/// Empty when it is missing.
std::string LoadText(std::string_view key);
/// Sets the key and asks for a save.
void SaveText(std::string_view key, std::string_view text);

/// A state of one character: "-" for any number below 0, else its digit.
inline char ToCharacter(int state) {
    return state < 0 ? '-' : static_cast<char>('0' + std::min(state, 9));
}

inline int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace vantrel::PlayerKeys
