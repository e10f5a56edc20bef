// The settings, on five pages. The widgets hold the player's choices until the screen is left, which saves and applies
// them; only the volumes, the language and the country take effect at once.
#pragma once

#include <array>

#include "foundation/tools/ColorTool.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class Slider;
class Sprite;

// A choice passes through three stages: Started copies the settings into the widgets, the click
// handlers change only what is shown, and OnBack copies the widgets back. The members that concern
// the control schemes are implemented in UI_Setting.Controls.cpp, the rest in UI_Setting.cpp.
class UI_Setting final : public UI_BasicMonitor {
public:
    /// The block of one sensitivity. Its parts are authored under flat names, such as `UI_touchHandleSensitivityRoot`.
    struct Sensitivity {
        Ref<GameObject> root;
        Ref<Slider> bar;
        Ref<Label> label;

        /// 1..`CONTROLLER_MAX_SENSITIVITY`.
        float value() const;
        void setValue(float value) const;
        // Writes the rounded value into the label, so the player sees the number that will be
        // stored.
        void ShowValue() const;
    };

    static constexpr Color TITLE_FRAME_COLOR = ColorTool::IntColor(163, 47, 47);
    // The shadow's colour when the camera's blur cannot be used.
    static constexpr Color BLUR_DISABLE_SHADOW_COLOR = ColorTool::black;
    // Also the number of steps of each sensitivity bar, as the values are whole and start at 1.
    static constexpr int CONTROLLER_MAX_SENSITIVITY = 20;

    void Describe(Fields& fields) override;
    void OnBack() override;

    void UI_OnDisplayClick() { ShowInside(DISPLAY_PAGE); }
    void UI_OnControllerClick() { ShowInside(CONTROL_PAGE); }
    void UI_OnAudioClick() { ShowInside(AUDIO_PAGE); }
    void UI_OnUserClick() { ShowInside(USER_PAGE); }
    void UI_OnCreditsClick() { ShowInside(CREDITS_PAGE); }

    // The scheme and direction handlers only refresh the page from the widgets; nothing reaches
    // the settings here.
    void UI_OnControllerTypeClick() { ShowControllerType(); }
    void UI_OnControllerReverseClick() { ShowControllerReverse(); }
    // The button scheme has no arrows to resize, so its two handlers update just the label.
    void UI_OnButtonHandleSensitivityValueChange() { UI_buttonHandleSensitivity.ShowValue(); }
    void UI_OnButtonAcceleratorSensitivityValueChange() { UI_buttonAcceleratorSensitivity.ShowValue(); }
    void UI_OnTouchHandleSensitivityValueChange();
    void UI_OnTouchAcceleratorSensitivityValueChange();
    void UI_OnAccelerometerSensitivityValueChange();

    void UI_OnBGMVolumeValueChange();
    void UI_OnEffectVolumeValueChange();

    /// The toggle's name is the language.
    void UI_OnLanguageClick(GameObject& toggle);
    void UI_OnFlagClick();
    void UI_OnHelpMailClick();
    void UI_OnPrivacyPolicyClick();
    void UI_OnFacebookClick();

    // These four are passed to the lobby camera at the start, to aim it at the backdrop of this
    // screen.
    float cameraFieldOfView = 30;
    Vector3 cameraBasePosition{0};
    Vector3 cameraBaseRotation{0};
    float cameraBeginRotationAngle = 45;

    Ref<Sprite> UI_shadow;
    Ref<Label> UI_version;
    // Indexed by Page, so the authored order of the pages has to be that of the enum.
    std::array<Ref<GameObject>, 5> UI_insides;
    // The selected index is the number of the enum value, or 0 and 1 for off and on, so the
    // toggles must be authored in the order of the enum.
    ToggleController UI_graphics, UI_camera, UI_drivingGuide, UI_speedUnit;

    ToggleController UI_controller, UI_controllerReverse;
    Ref<Transform> UI_controllerButton_Image, UI_controllerButton_HandleGripIcon;
    Ref<Transform> UI_controllerTouch1_Image, UI_controllerTouch2_Image;
    Ref<Sprite> UI_controllerTouch1_ArrowLeftRight, UI_controllerTouch1_ArrowUpDown, UI_controllerTouch2_ArrowLeftRight;
    Ref<Transform> UI_controllerAccelerometer1_Image, UI_controllerAccelerometer1_HandleGripIcon;
    Ref<Sprite> UI_controllerAccelerometer1_ArrowUp, UI_controllerAccelerometer1_ArrowDown;
    Ref<Sprite> UI_controllerAccelerometer2_ArrowUp, UI_controllerAccelerometer2_ArrowDown;
    // Only the blocks of the selected scheme are visible, but all five keep their values and are
    // written when the screen is left.
    Sensitivity UI_buttonHandleSensitivity, UI_buttonAcceleratorSensitivity;
    Sensitivity UI_touchHandleSensitivity, UI_touchAcceleratorSensitivity;
    Sensitivity UI_accelerometerSensitivity;
    Ref<Transform> UI_controllerReverseRoot;

    Ref<Slider> UI_BGM, UI_effect;
    Ref<GameObject> UI_baseLanguage;  ///< The template of the language toggles, which is destroyed at the start.
    // Starts without the language toggles; BuildLanguages adds them in the order of the game's
    // language list.
    ToggleController UI_languages;
    Ref<Sprite> UI_flag;
    Ref<Label> UI_credits;

private:
    // The values are positions in UI_insides. A new page needs an entry here and a larger array
    // there.
    enum Page { DISPLAY_PAGE, CONTROL_PAGE, AUDIO_PAGE, USER_PAGE, CREDITS_PAGE };

    void Created() override;
    void Started() override;

    void SetUpBackdrop() const;
    void ShowInside(int index) const;
    void BuildLanguages();
    void ShowFlag() const;

    void DescribeControls(Fields& fields);
    void ReadControls();
    // It is const because it changes the shared settings and not the screen.
    void WriteControls() const;
    void ShowControllerType() const;
    void ShowControllerReverse() const;
};

}  // namespace vantrel
