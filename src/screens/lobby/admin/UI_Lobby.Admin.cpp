/*
 * Runs a reward callback after ResetDifferent and GamePlaying's Initialize, so that it works on
 * the state they leave, then shows a message if the settings ask for one.
 */
#include "screens/lobby/UI_Lobby.h"

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "foundation/text/Localization.h"
#include "screens/race/result/UI_RewardMessage.h"

namespace vantrel {

void UI_Lobby::ShowAdminReward(const std::function<void()>& onReward) {
    GameData::instance().ResetDifferent();
    GamePlaying::instance().Initialize();
    onReward();
    if (GameSetting::instance().adminRewardMessage) {
        UI_RewardMessage::Show(Localization::Get("Administrator"), Localization::Get("Reward received from manager."));
    }
}

}  // namespace vantrel
