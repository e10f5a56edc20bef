// The page of the control schemes, with their pictures and sensitivities.
#include "screens/lobby/settings/UI_Setting.h"

#include <cmath>

#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {
namespace {

using Controller = GameSetting::Controller;

// The 20 whole sensitivities have 19 gaps between them, which are spread over the bar's range of 0
// to 1.
constexpr float SENSITIVITY_SPAN = UI_Setting::CONTROLLER_MAX_SENSITIVITY - 1;
// Heights of the reverse switch. The button and touch schemes show two sensitivity blocks above it
// and the tilt schemes one, so there it moves up by 103 units.
constexpr float REVERSE_Y_BELOW_TWO_BLOCKS = -387.8f;
constexpr float REVERSE_Y_BELOW_ONE_BLOCK = -284.8f;
constexpr float TILT_PICTURE_ANGLE = 15;

/// An arrow in a picture, which is the shorter the less the hand has to move. Its length is cut to whole units.
struct Arrow {
    // The shrinking and the shortest share add up to 1 in each arrow below, so that the lowest
    // sensitivity gives the full length.
    float fullLength;
    float shrinkingShare;
    float shortestShare;  ///< of the full length, at the highest sensitivity

    // Takes the bar's position, 0 to 1, and not the sensitivity of 1 to 20. For the steering
    // arrow, position 0 gives 79, position 0.5 gives 0.7 * 79 = 55.3, cut to 55, and position 1
    // gives 31.6, cut to 31.
    float Length(const Slider& bar) const {
        return std::trunc(((1 - bar.value()) * shrinkingShare + shortestShare) * fullLength);
    }
};

constexpr Arrow STEERING_ARROW{79, 0.6f, 0.4f};
constexpr Arrow THROTTLE_ARROW{63, 0.52f, 0.48f};
constexpr Arrow TILT_ARROW{55, 0.6f, 0.4f};

}  // namespace

// Turns the bar's position into a whole sensitivity: 0 gives 1, 1 gives 20, and 0.5 gives 9.5,
// which rounds up to 10 and so becomes 11. The rounding also removes the small error of the
// division in setValue, so that a whole value comes back unchanged.
float UI_Setting::Sensitivity::value() const {
    return std::round(bar->value() * SENSITIVITY_SPAN) + 1;
}

// The inverse of value(): 1 puts the bar at 0, 20 at 1, and 7 at 6/19. A value outside 1 to 20
// would give a position outside 0 to 1. The method writes the bar alone; the label is the task of
// ShowValue, which the value-change handlers call.
void UI_Setting::Sensitivity::setValue(float value) const {
    bar->numberOfSteps = CONTROLLER_MAX_SENSITIVITY;
    bar->setValue((value - 1) / SENSITIVITY_SPAN);
}

void UI_Setting::Sensitivity::ShowValue() const {
    label->setText(SingleTool::ToStringN_(value()));
}

