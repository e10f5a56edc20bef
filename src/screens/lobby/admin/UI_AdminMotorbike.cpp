/*
 * Lets offsets to speed, torque, curve and brake be set per motorbike model, next to bars that
 * mark the model's own values. Started makes sure that the settings have an entry for each model
 * in the catalogue, and gives it a hidden motorbike to read defaults from. Selecting a row loads
 * the bases and sliders through ShowItem, and the slider handlers write offsets back into the
 * selected entry. Leaving through OnBack saves the settings.
 */
#include "screens/lobby/admin/UI_AdminMotorbike.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "foundation/tools/SingleTool.h"
#include "race/motorbike/MotorbikeController.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {

namespace {

constexpr float ROW_SPACING = 57.8f;

/// Labels the slider's value, and returns how far it stands from the model's own value.
float ReadOffset(const Slider& slider, Label& label, const Slider& defaultSlider, float base, float maximum) {
    const float value = slider.value() * maximum;
    label.setText(SingleTool::ToStringN_(value));
    // With a base of 200 and a maximum of 400, a slider at 0.75 reads 300 and gives an offset of
    // 100. A slider exactly on the default bar gives a plain 0, because scaling down and up again
    // could leave a small rounding remainder.
    return slider.value() == defaultSlider.value() ? 0 : value - base;
}

float DefaultSpeed(const MotorbikeController& motorbike) {
    return motorbike.speed.top + motorbike.speed.topOffset1 + motorbike.speed.topOffset2;
}

float DefaultTorque(const MotorbikeController& motorbike) {
    return motorbike.TotalTorque(0);
}

// Divided by the shop's display divisor, so the curve's base, slider and saved offset are all in
// displayed units, not in those of totalCurveResistance.
float DefaultCurve(const MotorbikeController& motorbike) {
    return motorbike.totalCurveResistance() / UI_Shop::SHOW_CURVE_DIV;
}

float DefaultBrake(const MotorbikeController& motorbike) {
    return motorbike.TotalBrakeTorque(0);
}

// The default bar is set first, because ReadOffset compares the slider with it. With an offset of
// 0 both get the same quotient, so that comparison finds them equal.
void ShowOffset(Slider& slider, Slider& defaultSlider, float base, float offset, float maximum) {
    defaultSlider.setValue(base / maximum);
    slider.setValue((base + offset) / maximum);
}

}  // namespace

void UI_AdminMotorbike::Describe(Fields& fields) {
    AdminScreen::Describe(fields);
    fields.Add("UI_reset", UI_reset);
    fields.Add("UI_controller", UI_controller);
    fields.Add("UI_speed", UI_speed);
    fields.Add("UI_torque", UI_torque);
    fields.Add("UI_curve", UI_curve);
    fields.Add("UI_brake", UI_brake);
    fields.Add("UI_speedLabel", UI_speedLabel);
    fields.Add("UI_torqueLabel", UI_torqueLabel);
    fields.Add("UI_curveLabel", UI_curveLabel);
    fields.Add("UI_brakeLabel", UI_brakeLabel);
    fields.Add("UI_defaultSpeed", UI_defaultSpeed);
    fields.Add("UI_defaultTorque", UI_defaultTorque);
    fields.Add("UI_defaultCurve", UI_defaultCurve);
    fields.Add("UI_defaultBrake", UI_defaultBrake);
    fields.Handler("UI_OnSpeedValueChange", &UI_AdminMotorbike::UI_OnSpeedValueChange);
    fields.Handler("UI_OnTorqueValueChange", &UI_AdminMotorbike::UI_OnTorqueValueChange);
    fields.Handler("UI_OnCurveValueChange", &UI_AdminMotorbike::UI_OnCurveValueChange);
    fields.Handler("UI_OnBrakeValueChange", &UI_AdminMotorbike::UI_OnBrakeValueChange);
    fields.Handler("UI_OnResetClick", &UI_AdminMotorbike::UI_OnResetClick);
}

void UI_AdminMotorbike::Started() {
    GameSetting& setting = GameSetting::instance();
    for (const MotorbikeData& record : GameData::instance().motorbikeDatas) {
        const std::string name = record.companyModelName();
        // Several records can share a model name, so an entry is looked up before one is added.
        // Offsets already saved for the model are kept.
        GameSetting::AdminMotorbike* entry = setting.FindAdminMotorbike(name);
        if (!entry) {
            entry = &setting.adminMotorbikes.emplace_back(GameSetting::AdminMotorbike{.companyModelName = name});
        }
        // The colours of a model differ in nothing that the screen shows, so one motorbike serves them all.
        if (!entry->motorbike) entry->motorbike = BuildHidden(record);
    }
    // Names come from the settings and not from the catalogue, so that saved entries without a
    // record get a row too.
    std::vector<std::string> names;
    for (const GameSetting::AdminMotorbike& entry : setting.adminMotorbikes) names.push_back(entry.companyModelName);
    // Without names BuildRows selects nothing, and _selectedItem and _selectedMotorbike stay null.
    // The reset and slider handlers dereference them, so these two objects are removed.
    if (names.empty()) {
        Destroy(UI_reset);
        Destroy(UI_controller);
    }
    // One row per line, so x stays put and the third row stands 115.6 below the first.
    BuildRows(names, 1, {0, ROW_SPACING});
}

