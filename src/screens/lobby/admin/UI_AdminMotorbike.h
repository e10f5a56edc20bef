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
    /// The controls of one of the four values.
    struct Dial {
        Ref<Slider> slider;
        Ref<Label> label;
        Ref<Slider> defaultSlider;
        float base = 0;  ///< the selected model's own value, from its motorbike

        void Describe(Fields& fields);
    };

    Ref<GameObject> UI_reset;
    Ref<GameObject> UI_controller;
    Dial UI_speed;
    Dial UI_torque;
    Dial UI_curve;
    Dial UI_brake;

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
    GameSetting::AdminMotorbike& selectedMotorbike() const;

    Ref<GameObject> _motorbikes;  ///< Inactive: holds the entries' motorbikes.
};

}  // namespace vantrel
