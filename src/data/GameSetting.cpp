/*
 * Puts the settings into effect on the running game. The setters for volume and language store a
 * value and pass it on at once, while the graphics choice waits for `Apply`, which `LoadApply` and
 * `SaveApply` call after the storage step. `Initialize` goes back to the defaults and blocks
 * saving until the next `Load`.
 */
#include "data/GameSetting.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameRealtimeManager.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/host/Screen.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/DistanceLOD.h"
#include "foundation/tools/ScreenTool.h"

namespace vantrel {
namespace {

struct GraphicsLevel {
    int quality;
    int firstDetailLevel;
    int maxWidth;
    int maxHeight;
};

/// In the order of `GameSetting::Graphics`.
constexpr std::array<GraphicsLevel, 4> GRAPHICS_LEVELS = {
    {{6, 1, 1280, 720}, {7, 1, 1280, 720}, {8, 0, 1280, 720}, {8, 0, 1920, 1080}}};

constexpr float FRAME_RATE_LIMIT = 15;
constexpr std::size_t MUSIC_CATEGORY = 0;
constexpr std::size_t EFFECT_CATEGORY = 1;

// With no audio controller the volume is kept only in the setting.
void SetCategoryVolume(std::size_t category, float volume) {
    if (auto* audio = AudioController::instance()) audio->categorys.at(category).volume = volume;
}

/// Shrinks until the side that exceeds its cap by fewer pixels meets it.
Vector2Int Capped(const Vector2Int& device, const Vector2Int& cap) {
    const Vector2 size = device;
    const Vector2 excess = device - cap;
    if (excess.x <= 0 || excess.y <= 0) return device;
    // For a 2560x1600 display and a 1280x720 cap the excess is 1280 and 880, so the height becomes
    // 720 and the width 2560 - 2560 * 880 / 1600 = 1152. The other side may stay above its cap:
    // 3440x1440 gives 1720x720.
    if (excess.x > excess.y) return {static_cast<int>(size.x - size.x * excess.y / size.y), cap.y};
    return {cap.x, static_cast<int>(size.y - size.y * excess.x / size.x)};
}

}  // namespace

void GameSetting::Initialize() {
    _load = false;
    GameRealtimeManager::instance();
    // Resets just the plain fields of the base. The volumes and the language are private members,
    // so the setters below reset them, and `setLanguage` must follow because it replaces
    // `speedUnit`.
    static_cast<GameSettingValues&>(*this) = {};
    setBGM(1);
    setEffect(1);
    setLanguage(GameData::instance().systemLanguage());
}

void GameSetting::Apply() {
    const GraphicsLevel& level = GRAPHICS_LEVELS.at(static_cast<std::size_t>(graphics));
    QualitySettings::SetQualityLevel(level.quality);
    DistanceLOD::beginLevel = level.firstDetailLevel;
    ChangeResolution(level.maxWidth, level.maxHeight);
    QualitySettings::setVSyncCount(0);
    CTime::instance().setFrameRateLimit(FRAME_RATE_LIMIT);
}

void GameSetting::LoadApply() {
    Load();
    Apply();
}

void GameSetting::SaveApply() {
    Save();
    Apply();
}

void GameSetting::ChangeResolution(int changeWidth, int changeHeight) {
    // Read once, so each change starts from the display's full size and a higher level can undo
    // the shrinking of a lower one.
    if (!_deviceResolution) _deviceResolution = Screen::displaySize();
    const Vector2Int size = Capped(*_deviceResolution, {changeWidth, changeHeight});
    Screen::SetResolution(size.x, size.y);
    ScreenTool::Refresh(size.x, size.y);
}

// Asking sets the flag as well: with `tutorial` at 1, `Race` (2) gives true and leaves 3, and
// asking again gives false.
bool GameSetting::IsTutorial(Tutorial flag) {
    const auto bits = static_cast<int>(flag);
    if ((tutorial & bits) != 0) return false;
    tutorial |= bits;
    return true;
}

void GameSetting::setBGM(float volume) {
    _BGM = volume;
    SetCategoryVolume(MUSIC_CATEGORY, volume);
}

void GameSetting::setEffect(float volume) {
    _effect = volume;
    SetCategoryVolume(EFFECT_CATEGORY, volume);
}

void GameSetting::setLanguage(std::string language) {
    _language = std::move(language);
    GameData& data = GameData::instance();
    // Comes before the unit and the font are read from `data`, so that they belong to the new
    // language. A unit that the user chose is overwritten.
    data.SetLocalize(_language);
    speedUnit = data.speedUnit();
    Localization::font = data.defaultFont;
    Localization::setLanguage(_language);
}

// The pointer goes into the vector, so it must not be kept once entries are added, removed or
// loaded again.
GameSetting::AdminMotorbike* GameSetting::FindAdminMotorbike(std::string_view companyModelName) {
    const auto found = std::ranges::find(adminMotorbikes, companyModelName, &AdminMotorbike::companyModelName);
    return found == adminMotorbikes.end() ? nullptr : &*found;
}

}  // namespace vantrel
