// The wear of the engine oil and the tires, and the calls to repair them.
#include "screens/race/result/RewardPanel.h"

#include "data/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/tools/SingleTool.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/lobby/UI_Lobby_TotalInformation.h"

namespace vantrel {
namespace {

/// A part's ID, and the metres since it was changed.
using Fitted = std::pair<int, int>;

// RepairWatchProcess calls this on every frame with the present state.
void SetAlert(UI::TweenersController& alert, bool isDue) {
    isDue ? alert.PlayForward() : alert.Stop();
}

void SetConditionRatio(float ratio, const ColorMinMax& colors, Slider& slider, Sprite& image, Label& value,
                       const UI::TweenersController& alertTweeners) {
    slider.setValue(ratio);
    image.setColor(colors.Lerp(ratio));
    // The alert starts from the colour just set. This needs a ColorTween as the second tweener:
    // at() throws if there are fewer than two, and the cast throws if it is of another type.
    dynamic_cast<ColorTween&>(*alertTweeners.tweeners.at(1)).from = image.color();
    value.setText(SingleTool::ToStringN_(ratio * 100) + "%");
}

}  // namespace

void RewardPanel::SetEngineOilConditionRatio(float ratio) const {
    SetConditionRatio(ratio, UI_Lobby_TotalInformation::MOTORBIKE_ENGINE_OIL_CONDITION_COLOR,
                      *motorbikeEngineOilConditionSlider, *motorbikeEngineOilConditionImage,
                      *motorbikeEngineOilConditionValue, motorbikeEngineOilAlertTweeners);
}

void RewardPanel::SetTireConditionRatio(float ratio) const {
    SetConditionRatio(ratio, UI_Lobby_TotalInformation::MOTORBIKE_TIRE_CONDITION_COLOR, *motorbikeTireConditionSlider,
                      *motorbikeTireConditionImage, *motorbikeTireConditionValue, motorbikeTireAlertTweeners);
}

Routine RewardPanel::EnableRepairProcess() {
    // The enabled versions appear one frame before the disabled buttons go, so there is no frame
    // without a button in place.
    enableMotorbikeEngineOilRepairButton->SetActive(true);
    enableMotorbikeTireRepairButton->SetActive(true);
    motorbikeStatusButton->setIsEnabled(true);
    co_await NextFrame();
    motorbikeEngineOilRepairButton->gameObject().SetActive(false);
    motorbikeTireRepairButton->gameObject().SetActive(false);
}

// Has no end of its own and runs until the routine is stopped. The bubbles are taken by value, so
// the coroutine keeps its own copy across the waits.
Routine RewardPanel::RepairWatchProcess(Bubbles bubbles) {
    LobbyMonitor& lobbyMonitor = *LobbyMonitor::instance();
    lobbyMonitor.CloseRepairMessages(false);
    // Stands for nothing shown yet, so the first pass draws both conditions.
    Fitted shownEngineOil{-1, -1};
    Fitted shownTire{-1, -1};
    while (true) {
        // Looked up anew on each pass, so a repair, or the choice of another motorbike, shows on
        // the next frame.
        const PurchaseMotorbike& motorbike = *GameData::instance().selectPurchaseMotorbike();
        const Fitted engineOil{motorbike.engineOilID, motorbike.mileageAfterEngineOilChange};
        const Fitted tire{motorbike.tireID, motorbike.mileageAfterTireChange};
        // Stores the new pair and compares the old one, so the widgets are touched only on a
        // change. The metres are part of the pair because a fresh part may have the same ID as the
        // worn one.
        if (std::exchange(shownEngineOil, engineOil) != engineOil) {
            SetEngineOilConditionRatio(motorbike.engineOilConditionRatio());
        }
        if (std::exchange(shownTire, tire) != tire) SetTireConditionRatio(motorbike.tireConditionRatio());

        SetAlert(motorbikeEngineOilAlertTweeners, lobbyMonitor.isMotorbikeEngineOilRepair);
        SetAlert(motorbikeTireAlertTweeners, lobbyMonitor.isMotorbikeTireRepair);
        // Once the user has closed the messages, they are not brought up again while that flag
        // stays set.
        if (lobbyMonitor.repair != 0 && !lobbyMonitor.isRepairMessageUserClose) ShowRepairMessages(bubbles);
        co_await NextFrame();
    }
}

void RewardPanel::ShowRepairMessages(const Bubbles& bubbles) {
    LobbyMonitor& lobbyMonitor = *LobbyMonitor::instance();
    // Runs on every frame while a repair is due, so new messages are made only when none are open.
    if (lobbyMonitor.isRepairMessagesClose()) {
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            _repairMessages[i] =
                lobbyMonitor.ShowRepairMessage(root, UI_Message::PointPosition::Bottom, bubbles[i].pointRatio);
            _repairMessages[i]->transform().setLocalPosition(bubbles[i].position);
        }
    }

    // Index 0 is the engine oil and index 1 the tire; the bubbles must come in the same order.
    const auto& [engineOilMessage, tireMessage] = _repairMessages;
    if (!engineOilMessage || !tireMessage) return;
    // One message is visible at a time. If both parts are due the oil goes first, and the tire's
    // message follows once only the tire is left.
    const bool isTireAlone = lobbyMonitor.repair == LobbyMonitor::REPAIR_TIRE;
    engineOilMessage->setVisible(!isTireAlone);
    tireMessage->setVisible(isTireAlone);
}

}  // namespace vantrel
