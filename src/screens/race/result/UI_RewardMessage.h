// A summary of all that the player has just received, which counts it up. Opening it uses those changes up. Its
// statics turn experience into progress and distance into wear, for the result screen too.
#pragma once

#include <string>

#include "foundation/ui/UI_BasicMonitor.h"
#include "screens/race/result/RewardPanel.h"

namespace vantrel {

class UI_RewardMessage final : public UI_BasicMonitor {
public:
    // Seconds.
    static constexpr float ITEM_SHOW_DELAY = 0.5f;
    static constexpr float ITEM_LEVEL_VALUE_SHOW_TIME = 0.25f;
    static constexpr float ITEM_TWEENER_DURATION = 0.5f;
    static constexpr float ITEM_VALUE_SHOW_TIME = 0.25f;
    static constexpr const char* LEVEL_UP_AUDIO_ID = "Best Beep";
    static constexpr Color DISABLE_COLOR = ColorTool::IntColor(255, 255, 255, 40);  ///< A block with nothing to show.

    /// Null, and nothing opens, when no counter has changed. The texts are shown as given.
    static UI_RewardMessage* Show(const std::string& title, const std::string& contents);

    /// Raises `level` to the one in which the experience lies. Past the last level it changes nothing.
    static void GetExperienceInformation(int experience, int& level, float& experienceRatio, int& nextLevelExperience);
    // The selected motorbike's condition that many metres from now: 1 new .. 0 worn out.
    static float GetEngineOilConditionRatio(int mileageOffset);
    static float GetTireConditionRatio(int mileageOffset);

    void Describe(Fields& fields) override;
    void OnBack() override;

    void UI_OnShowFinished();
    void UI_OnRestartClick();
    void UI_OnMotorbikeEngineOilRepairClick();
    void UI_OnMotorbikeTireRepairClick();
    void UI_OnMotorbikeStatusClick();

    Ref<Label> UI_title;
    Ref<Label> UI_contents;
    /// Its widgets are authored under the summary's flat names, such as `UI_experienceRoot`.
    RewardPanel UI_reward{MILEAGE_WIDTH};
    Ref<GameObject> UI_restartButton;
    Ref<Transform> UI_OKButton;

private:
    static constexpr float MILEAGE_WIDTH = 743;

    void Created() override;
    void DimUnchangedBlocks();
    Routine BasicProcess();
};

}  // namespace vantrel
