/*
 * Carries the player's settings from GameSetting into the widgets and back. Created puts up the
 * top bar, Started fills the widgets and builds the language toggles, and OnBack writes the
 * widgets into the settings, saves and closes. Since OnBack writes them back whether or not they
 * were touched, they must have been filled before. The handlers for volume, language and flag work
 * on GameSetting directly while the screen is open, and the controls page has its own methods for
 * describing, reading and writing.
 */
#include "screens/lobby/settings/UI_Setting.h"

#include "data/CountryFlags.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/host/Host.h"
#include "engine/host/UrlOpener.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/settings/UI_SelectCountry.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {
namespace {

constexpr int LANGUAGES_PER_ROW = 4;
constexpr Vector2 FIRST_LANGUAGE_POSITION{-315, -42};
// The y step is negative, so that further rows go downwards.
constexpr Vector2 LANGUAGE_SPACING{210, -88};

}  // namespace

void UI_Setting::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("cameraFieldOfView", cameraFieldOfView);
    fields.Add("cameraBasePosition", cameraBasePosition);
    fields.Add("cameraBaseRotation", cameraBaseRotation);
    fields.Add("cameraBeginRotationAngle", cameraBeginRotationAngle);
    fields.Add("UI_shadow", UI_shadow);
    fields.Add("UI_version", UI_version);
    fields.Add("UI_insides", UI_insides);
    fields.Add("UI_graphics", UI_graphics);
    fields.Add("UI_camera", UI_camera);
    fields.Add("UI_drivingGuide", UI_drivingGuide);
    fields.Add("UI_speedUnit", UI_speedUnit);
    fields.Add("UI_BGM", UI_BGM);
    fields.Add("UI_effect", UI_effect);
    fields.Add("UI_baseLanguage", UI_baseLanguage);
    fields.Add("UI_flag", UI_flag);
    fields.Add("UI_credits", UI_credits);
    fields.Handler("UI_OnDisplayClick", &UI_Setting::UI_OnDisplayClick);
    fields.Handler("UI_OnControllerClick", &UI_Setting::UI_OnControllerClick);
    fields.Handler("UI_OnAudioClick", &UI_Setting::UI_OnAudioClick);
    fields.Handler("UI_OnUserClick", &UI_Setting::UI_OnUserClick);
    fields.Handler("UI_OnCreditsClick", &UI_Setting::UI_OnCreditsClick);
    fields.Handler("UI_OnBGMVolumeValueChange", &UI_Setting::UI_OnBGMVolumeValueChange);
    fields.Handler("UI_OnEffectVolumeValueChange", &UI_Setting::UI_OnEffectVolumeValueChange);
    fields.Handler("UI_OnLanguageClick", &UI_Setting::UI_OnLanguageClick);
    fields.Handler("UI_OnFlagClick", &UI_Setting::UI_OnFlagClick);
    fields.Handler("UI_OnHelpMailClick", &UI_Setting::UI_OnHelpMailClick);
    fields.Handler("UI_OnPrivacyPolicyClick", &UI_Setting::UI_OnPrivacyPolicyClick);
    fields.Handler("UI_OnFacebookClick", &UI_Setting::UI_OnFacebookClick);
    DescribeControls(fields);
}

void UI_Setting::Created() {
    UI_BasicMonitor::Created();
    // Both callbacks of the top bar lead to OnBack, because leaving by any other way would drop
    // the choices that the widgets hold.
    const auto leave = [this] { OnBack(); };
    UI_Top::Show("SETTINGS", TITLE_FRAME_COLOR, leave, leave, this, true);
}

void UI_Setting::Started() {
    const GameSetting& setting = GameSetting::instance();
    SetUpBackdrop();
    UI_version->setText(GameData::instance().version_versionCode());
    UI_graphics.setValue(static_cast<int>(setting.graphics));
    UI_camera.setValue(static_cast<int>(setting.camera));
    UI_drivingGuide.setValue(setting.drivingGuide);
    UI_speedUnit.setValue(static_cast<int>(setting.speedUnit));
    ReadControls();
    UI_BGM->setValue(setting.BGM());
    UI_effect->setValue(setting.effect());
    BuildLanguages();
    // With no country chosen yet the flag stays as authored; the picker's callback shows one
    // later.
    if (!setting.country.empty()) ShowFlag();
    UI_credits->setKey("Credits text");
}

