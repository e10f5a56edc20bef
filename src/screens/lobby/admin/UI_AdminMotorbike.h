#pragma once

#include "data/GameSetting.h"
#include "screens/lobby/admin/AdminScreen.h"

namespace vantrel {

class Label;
class MotorbikeController;
class Slider;
struct MotorbikeData;

/// Edits offsets to each motorbike model's performance. They are saved with the settings, and apply from the next race.
class UI_AdminMotorbike final : public AdminScreen {
public:
    Ref<GameObject> UI_reset;
    Ref<GameObject> UI_controller;

    // For each of the four values: the slider that sets it, its value, a bar at the model's own value, and that value,
    // which comes from the selected model's motorbike.
    Ref<Slider> UI_speed, UI_torque, UI_curve, UI_brake;
    Ref<Label> UI_speedLabel, UI_torqueLabel, UI_curveLabel, UI_brakeLabel;
    Ref<Slider> UI_defaultSpeed, UI_defaultTorque, UI_defaultCurve, UI_defaultBrake;
    float UI_baseSpeed = 0, UI_baseTorque = 0, UI_baseCurve = 0, UI_baseBrake = 0;

    void Describe(Fields& fields) override;

    void UI_OnSpeedValueChange();
    void UI_OnTorqueValueChange();
    void UI_OnCurveValueChange();
    void UI_OnBrakeValueChange();
    void UI_OnResetClick();
    void OnBack() override;

private:
    void Started() override;
    void ShowItem(const std::string& name) override;

    MotorbikeController* BuildHidden(const MotorbikeData& record);

    Ref<GameObject> _motorbikes;  ///< Inactive: holds the entries' motorbikes.
    /// The selected row's entry. The settings keep their entries for as long as the screen is open.
    GameSetting::AdminMotorbike* _selectedMotorbike = nullptr;
};

}  // namespace vantrel
