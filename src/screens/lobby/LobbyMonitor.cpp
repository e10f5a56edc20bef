/*
 * Runs once a frame and does nothing while paused. In the lobby it first deals with the review
 * question, then with one waiting popup, then with the tip timer. The motorbike is watched in or
 * out of the lobby, and its wear decides the repair flags that other code reads. The repair
 * bubbles are kept here as well, so that they can be closed together, by the player or once
 * nothing is worn.
 */
#include "screens/lobby/LobbyMonitor.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/host/Host.h"
#include "engine/host/UrlOpener.h"
#include "foundation/tools/CTime.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "screens/lobby/UI_Tutorial.h"
#include "screens/lobby/events/UI_Event.h"
#include "screens/lobby/events/UI_EventPopup.h"

namespace vantrel {
namespace {

constexpr int REVIEW_LEVEL = 7;

// The flag lives in the game's settings and is set before the popup opens, so closing the popup
// without an answer also counts as asked.
void AskForReviewOnce() {
    bool& wasAsked = GameSetting::instance().starPointReviewMessage;
    if (wasAsked || GameData::instance().level.value() < REVIEW_LEVEL) return;
    wasAsked = true;
    const auto onAnswer = [](UI_Popup& popup, const std::string& button) {
        if (button == "2") Host::Get<UrlOpener>().Open(GameData::instance().androidMarketURL);
        popup.Close();
    };
    UI_Popup::ShowNoYES(UI_Popup::DEFAULT_TITLE, "Star point review message", onAnswer, true);
}

// An announcement waits for the event screens and the slot machine to close; rewards do not check
// these.
bool MayAnnounceEvent() {
    return UI::IsNullOrClose(UI_Event::instance()) && UI::IsNullOrClose(UI_EventPopup::instance()) &&
           UI::IsNullOrClose("UI_UpgradePieceGameMachine");
}

}  // namespace

// Either value restarts the timer, so clearing a tip gives the player a full interval before the
// next.
void LobbyMonitor::setIsExplainMessage(bool value) {
    _isExplainMessage = value;
    _explainMessageRefreshTimeCount.Reset(false);
}

bool LobbyMonitor::isRepairMessagesClose() const {
    return std::ranges::all_of(_repairMessages, [](const Ref<UI_Message>& message) { return !message; });
}

UI_Message* LobbyMonitor::ShowRepairMessage(UI::Parent parent, UI_Message::PointPosition pointPosition,
                                            float pointPositionRatio) {
    UI_Message* message = UI_Message::Show(
        parent, "Image - Tools (128)", UI_Message::ICON_HEIGHT,
        "The performance of the motorbike has been dropped.\nPlease click the Repair button to repair!", pointPosition,
        pointPositionRatio, [this](UI_Message&, const std::string&) { CloseRepairMessages(true); });
    // Drops the bubbles that have gone, so the list does not grow as screens open and close.
    std::erase_if(_repairMessages, [](const Ref<UI_Message>& open) { return !open; });
    _repairMessages.emplace_back(message);
    return message;
}

void LobbyMonitor::CloseRepairMessages(bool user) {
    // The list is emptied before any bubble is closed, so code that runs during Close already
    // finds no bubbles listed.
    for (const Ref<UI_Message>& message : std::exchange(_repairMessages, {})) {
        if (message) message->Close();
    }
    _repairMessageRefreshTimeCount.Reset(false);
    // With false, an earlier dismissal is forgotten too, and bubbles may return as soon as
    // something is worn again.
    isRepairMessageUserClose = user;
}

void LobbyMonitor::EveryFrame() {
    if (pause) return;
    if (lobby) {
        AskForReviewOnce();
        ShowNextPopup();
        // The tutorial is tested first, so the tip timer stands still while it is there.
        if (!UI_Tutorial::instance() && _explainMessageRefreshTimeCount.Update(CTime::deltaTime())) {
            _isExplainMessage = true;
        }
    }
    WatchMotorbike();
}

// Rewards go before events: an event is reached only when no reward is waiting.
void LobbyMonitor::ShowNextPopup() const {
    if (!classCampaignEnabled.empty() || !UI::IsNullOrClose(UI_ProductPopup::instance())) return;
    GameData& data = GameData::instance();
    if (data.isHaveNotifyReward()) {
        std::string image;
        int amount = 0;
        if (data.ProcessNotifyReward(image, amount)) UI_ProductPopup::Show(image, amount);
    } else if (!data.showRewardEventDatas.empty() && MayAnnounceEvent()) {
        const EventData& event = *data.showRewardEventDatas.front();
        data.showRewardEventDatas.erase(data.showRewardEventDatas.begin());
        UI_EventPopup::Show(event);
    }
}

// IDs and mileages start at -1, so the first real values differ and the ratio gets worked out.
bool LobbyMonitor::Wear::Differs(int newID, int newMileage) {
    if (ID == newID && mileage == newMileage) return false;
    ID = newID;
    mileage = newMileage;
    return true;
}

void LobbyMonitor::WatchMotorbike() {
    const PurchaseMotorbike* motorbike = GameData::instance().selectPurchaseMotorbike();
    // Without a selected motorbike the flags keep their last values.
    if (!motorbike) return;
    // A dismissal belongs to the motorbike it was made for; selecting another one lifts it at
    // once.
    if (std::exchange(_motorbikeID, motorbike->ID) != motorbike->ID) {
        _repairMessageRefreshTimeCount.Reset(false);
        isRepairMessageUserClose = false;
    }
    if (_repairMessageRefreshTimeCount.Update(CTime::deltaTime())) isRepairMessageUserClose = false;

    if (_engineOil.Differs(motorbike->engineOilID, motorbike->mileageAfterEngineOilChange)) {
        _engineOil.conditionRatio = motorbike->engineOilConditionRatio();
    }
    if (_tire.Differs(motorbike->tireID, motorbike->mileageAfterTireChange)) {
        _tire.conditionRatio = motorbike->tireConditionRatio();
    }
    isMotorbikeEngineOilRepair = _engineOil.conditionRatio <= REPAIR_RATIO;
    isMotorbikeTireRepair = _tire.conditionRatio <= REPAIR_RATIO;
    // Both parts worn gives 1 | 2 = 3.
    repair = (isMotorbikeEngineOilRepair ? REPAIR_ENGINE_OIL : 0) | (isMotorbikeTireRepair ? REPAIR_TIRE : 0);
    if (repair == 0 && !isRepairMessagesClose()) CloseRepairMessages(false);
}

}  // namespace vantrel
