/*
 * Reads and writes the settings under their own category of the stored preferences. `VisitSaved`
 * holds the one list of keys, fields and ranges, and `Load`, `Save` and `Describe` each pass it a
 * visitor, so loading and saving cannot drift apart. The `LoadField` overloads keep a field's
 * present value when the stored one cannot be used, which is why `Load` resets the settings to
 * their defaults first. `Save` writes nothing until `Load` has run.
 */
#include "data/GameSetting.h"

#include <cmath>

#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {
namespace {

using AdminMotorbike = GameSetting::AdminMotorbike;
using AdminMotorbikes = std::vector<AdminMotorbike>;

void LoadField(std::string_view key, bool& field) {
    field = PlayerPrefsTool::GetBool(key, field);
}

void LoadField(std::string_view key, int& field) {
    field = PlayerPrefsTool::GetInt(key, field);
}

void LoadField(std::string_view key, std::string& field) {
    field = PlayerPrefsTool::GetString(key, field);
}

// A stored NaN or infinity is dropped, and the field keeps the value it had.
void LoadField(std::string_view key, float& field) {
    const float stored = PlayerPrefsTool::GetFloat(key, field);
    if (std::isfinite(stored)) field = stored;
}

// Enums are stored as their number. One that `EnumName` has no name for is dropped, so it never
// reaches a `switch` or an array index such as the one in `Apply`.
template <class Enum>
    requires std::is_enum_v<Enum>
void LoadField(std::string_view key, Enum& field) {
    const auto stored = static_cast<Enum>(PlayerPrefsTool::GetInt(key, static_cast<int>(field)));
    if (!EnumName(stored).empty()) field = stored;
}

// Reads into a copy, so a value out of range is ignored rather than clamped: a stored sensitivity
// of 25, with the range 1 to 20, leaves the default 6 and not 20.
template <class Number>
void LoadField(std::string_view key, Number& field, Number min, Number max) {
    Number stored = field;
    LoadField(key, stored);
    if (stored >= min && stored <= max) field = stored;
}

// `Motorbike` is deduced as const when saving and as non-const when loading, so one list of names
// serves both. The `motorbike` reference is left out because it is not saved.
template <class Motorbike, class Visitor>
void VisitAdmin(Motorbike& motorbike, Visitor visit) {
    visit("companyModelName", motorbike.companyModelName);
    visit("speed", motorbike.speed);
    visit("torque", motorbike.torque);
    visit("curve", motorbike.curve);
    visit("brake", motorbike.brake);
}

void LoadField(std::string_view key, AdminMotorbikes& motorbikes) {
    PlayerPrefsTool::GetList(key, motorbikes, [] {
        AdminMotorbike motorbike;
        VisitAdmin(motorbike, [](std::string_view name, auto& field) { LoadField(name, field); });
        return motorbike;
    });
}

template <class T>
void SaveField(std::string_view key, const T& field) {
    if constexpr (std::is_enum_v<T>) {
        PlayerPrefsTool::SetInt(key, static_cast<int>(field));
    } else {
        PlayerPrefsTool::Set(key, field);
    }
}

// Being no template, this overload is preferred to the one above for the motorbike list.
void SaveField(std::string_view key, const AdminMotorbikes& motorbikes) {
    PlayerPrefsTool::SetList(key, motorbikes, [](const AdminMotorbike& motorbike) {
        VisitAdmin(motorbike, [](std::string_view name, const auto& field) { SaveField(name, field); });
    });
}

}  // namespace

