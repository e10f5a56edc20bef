/*
 * Links country names, sprite names and the SVG files of the flags. `SpriteName` builds a prefixed
 * name, and once `Provide` has run the atlas can have `FindFlag` turn it back into a file.
 */
#include "data/CountryFlags.h"

#include "data/GameData.h"
#include "engine/widgets/SpriteAtlas.h"

namespace vantrel::CountryFlags {
namespace {

constexpr std::string_view FLAG_FOLDER = "/usr/share/iso-flags-svg/country-4x3/";

std::optional<SpriteSource> FindFlag(const std::string& spriteName) {
    if (!spriteName.starts_with(SPRITE_PREFIX)) return std::nullopt;
    // What follows the prefix is the country's name as listed, not its code; the code only names
    // the file.
    const std::string_view code = GameData::instance().countrys.FlagCode(spriteName.substr(SPRITE_PREFIX.size()));
    if (code.empty()) return std::nullopt;
    return SpriteSource::FromSvgFile(std::string(FLAG_FOLDER).append(code).append(".svg"));
}

}  // namespace

std::string SpriteName(const std::string& country) {
    const bool isListed = !GameData::instance().countrys.FlagCode(country).empty();
    return std::string(SPRITE_PREFIX) + (isListed ? country : "World");
}

void Provide() {
    SpriteAtlas::AddProvider(FindFlag);
}

}  // namespace vantrel::CountryFlags
