// The wear of the engine oil and the tires, and the calls to repair them.
#include "screens/race/result/RewardPanel.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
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

void SetAlert(UI::TweenersController& alert, bool isDue) {
    isDue ? alert.PlayForward() : alert.Stop();
}

}  // namespace

void RewardPanel::Part::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("repairButton", repairButton);
    fields.Add("enableRepairButton", enableRepairButton);
    fields.Add("conditionSlider", conditionSlider);
    fields.Add("conditionImage", conditionImage);
    fields.Add("conditionValue", conditionValue);
    fields.Add("alertTweeners", alertTweeners);
}

void RewardPanel::Part::SetConditionRatio(float ratio, const ColorMinMax& colors) const {
    conditionSlider->setValue(ratio);
    conditionImage->setColor(colors.Lerp(ratio));
    dynamic_cast<ColorTween&>(*alertTweeners.tweeners.at(1)).from = conditionImage->color();
    conditionValue->setText(SingleTool::ToStringN_(ratio * 100) + "%");
}

void RewardPanel::SetEngineOilConditionRatio(float ratio) const {
    motorbikeEngineOil.SetConditionRatio(ratio, UI_Lobby_TotalInformation::MOTORBIKE_ENGINE_OIL_CONDITION_COLOR);
}

void RewardPanel::SetTireConditionRatio(float ratio) const {
    motorbikeTire.SetConditionRatio(ratio, UI_Lobby_TotalInformation::MOTORBIKE_TIRE_CONDITION_COLOR);
}

Routine RewardPanel::EnableRepairProcess() {
    motorbikeEngineOil.enableRepairButton->SetActive(true);
    motorbikeTire.enableRepairButton->SetActive(true);
    motorbikeStatusButton->setIsEnabled(true);
    co_await NextFrame();
    motorbikeEngineOil.repairButton->gameObject().SetActive(false);
    motorbikeTire.repairButton->gameObject().SetActive(false);
}

Routine RewardPanel::RepairWatchProcess(Bubbles bubbles) {
    LobbyMonitor& monitor = *LobbyMonitor::instance();
    monitor.CloseRepairMessages(false);
    Fitted shownEngineOil{-1, -1};
    Fitted shownTire{-1, -1};
    while (true) {
        const PurchaseMotorbike& motorbike = *GameData::instance().selectPurchaseMotorbike();
        const Fitted engineOil{motorbike.engineOilID, motorbike.mileageAfterEngineOilChange};
        const Fitted tire{motorbike.tireID, motorbike.mileageAfterTireChange};
        if (std::exchange(shownEngineOil, engineOil) != engineOil) {
            SetEngineOilConditionRatio(motorbike.engineOilConditionRatio());
        }
        if (std::exchange(shownTire, tire) != tire) SetTireConditionRatio(motorbike.tireConditionRatio());

        SetAlert(motorbikeEngineOil.alertTweeners, monitor.isMotorbikeEngineOilRepair);
        SetAlert(motorbikeTire.alertTweeners, monitor.isMotorbikeTireRepair);
        if (monitor.repair != 0 && !monitor.isRepairMessageUserClose) ShowRepairMessages(bubbles);
        co_await NextFrame();
    }
}

void RewardPanel::ShowRepairMessages(const Bubbles& bubbles) {
    LobbyMonitor& monitor = *LobbyMonitor::instance();
    if (monitor.isRepairMessagesClose()) {
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            _repairMessages[i] =
                monitor.ShowRepairMessage(root, UI_Message::PointPosition::Bottom, bubbles[i].pointRatio);
            _repairMessages[i]->transform().setLocalPosition(bubbles[i].position);
        }
    }

    const auto& [engineOilMessage, tireMessage] = _repairMessages;
    if (!engineOilMessage || !tireMessage) return;
    const bool isTireAlone = monitor.repair == LobbyMonitor::REPAIR_TIRE;
    engineOilMessage->setVisible(!isTireAlone);
    tireMessage->setVisible(isTireAlone);
}

}  // namespace vantrel
