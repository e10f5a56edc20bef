/*
 * Builds a grid row for each audio item and ties three sliders to the selected one. Started
 * collects the IDs and BuildRows selects the first; ShowItem then looks the item up and loads the
 * sliders from it. The change handlers write straight into that item, so there is no separate
 * apply step.
 */
#include "screens/lobby/admin/UI_AdminAudio.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace vantrel {

namespace {

constexpr int ROWS_PER_LINE = 5;
constexpr Vector2 ROW_SPACING(250, 43);

// Returns the value it was given, so a handler can label and store the same number in one
// expression.
float Shown(Label& label, float value) {
    label.setText(fmt::format("{}", value));
    return value;
}

}  // namespace

void UI_AdminAudio::Describe(Fields& fields) {
    AdminScreen::Describe(fields);
    fields.Add("UI_controllerVolume", UI_controllerVolume);
    fields.Add("UI_controllerBasePitch", UI_controllerBasePitch);
    fields.Add("UI_controllerMaxPitch", UI_controllerMaxPitch);
    fields.Add("UI_controllerVolumeLabel", UI_controllerVolumeLabel);
    fields.Add("UI_controllerBasePitchLabel", UI_controllerBasePitchLabel);
    fields.Add("UI_controllerMaxPitchLabel", UI_controllerMaxPitchLabel);
    fields.Handler("UI_OnVolumeValueChange", &UI_AdminAudio::UI_OnVolumeValueChange);
    fields.Handler("UI_OnBasePitchValueChange", &UI_AdminAudio::UI_OnBasePitchValueChange);
    fields.Handler("UI_OnMaxPitchValueChange", &UI_AdminAudio::UI_OnMaxPitchValueChange);
}

void UI_AdminAudio::Started() {
    std::vector<std::string> IDs;
    for (const AudioController::Item& item : AudioController::instance()->items) IDs.push_back(item.ID);
    BuildRows(IDs, ROWS_PER_LINE, ROW_SPACING);
}

void UI_AdminAudio::ShowItem(const std::string& name) {
    // Must come before the sliders are set, because their change handlers write through this
    // pointer.
    _selectedAudioItem = AudioController::instance()->IDToBaseItem(name);
    UI_controllerVolume->setValue(_selectedAudioItem->maxVolume);
    // The pitch sliders hold a fraction of MAX_PITCH: a pitch of 2 stands at 0.2, and the handler
    // multiplies it back to 2.
    UI_controllerBasePitch->setValue(_selectedAudioItem->minPitch / MAX_PITCH);
    UI_controllerMaxPitch->setValue(_selectedAudioItem->maxPitch / MAX_PITCH);
}

void UI_AdminAudio::UI_OnVolumeValueChange() {
    _selectedAudioItem->maxVolume = UI_controllerVolume->value();
    // Volume is stored as the slider gives it, and just the label is scaled: 0.5 shows as 50.
    Shown(*UI_controllerVolumeLabel, UI_controllerVolume->value() * 100);
}

void UI_AdminAudio::UI_OnBasePitchValueChange() {
    _selectedAudioItem->minPitch = Shown(*UI_controllerBasePitchLabel, UI_controllerBasePitch->value() * MAX_PITCH);
}

void UI_AdminAudio::UI_OnMaxPitchValueChange() {
    _selectedAudioItem->maxPitch = Shown(*UI_controllerMaxPitchLabel, UI_controllerMaxPitch->value() * MAX_PITCH);
}

}  // namespace vantrel
