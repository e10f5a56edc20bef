/*
 * Directs preference access to the current player's category. The category is shared static state,
 * so these helpers set it again before each read or write.
 */
#include "data/player/PlayerKeys.h"

#include "data/GameData.h"
#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {

void PlayerKeys::UseCategory() {
    PlayerPrefsTool::category = GameData::playerPrefsCategory();
}

std::string PlayerKeys::LoadText(std::string_view key) {
    UseCategory();
    return PlayerPrefsTool::GetString(key, "");
}

void PlayerKeys::SaveText(std::string_view key, std::string_view text) {
    UseCategory();
    PlayerPrefsTool::SetString(key, text);
    PlayerPrefsTool::Save();
}

}  // namespace vantrel
