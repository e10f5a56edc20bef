#pragma once

#include "foundation/audio/AudioController.h"
#include "screens/lobby/admin/AdminScreen.h"

namespace vantrel {

class Label;
class Slider;

/// Edits the volume and the pitch range of every sound, for this run only.
class UI_AdminAudio final : public AdminScreen {
public:
    static constexpr float MAX_PITCH = 10;

    Ref<Slider> UI_controllerVolume;
    Ref<Slider> UI_controllerBasePitch;
    Ref<Slider> UI_controllerMaxPitch;
    Ref<Label> UI_controllerVolumeLabel;
    Ref<Label> UI_controllerBasePitchLabel;
    Ref<Label> UI_controllerMaxPitchLabel;

    void Describe(Fields& fields) override;

    void UI_OnVolumeValueChange();
    void UI_OnBasePitchValueChange();
    void UI_OnMaxPitchValueChange();
    void OnBack() override { Close(); }

private:
    void Started() override;
    void ShowItem(const std::string& name) override;

    AudioController::Item* _selectedAudioItem = nullptr;  ///< the audio manager's, which outlives every screen
};

}  // namespace vantrel
