#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/GameSettingValues.h"
#include "engine/math/Math.h"
#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

class MotorbikeController;

/// The user's choices, a few one-time flags and the developer's switches, shared by all players of the device. They
/// are saved without integrity tags, so a stored value that is out of range reads as its default.
class GameSetting : public GameSettingValues, public EasyScriptableObject<GameSetting> {
public:
    static constexpr const char* ASSET_PATH = "Prefab/Manager/GameSetting";
    static constexpr const char* PLAYER_PREFS_CATEGORY = "[GameSetting] ";

    static GameSetting& instance() { return CachedInstance(); }
    void Describe(Fields& fields);

    void Initialize();
    void Load();
    /// Before `Load` it does nothing.
    void Save();
    /// Puts the graphics level, the resolution and the game clock's frame-rate limit into effect.
    void Apply();
    void LoadApply();
    void SaveApply();
    /// Keeps the device's shape, and shrinks it only when both of its sides are above the cap.
    void ChangeResolution(int changeWidth, int changeHeight);

    /// True the first time that it is asked for that tutorial. Nothing is saved.
    bool IsTutorial(Tutorial flag);

    /// The music's volume, 0..1.
    float BGM() const { return _BGM; }
    void setBGM(float volume);
    /// The volume of the sound effects, 0..1.
    float effect() const { return _effect; }
    void setEffect(float volume);
    const std::string& language() const { return _language; }
    /// Also takes the language's speed unit.
    void setLanguage(std::string language);

    float inGameTouchHandleSensitivity() const { return touchHandleSensitivity + 2; }
    float inGameTouchAcceleratorSensitivity() const { return touchAcceleratorSensitivity + 2; }
    float inGameAccelerometerSensitivity() const { return (accelerometerSensitivity - 1) * 0.167f + 1; }

    AdminMotorbike* FindAdminMotorbike(std::string_view companyModelName);
    /// Adds the developer's offsets for its model, if any, to the motorbike's first offset slots.
    void AddAdminMotorbike(MotorbikeController& motorbike);

private:
    /// Calls `visit(key, field)`, or `visit(key, field, min, max)`, for each saved field in save order.
    template <class Visitor>
    void VisitSaved(Visitor visit);

    float _BGM = 1;
    float _effect = 1;
    std::string _language = "English";
    bool _load = false;
    std::optional<Vector2Int> _deviceResolution;
};

}  // namespace vantrel