// The keys are the names in the player's stored data: renaming one abandons the value saved under
// it. The optional last two arguments are the range, which loading checks and the other visitors
// ignore.
template <class Visitor>
void GameSetting::VisitSaved(Visitor visit) {
    visit("installRun", installRun);
    visit("tutorial", tutorial);
    visit("showTotalInformation", showTotalInformation);
    visit("showTotalInformationTab", showTotalInformationTab, 0, 1);
    visit("graphics", graphics);
    visit("camera", camera);
    visit("drivingGuide", drivingGuide);
    visit("speedUnit", speedUnit);
    visit("controller", controller);
    visit("controllerGuide", controllerGuide);
    visit("buttonHandleSensitivity", buttonHandleSensitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
    visit("buttonAcceleratorSensitivity", buttonAcceleratorSensitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
    visit("touchHandleSensitivity", touchHandleSensitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
    visit("touchAcceleratorSensitivity", touchAcceleratorSensitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
    visit("accelerometerSensitivity", accelerometerSensitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
    visit("controllerReverse", controllerReverse);
    // The bounds need the field's exact type, since `LoadField` deduces `Number` from all three
    // arguments: a plain 0 and 1 would not compile here.
    visit("BGM", _BGM, 0.f, 1.f);
    visit("effect", _effect, 0.f, 1.f);
    visit("language", _language);
    visit("country", country);
    visit("gameServiceMenu", gameServiceMenu);
    visit("starPointReviewMessage", starPointReviewMessage);
    visit("setWorldRecordPublicProfileMessages[0]", setWorldRecordPublicProfileMessages[0]);
    visit("setWorldRecordPublicProfileMessages[1]", setWorldRecordPublicProfileMessages[1]);
    visit("automaticDriving", automaticDriving);
    visit("administratorMenu", administratorMenu);
    visit("administratorUserAI", administratorUserAI);
    visit("adminRewardMessage", adminRewardMessage);
    visit("adminMotorbikes", adminMotorbikes);
    visit("bugFix_160502_ModifyDataByGuestUserNameToDataByGuestID",
          bugFix_160502_ModifyDataByGuestUserNameToDataByGuestID);
    visit("bugFix_160502_ModifyDataByUserNameToDataByID", bugFix_160502_ModifyDataByUserNameToDataByID);
    visit("purchaseMotorbikeAdvertise", purchaseMotorbikeAdvertise);
    visit("downloadMillionBonus300Oil", downloadMillionBonus300Oil);
    visit("downloadTenMillionBonus1000Oil", downloadTenMillionBonus1000Oil);
    visit("download15MillionBonus500Oil", download15MillionBonus500Oil);
}

void GameSetting::Describe(Fields& fields) {
    VisitSaved([&]<class T>(std::string_view key, T& field, auto... /*range*/) {
        if constexpr (!std::is_same_v<T, AdminMotorbikes>) fields.Add(key, field);
    });
}

void GameSetting::Load() {
    // Must come first: it supplies the defaults that the reads fall back on, and it clears
    // `_load`, which is therefore set after it.
    Initialize();
    _load = true;
    PlayerPrefsTool::category = PLAYER_PREFS_CATEGORY;
    // Lasts until the function returns, so it covers all the reads below. `Save` does the same,
    // and the two must agree.
    const PlayerPrefsTool::Raised withoutTags(PlayerPrefsTool::encryptionLock);
    VisitSaved([this](std::string_view key, auto& field, auto... range) {
        // The language brings its own unit, so the stored unit is read after it, and wins over it.
        if (key == "speedUnit") return;
        LoadField(key, field, range...);
        // `LoadField` only fills the member; the setter passes the volume on to the audio.
        if (key == "BGM") setBGM(_BGM);
        if (key == "effect") setEffect(_effect);
        if (key == "language") {
            setLanguage(_language);
            // `setLanguage` has just put the language's unit in `speedUnit`, so that unit stays if
            // none is stored.
            LoadField("speedUnit", speedUnit);
        }
    });
}

void GameSetting::Save() {
    // Without this, a save before `Load`, or after a bare `Initialize`, would overwrite the
    // player's stored choices with defaults.
    if (!_load) return;
    PlayerPrefsTool::category = PLAYER_PREFS_CATEGORY;
    const PlayerPrefsTool::Raised withoutTags(PlayerPrefsTool::encryptionLock);
    VisitSaved([](std::string_view key, const auto& field, auto... /*range*/) { SaveField(key, field); });
    PlayerPrefsTool::Save();
}

}  // namespace vantrel