// Binds the controls' fields and handlers by name; Describe calls it at its end. The three parts
// of a Sensitivity are bound one by one, since each has a key of its own. A key has to stay equal
// to the authored name even if the member behind it is renamed.
void UI_Setting::DescribeControls(Fields& fields) {
    fields.Add("UI_controller", UI_controller);
    fields.Add("UI_controllerReverse", UI_controllerReverse);
    fields.Add("UI_controllerReverseRoot", UI_controllerReverseRoot);
    fields.Add("UI_controllerButton_Image", UI_controllerButton_Image);
    fields.Add("UI_controllerButton_HandleGripIcon", UI_controllerButton_HandleGripIcon);
    fields.Add("UI_controllerTouch1_Image", UI_controllerTouch1_Image);
    fields.Add("UI_controllerTouch1_ArrowLeftRight", UI_controllerTouch1_ArrowLeftRight);
    fields.Add("UI_controllerTouch1_ArrowUpDown", UI_controllerTouch1_ArrowUpDown);
    fields.Add("UI_controllerTouch2_Image", UI_controllerTouch2_Image);
    fields.Add("UI_controllerTouch2_ArrowLeftRight", UI_controllerTouch2_ArrowLeftRight);
    fields.Add("UI_controllerAccelerometer1_Image", UI_controllerAccelerometer1_Image);
    fields.Add("UI_controllerAccelerometer1_HandleGripIcon", UI_controllerAccelerometer1_HandleGripIcon);
    fields.Add("UI_controllerAccelerometer1_ArrowUp", UI_controllerAccelerometer1_ArrowUp);
    fields.Add("UI_controllerAccelerometer1_ArrowDown", UI_controllerAccelerometer1_ArrowDown);
    fields.Add("UI_controllerAccelerometer2_ArrowUp", UI_controllerAccelerometer2_ArrowUp);
    fields.Add("UI_controllerAccelerometer2_ArrowDown", UI_controllerAccelerometer2_ArrowDown);
    fields.Add("UI_buttonHandleSensitivityRoot", UI_buttonHandleSensitivity.root);
    fields.Add("UI_buttonHandleSensitivity", UI_buttonHandleSensitivity.bar);
    fields.Add("UI_buttonHandleSensitivityLabel", UI_buttonHandleSensitivity.label);
    fields.Add("UI_buttonAcceleratorSensitivityRoot", UI_buttonAcceleratorSensitivity.root);
    fields.Add("UI_buttonAcceleratorSensitivity", UI_buttonAcceleratorSensitivity.bar);
    fields.Add("UI_buttonAcceleratorSensitivityLabel", UI_buttonAcceleratorSensitivity.label);
    fields.Add("UI_touchHandleSensitivityRoot", UI_touchHandleSensitivity.root);
    fields.Add("UI_touchHandleSensitivity", UI_touchHandleSensitivity.bar);
    fields.Add("UI_touchHandleSensitivityLabel", UI_touchHandleSensitivity.label);
    fields.Add("UI_touchAcceleratorSensitivityRoot", UI_touchAcceleratorSensitivity.root);
    fields.Add("UI_touchAcceleratorSensitivity", UI_touchAcceleratorSensitivity.bar);
    fields.Add("UI_touchAcceleratorSensitivityLabel", UI_touchAcceleratorSensitivity.label);
    fields.Add("UI_accelerometerSensitivityRoot", UI_accelerometerSensitivity.root);
    fields.Add("UI_accelerometerSensitivity", UI_accelerometerSensitivity.bar);
    fields.Add("UI_accelerometerSensitivityLabel", UI_accelerometerSensitivity.label);
    fields.Handler("UI_OnControllerTypeClick", &UI_Setting::UI_OnControllerTypeClick);
    fields.Handler("UI_OnControllerReverseClick", &UI_Setting::UI_OnControllerReverseClick);
    fields.Handler("UI_OnButtonHandleSensitivityValueChange", &UI_Setting::UI_OnButtonHandleSensitivityValueChange);
    fields.Handler("UI_OnButtonAcceleratorSensitivityValueChange",
                   &UI_Setting::UI_OnButtonAcceleratorSensitivityValueChange);
    fields.Handler("UI_OnTouchHandleSensitivityValueChange", &UI_Setting::UI_OnTouchHandleSensitivityValueChange);
    fields.Handler("UI_OnTouchAcceleratorSensitivityValueChange",
                   &UI_Setting::UI_OnTouchAcceleratorSensitivityValueChange);
    fields.Handler("UI_OnAccelerometerSensitivityValueChange", &UI_Setting::UI_OnAccelerometerSensitivityValueChange);
}

// Fills the widgets of this page from the settings; WriteControls is its counterpart. A control
// that is added to one of them needs its line in the other too, or it would be shown without being
// kept, or be overwritten by a widget that was never filled.
void UI_Setting::ReadControls() {
    const GameSetting& setting = GameSetting::instance();
    UI_controller.setValue(static_cast<int>(setting.controller));
    // ShowControllerType reads the widget and not the setting, so it has to follow setValue. The
    // same holds for ShowControllerReverse below.
    ShowControllerType();
    UI_buttonHandleSensitivity.setValue(setting.buttonHandleSensitivity);
    UI_buttonAcceleratorSensitivity.setValue(setting.buttonAcceleratorSensitivity);
    UI_touchHandleSensitivity.setValue(setting.touchHandleSensitivity);
    UI_touchAcceleratorSensitivity.setValue(setting.touchAcceleratorSensitivity);
    UI_accelerometerSensitivity.setValue(setting.accelerometerSensitivity);
    UI_controllerReverse.setValue(setting.controllerReverse);
    ShowControllerReverse();
}

