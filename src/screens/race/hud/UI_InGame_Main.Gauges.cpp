// The dial, and the display of the player's inputs.
#include "screens/race/hud/UI_InGame_Main.h"

#include "data/GameEnvironment.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "race/motorbike/MotorbikeController.h"

namespace vantrel {

void UI_InGame_Main::DescribeGauges(Fields& fields) {
    fields.Add("UI_Default_dashboard", UI_Default_dashboard);
    fields.Add("UI_Default_speedDashboardInnerGuide", UI_Default_speedDashboardInnerGuide);
    fields.Add("UI_Default_speedDashboardBlink", UI_Default_speedDashboardBlink);
    fields.Add("UI_Default_speedMeter", UI_Default_speedMeter);
    fields.Add("UI_Default_speedGaugePoint", UI_Default_speedGaugePoint);
    fields.Add("UI_Default_speedUnit", UI_Default_speedUnit);
    fields.Add("UI_Default_gearPosition", UI_Default_gearPosition);
    fields.Add("UI_Default_RPMGaugePoint", UI_Default_RPMGaugePoint);
    fields.Add("UI_Default_inputMinuxXSlider", UI_Default_inputMinuxXSlider);
    fields.Add("UI_Default_inputPlusXSlider", UI_Default_inputPlusXSlider);
}

// The figure and the needle show the same speed but track its changes separately, in speed1 and
// speed2, so that neither method uses up a change that the other has yet to show.
void UI_InGame_Main::UpdateReadOuts() {
    speed1.setNow(motorbike->speed.int_now);
    if (speed1.isChanged()) {
        const bool inMiles = GameSetting::instance().speedUnit != SpeedUnit::KPH;
        const auto KPH = static_cast<float>(speed1.now());
        // The speed is held in km/h and converted only for display. The cast drops the fraction:
        // 100 km/h, about 62.1 miles per hour, shows as 62.
        UI_Default_speedMeter->setText(
            std::to_string(static_cast<int>(inMiles ? GameEnvironment::fkm_to_mile(KPH) : KPH)));
    }
    UI_Default_lapTimeLabel->setText(motorbike->resultBoard.CalculateNowLapTime().sTime);
}

void UI_InGame_Main::UpdateNeedles(float deltaTime) {
    speed2.setNow(motorbike->speed.int_now);
    if (speed2.isChanged()) {
        // The ratio must be taken against a topSpeed above 0. At half of it the needle has turned
        // by half of the maximum angle, downwards from the base angle.
        const float speedRatio = static_cast<float>(speed2.now()) / topSpeed;
        UI_Default_speedGaugePoint->setLocalEulerAngles(
            {0, 0, SPEED_GAUGE_POINT_BASE_ANGLE - speedRatio * SPEED_GAUGE_POINT_MAX_ANGLE});
    }

    if (!motorbike->CVT) {
        gearPosition.setNow(motorbike->gearPosition);
        if (gearPosition.isChanged()) UI_Default_gearPosition->setText(std::to_string(gearPosition.now()));
    }

    // Each call closes a share of the remaining gap, so the needle eases in. With a deltaTime of a
    // tenth of the fade time, it goes from 0 towards 1 by way of 0.1 and 0.19. It moves even while
    // the target stands still, hence no test for a change.
    RPMRatio = SingleTool::Lerp(RPMRatio, motorbike->nowRPMRatio, deltaTime / RPM_GAUGE_POINT_FADE_TIME);
    UI_Default_RPMGaugePoint->setLocalEulerAngles(
        {0, 0, RPM_GAUGE_POINT_BASE_ANGLE - RPMRatio * RPM_GAUGE_POINT_MAX_ANGLE});
}

void UI_InGame_Main::UpdateBlinks(float deltaTime) {
    const bool isFullPedal = std::abs(acceleratorBrake) >= 1;
    // The && keeps the timer from advancing unless the pedal is pressed fully, either way.
    if (isFullPedal && inputYBlinkTimeCount.Update(deltaTime)) inputYBlink = !inputYBlink;
    const Color& pedalColor = acceleratorBrake > 0 ? INPUT_PLUS_Y_BLINK_COLOR : INPUT_MINUS_Y_BLINK_COLOR;
    UI_Default_speedDashboardBlink->setColor(isFullPedal && inputYBlink ? pedalColor : INPUT_Y_BLINK_DEFAULT_COLOR);

    // One timer and one flag serve both sides, as the handle can be at only one end at a time. The
    // two lines that set the colours pick the side by sign.
    if (std::abs(handle) >= 1 && inputXBlinkTimeCount.Update(deltaTime)) inputXBlink = !inputXBlink;
    const Color& lockColor = inputXBlink ? INPUT_X_BLINK_COLOR : INPUT_X_BLINK_DEFAULT_COLOR;
    UI_Default_inputMinuxXSlider->foreground().setColor(handle <= -1 ? lockColor : INPUT_X_BLINK_DEFAULT_COLOR);
    UI_Default_inputPlusXSlider->foreground().setColor(handle >= 1 ? lockColor : INPUT_X_BLINK_DEFAULT_COLOR);
}

void UI_InGame_Main::OnInput(InputController::InputCode inputCode, float value) {
    // StartProcess destroys UI_Controller under the other schemes, so the pad's buttons are
    // touched only under this one.
    const bool hasPad = GameSetting::instance().controller == GameSetting::Controller::Button;
    // Repeated values are dropped here, so the widgets are written only on a change.
    if (inputCode == InputController::InputCode::Handle && value != handle) {
        handle = value;
        UI_Default_inputMinuxXSlider->setValue(-value);
        UI_Default_inputPlusXSlider->setValue(value);
        if (!hasPad) return;
        LightPadButton(*UI_Controller_buttonArrowLeft, -value);
        LightPadButton(*UI_Controller_buttonArrowRight, value);
    } else if (inputCode == InputController::InputCode::AcceleratorBrake && value != acceleratorBrake) {
        acceleratorBrake = value;
        UI_Default_speedDashboardInnerGuide->setColor(value > 0 ? INPUT_PLUS_Y_COLOR : INPUT_MINUS_Y_COLOR);
        // The fill shows the strength and the colour the direction: -0.5 fills half of the maximum
        // in the minus colour.
        UI_Default_speedDashboardInnerGuide->setFillAmount(std::abs(value) * SPEED_DASHBOARD_INNER_GUIDE_MAX);
        if (!hasPad) return;
        LightPadButton(*UI_Controller_buttonHandleGrip, value);
        LightPadButton(*UI_Controller_buttonBrake, -value);
    }
}

// A negative push counts as 0, so OnInput can pass a value and its opposite to a pair of buttons
// and only one lights up. The push is added to the alpha of the base colour, not of the present
// one, so repeated calls don't pile up.
void UI_InGame_Main::LightPadButton(Sprite& button, float push) const {
    button.setColor(buttonBaseColor + Color(0, 0, 0, CONTROLLER_BUTTON_PUSH_BRIGHT * std::max(push, 0.0f)));
}

}  // namespace vantrel
