#pragma once

#include <string>

/// The flags of `GameData::countrys` as sprites. They come from the system's package of flags, each on first use.
namespace vantrel::CountryFlags {

inline constexpr std::string_view SPRITE_PREFIX = "Flag/";

/// The sprite of a country's flag. A name that is not in the list, such as one sent with a score, gets the world's.
std::string SpriteName(const std::string& country);
/// Offers the flags to the sprite atlas.
void Provide();

}  // namespace vantrel::CountryFlags