// Copies the widgets into the settings in memory; OnBack saves them afterwards.
void UI_Setting::WriteControls() const {
    GameSetting& setting = GameSetting::instance();
    const auto controller = UI_controller.ToEnum<Controller>();
    const bool reverse = UI_controllerReverse.value() != 0;
    // The guide is turned off for the button scheme. For the others it is turned on when the
    // scheme or the direction has changed, for example when Touch1 stays but is now reversed. With
    // no change the flag is left as it is, so merely visiting the screen does not bring the guide
    // back.
    if (controller == Controller::Button) {
        setting.controllerGuide = false;
    } else if (controller != setting.controller || reverse != setting.controllerReverse) {
        setting.controllerGuide = true;
    }
    // The two assignments come after the comparison above, which would otherwise find the new
    // values already in place and never see a change.
    setting.controller = controller;
    setting.controllerReverse = reverse;
    // The sensitivities of the schemes that are not shown are written as well; their bars still
    // hold what ReadControls or the player put there.
    setting.buttonHandleSensitivity = UI_buttonHandleSensitivity.value();
    setting.buttonAcceleratorSensitivity = UI_buttonAcceleratorSensitivity.value();
    setting.touchHandleSensitivity = UI_touchHandleSensitivity.value();
    setting.touchAcceleratorSensitivity = UI_touchAcceleratorSensitivity.value();
    setting.accelerometerSensitivity = UI_accelerometerSensitivity.value();
}

// Previews the scheme selected in the widget, while the setting keeps the old one until the screen
// is left.
void UI_Setting::ShowControllerType() const {
    const auto controller = UI_controller.ToEnum<Controller>();
    const bool isButton = controller == Controller::Button;
    const bool isTouch = controller == Controller::Touch1 || controller == Controller::Touch2;
    // Whatever is neither button nor touch counts as tilt, so a scheme added to the enum would get
    // the tilt block unless it is handled here.
    const bool isTilt = !isButton && !isTouch;
    UI_buttonHandleSensitivity.root->SetActive(isButton);
    UI_buttonAcceleratorSensitivity.root->SetActive(isButton);
    UI_touchHandleSensitivity.root->SetActive(isTouch);
    UI_touchAcceleratorSensitivity.root->SetActive(isTouch);
    UI_accelerometerSensitivity.root->SetActive(isTilt);
    TransformTool::LocalPositionY(*UI_controllerReverseRoot,
                                  isTilt ? REVERSE_Y_BELOW_ONE_BLOCK : REVERSE_Y_BELOW_TWO_BLOCKS);
}

// Turns the pictures to match the selected direction. The angles are absolute, so calling it again
// with the same choice changes nothing.
void UI_Setting::ShowControllerReverse() const {
    const bool isReversed = UI_controllerReverse.value() != 0;
    const float turn = isReversed ? 180 : 0;
    for (Transform* picture : {UI_controllerButton_Image, UI_controllerButton_HandleGripIcon, UI_controllerTouch1_Image,
                               UI_controllerTouch2_Image, UI_controllerAccelerometer1_HandleGripIcon}) {
        picture->setLocalEulerAngles({0, turn, 0});
    }
    // This picture also leans by 15 degrees, and the sign of the lean changes with the direction.
    // It is therefore set apart from the loop, which would reset the lean to 0.
    const float tilt = isReversed ? TILT_PICTURE_ANGLE : -TILT_PICTURE_ANGLE;
    UI_controllerAccelerometer1_Image->setLocalEulerAngles({0, turn, tilt});
}

void UI_Setting::UI_OnTouchHandleSensitivityValueChange() {
    UI_touchHandleSensitivity.ShowValue();
    // Both touch schemes share this sensitivity, so the arrows of both pictures are kept up to
    // date, whichever is selected.
    for (Sprite* arrow : {UI_controllerTouch1_ArrowLeftRight, UI_controllerTouch2_ArrowLeftRight}) {
        arrow->setWidth(STEERING_ARROW.Length(*UI_touchHandleSensitivity.bar));
    }
}

void UI_Setting::UI_OnTouchAcceleratorSensitivityValueChange() {
    UI_touchAcceleratorSensitivity.ShowValue();
    // At the highest sensitivity this arrow is 0.48 * 63 = 30.24 long, cut to 30.
    UI_controllerTouch1_ArrowUpDown->setWidth(THROTTLE_ARROW.Length(*UI_touchAcceleratorSensitivity.bar));
}

void UI_Setting::UI_OnAccelerometerSensitivityValueChange() {
    UI_accelerometerSensitivity.ShowValue();
    // One sensitivity serves both tilt schemes. The length goes to the height here, from 55 at the
    // lowest sensitivity down to 22 at the highest.
    for (Sprite* arrow : {UI_controllerAccelerometer1_ArrowUp, UI_controllerAccelerometer1_ArrowDown,
                          UI_controllerAccelerometer2_ArrowUp, UI_controllerAccelerometer2_ArrowDown}) {
        arrow->setHeight(TILT_ARROW.Length(*UI_accelerometerSensitivity.bar));
    }
}

}  // namespace vantrel