/// The motorbike as its record makes it, out of sight, for as long as the screen lives.
MotorbikeController* UI_AdminMotorbike::BuildHidden(const MotorbikeData& record) {
    // The holder is made on first use and shared by the later motorbikes. It is inactive before
    // any of them is put under it.
    if (!_motorbikes) {
        _motorbikes = &GameObject::Create("Motorbikes", &transform());
        _motorbikes->SetActive(false);
    }
    // On null the entry stays without a motorbike, so the next record of the same model is tried
    // in Started.
    MotorbikeController* motorbike = GameData::instance().CreateMotorbike(record.ID);
    if (motorbike) motorbike->transform().SetParent(&_motorbikes->transform(), false);
    return motorbike;
}

// A model that the catalogue no longer has keeps its row and its offsets, on defaults of 0.
void UI_AdminMotorbike::ShowItem(const std::string& name) {
    // The row names were taken from these entries, so the lookup finds one and the result is used
    // without a check.
    _selectedMotorbike = GameSetting::instance().FindAdminMotorbike(name);
    const MotorbikeController* motorbike = _selectedMotorbike->motorbike;
    const auto base = [motorbike](float (*read)(const MotorbikeController&)) {
        return motorbike ? read(*motorbike) : 0;
    };
    // The bases are replaced before the sliders move, because the change handlers subtract them
    // from the slider's value.
    UI_baseSpeed = base(DefaultSpeed);
    UI_baseTorque = base(DefaultTorque);
    UI_baseCurve = base(DefaultCurve);
    UI_baseBrake = base(DefaultBrake);
    ShowOffset(*UI_speed, *UI_defaultSpeed, UI_baseSpeed, _selectedMotorbike->speed, UI_Shop::MAX_SPEED);
    ShowOffset(*UI_torque, *UI_defaultTorque, UI_baseTorque, _selectedMotorbike->torque, UI_Shop::MAX_TORQUE);
    ShowOffset(*UI_curve, *UI_defaultCurve, UI_baseCurve, _selectedMotorbike->curve, UI_Shop::MAX_CURVE);
    ShowOffset(*UI_brake, *UI_defaultBrake, UI_baseBrake, _selectedMotorbike->brake, UI_Shop::MAX_BRAKE);
}

void UI_AdminMotorbike::UI_OnSpeedValueChange() {
    _selectedMotorbike->speed =
        ReadOffset(*UI_speed, *UI_speedLabel, *UI_defaultSpeed, UI_baseSpeed, UI_Shop::MAX_SPEED);
}

void UI_AdminMotorbike::UI_OnTorqueValueChange() {
    _selectedMotorbike->torque =
        ReadOffset(*UI_torque, *UI_torqueLabel, *UI_defaultTorque, UI_baseTorque, UI_Shop::MAX_TORQUE);
}

void UI_AdminMotorbike::UI_OnCurveValueChange() {
    _selectedMotorbike->curve =
        ReadOffset(*UI_curve, *UI_curveLabel, *UI_defaultCurve, UI_baseCurve, UI_Shop::MAX_CURVE);
}

void UI_AdminMotorbike::UI_OnBrakeValueChange() {
    _selectedMotorbike->brake =
        ReadOffset(*UI_brake, *UI_brakeLabel, *UI_defaultBrake, UI_baseBrake, UI_Shop::MAX_BRAKE);
}

void UI_AdminMotorbike::UI_OnResetClick() {
    // Clears the offsets of every model, not just the selected one.
    for (GameSetting::AdminMotorbike& entry : GameSetting::instance().adminMotorbikes) {
        entry.speed = entry.torque = entry.curve = entry.brake = 0;
    }
    // Selecting the current row again runs ShowItem, which brings the sliders back to the cleared
    // entry's values.
    UI_OnItemClick(_selectedItem->gameObject());
}

void UI_AdminMotorbike::OnBack() {
    // The handlers change the entries in memory, and this call has the settings saved before the
    // screen closes.
    GameSetting::instance().Save();
    Close();
}

}  // namespace vantrel
