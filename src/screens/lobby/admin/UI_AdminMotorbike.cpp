#include "screens/lobby/admin/UI_AdminMotorbike.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "foundation/tools/SingleTool.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {

namespace {

using Dial = UI_AdminMotorbike::Dial;

constexpr float ROW_SPACING = 57.8f;

/// Labels the dial, and returns how far it stands from the model's own value.
float ReadOffset(const Dial& dial, float maximum) {
    const float value = dial.slider->value() * maximum;
    dial.label->setText(SingleTool::ToStringN_(value));
    return dial.slider->value() == dial.defaultSlider->value() ? 0 : value - dial.base;
}

void ShowOffset(Dial& dial, float base, float offset, float maximum) {
    dial.base = base;
    dial.defaultSlider->setValue(base / maximum);
    dial.slider->setValue((base + offset) / maximum);
}

}  // namespace

void Dial::Describe(Fields& fields) {
    fields.Add("slider", slider);
    fields.Add("label", label);
    fields.Add("defaultSlider", defaultSlider);
}

void UI_AdminMotorbike::Describe(Fields& fields) {
    AdminScreen::Describe(fields);
    fields.Add("UI_reset", UI_reset);
    fields.Add("UI_controller", UI_controller);
    fields.Add("UI_speed", UI_speed);
    fields.Add("UI_torque", UI_torque);
    fields.Add("UI_curve", UI_curve);
    fields.Add("UI_brake", UI_brake);
    fields.Handler("UI_OnSpeedValueChange", &UI_AdminMotorbike::UI_OnSpeedValueChange);
    fields.Handler("UI_OnTorqueValueChange", &UI_AdminMotorbike::UI_OnTorqueValueChange);
    fields.Handler("UI_OnCurveValueChange", &UI_AdminMotorbike::UI_OnCurveValueChange);
    fields.Handler("UI_OnBrakeValueChange", &UI_AdminMotorbike::UI_OnBrakeValueChange);
    fields.Handler("UI_OnResetClick", &UI_AdminMotorbike::UI_OnResetClick);
}

void UI_AdminMotorbike::Started() {
    GameSetting& setting = GameSetting::instance();
    std::vector<std::string> names;
    for (const MotorbikeData& record : GameData::instance().motorbikeDatas) {
        const std::string name = record.companyModelName();
        if (!setting.FindAdminMotorbike(name)) setting.adminMotorbikes.push_back({.companyModelName = name});
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    if (names.empty()) {
        Destroy(UI_reset);
        Destroy(UI_controller);
    }
    BuildRows(names, 1, {0, ROW_SPACING});
}

GameSetting::AdminMotorbike& UI_AdminMotorbike::selectedMotorbike() const {
    return *GameSetting::instance().FindAdminMotorbike(_selectedItem->name());
}

void UI_AdminMotorbike::ShowItem(const std::string& name) {
    const MotorbikeData& record =
        *std::ranges::find(GameData::instance().motorbikeDatas, name, &MotorbikeData::companyModelName);
    const GameSetting::AdminMotorbike offsets = selectedMotorbike();
    ShowOffset(UI_speed, record.speed, offsets.speed, UI_Shop::MAX_SPEED);
    ShowOffset(UI_torque, record.torque, offsets.torque, UI_Shop::MAX_TORQUE);
    ShowOffset(UI_curve, record.curve / UI_Shop::SHOW_CURVE_DIV, offsets.curve, UI_Shop::MAX_CURVE);
    ShowOffset(UI_brake, record.brake, offsets.brake, UI_Shop::MAX_BRAKE);
}

void UI_AdminMotorbike::UI_OnSpeedValueChange() {
    selectedMotorbike().speed = ReadOffset(UI_speed, UI_Shop::MAX_SPEED);
}

void UI_AdminMotorbike::UI_OnTorqueValueChange() {
    selectedMotorbike().torque = ReadOffset(UI_torque, UI_Shop::MAX_TORQUE);
}

void UI_AdminMotorbike::UI_OnCurveValueChange() {
    selectedMotorbike().curve = ReadOffset(UI_curve, UI_Shop::MAX_CURVE);
}

void UI_AdminMotorbike::UI_OnBrakeValueChange() {
    selectedMotorbike().brake = ReadOffset(UI_brake, UI_Shop::MAX_BRAKE);
}

void UI_AdminMotorbike::UI_OnResetClick() {
    for (GameSetting::AdminMotorbike& entry : GameSetting::instance().adminMotorbikes) {
        entry = {.companyModelName = entry.companyModelName};
    }
    UI_OnItemClick(_selectedItem->gameObject());
}

void UI_AdminMotorbike::OnBack() {
    GameSetting::instance().Save();
    Close();
}

}  // namespace vantrel