void UI_Setting::SetUpBackdrop() const {
    LobbyCameraEffect& camera = *LobbyCameraEffect::instance();
    camera.Aim(cameraFieldOfView, cameraBasePosition, cameraBaseRotation, cameraBeginRotationAngle);
    // With the blur missing or switched off, the shadow takes its own colour for that case. The
    // camera effect itself must exist, as it is used unchecked.
    if (!camera.allBlur || !camera.allBlur->enabled()) UI_shadow->setColor(BLUR_DISABLE_SHADOW_COLOR);
}

void UI_Setting::OnBack() {
    GameSetting& setting = GameSetting::instance();
    setting.graphics = UI_graphics.ToEnum<GameSetting::Graphics>();
    setting.camera = UI_camera.ToEnum<GameSetting::Camera>();
    setting.drivingGuide = UI_drivingGuide.value() != 0;
    setting.speedUnit = UI_speedUnit.ToEnum<SpeedUnit>();
    WriteControls();
    setting.setBGM(UI_BGM->value());
    setting.setEffect(UI_effect->value());
    // This comes after all the widgets have been read. It also covers the language and the
    // country, which their own handlers set without saving.
    setting.SaveApply();
    Close();
}

// Switches every page on or off in one pass, so at most one is visible, whichever was open before.
void UI_Setting::ShowInside(int index) const {
    for (int page = 0; page < std::ssize(UI_insides); ++page) UI_insides[page]->SetActive(page == index);
}

void UI_Setting::UI_OnBGMVolumeValueChange() {
    GameSetting::instance().setBGM(UI_BGM->value());
}

void UI_Setting::UI_OnEffectVolumeValueChange() {
    GameSetting::instance().setEffect(UI_effect->value());
}

// Makes one toggle for each language from the template and selects the current one. A current
// language that is not in the list leaves the first toggle selected.
void UI_Setting::BuildLanguages() {
    int chosen = 0;
    for (const LocalizeData& locale : GameData::instance().localizeDatas) {
        // The number of toggles made so far is the index of the next one.
        const int index = static_cast<int>(UI_languages.toggles.size());
        // Index 5 gives column 1 and row 1, which puts the toggle at (-315 + 210, -42 - 88) =
        // (-105, -130).
        const Vector2 cell(index % LANGUAGES_PER_ROW, index / LANGUAGES_PER_ROW);
        GameObject& toggle = Instantiate(*UI_baseLanguage, UI_baseLanguage->transform().parent());
        // UI_OnLanguageClick reads the language back from this name, so it must be the language
        // itself and not the text shown.
        toggle.name = locale.language;
        toggle.transform().setLocalPosition({FIRST_LANGUAGE_POSITION + cell * LANGUAGE_SPACING, 0});
        toggle.GetComponentInChildren<Label>()->setText(locale.showText);
        UI_languages.toggles.emplace_back(toggle.GetComponent<Toggle>());
        if (locale.language == GameSetting::instance().language()) chosen = index;
    }
    // The template is needed by each turn of the loop, so it goes only now. The selection follows
    // once the toggles exist.
    Destroy(UI_baseLanguage);
    UI_languages.setValue(chosen);
}

void UI_Setting::UI_OnLanguageClick(GameObject& toggle) {
    GameSetting& setting = GameSetting::instance();
    setting.setLanguage(toggle.name);
    // The widget takes over the unit that the setting holds after the change of language;
    // otherwise OnBack would write the widget's earlier unit over it.
    UI_speedUnit.setValue(static_cast<int>(setting.speedUnit));
}

void UI_Setting::ShowFlag() const {
    UI_flag->setSpriteName(CountryFlags::SpriteName(GameSetting::instance().country));
}

void UI_Setting::UI_OnFlagClick() {
    // The picker keeps this callback, so it holds a Ref that is checked on each call instead of a
    // bare pointer to a screen that may be gone.
    UI_SelectCountry::Show([self = Ref(this)] {
        if (self) self->ShowFlag();
    });
}

void UI_Setting::UI_OnHelpMailClick() {
    Host::Get<UrlOpener>().Open(GameData::instance().helpMailURL());
}

void UI_Setting::UI_OnPrivacyPolicyClick() {
    Host::Get<UrlOpener>().Open(GameData::instance().defaultPrivacyPolicyURL);
}

void UI_Setting::UI_OnFacebookClick() {
    Host::Get<UrlOpener>().Open(GameData::instance().defaultFacebookURL);
}

}  // namespace vantrel
