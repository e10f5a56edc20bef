/*
 * Offers an advert and turns a completed one into a world-record try. Show opens an ordinary popup
 * and adds this component to it, which refreshes the advert button every half second. An accepted
 * offer goes through AskForAdvert, which checks the day's allowance, and GrantPass receives the
 * advert's result. Both work on the counters in GameData that the button's label is read from.
 */
#include "screens/race/selection/UI_Race_WorldRecordPopup.h"

#include "data/GameData.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/Linkers.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_Popup.h"
#include "screens/lobby/shop/UI_Advertise.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {
namespace {

constexpr const char* OFFER_TEXT =
    "It exceeds the number of available world-record day.\nAfter viewing the ad, you can earn a one-time passes.";

// Any result but Complete changes nothing. The try gained and the advert used up are changed in
// one Save callback, so that they are saved together.
void GrantPass(AdvertResult result) {
    if (result != AdvertResult::Complete) return;
    GameData& data = GameData::instance();
    PlayerPrefsTool::Save([&data] {
        data.worldRecord.setDayTry(data.worldRecord.dayTry() + 1);
        data.worldRecordAdvertise.setValue(0);
        data.worldRecordAdvertise.setDayTry(data.worldRecordAdvertise.dayTry() - 1);
        data.worldRecordAdvertise.UpdateAll();
        return true;
    });
}

// With no adverts left today the player only gets a message, and onRefresh is not called.
// Otherwise it is called whatever the advert's result, so it does not mean that a try was granted.
void AskForAdvert(const std::function<void()>& onRefresh) {
    if (!GameData::instance().worldRecordAdvertise.isDayTry()) {
        Dialogs::Tell("You can use the next day.");
        return;
    }
    AnalysisHelper::instance().LogRetention("ad_touch_enter_worldrecord");
    UI_Advertise::Show(UI_Advertise::Type::AdNetworkC, "", false, GrantPass);
    if (onRefresh) onRefresh();
}

}  // namespace

UI_Popup* UI_Race_WorldRecordPopup::Show(std::function<void()> onRefresh) {
    const auto onAnswer = [onRefresh = std::move(onRefresh)](UI_Popup& popup, const std::string& button) {
        popup.Close();
        if (button == "1") AskForAdvert(onRefresh);
    };
    UI_Popup* popup = UI_Popup::Show(
        UI_Popup::DEFAULT_TITLE, OFFER_TEXT, {Localization::Get("ADVERTISE"), Localization::Get("OK")},
        {UI_Popup::DEFAULT_BUTTON_COLOR, UI_Popup::DEFAULT_BUTTON_HIGHLIGHT1_COLOR},
        {UI_Popup::DEFAULT_BUTTON_LABLE_BLACK_COLOR, UI_Popup::DEFAULT_BUTTON_LABLE_WHITE_COLOR}, onAnswer, true, 0);

    auto& offer = popup->gameObject().AddComponent<UI_Race_WorldRecordPopup>();
    // The front button is the advert's, as its text comes first in the list above.
    const GameObject& firstButton = popup->UI_buttons.front()->gameObject();
    offer.UI_advertiseButton = firstButton.GetComponent<Button>();
    offer.UI_advertiseLabel = firstButton.GetComponentInChildren<Label>();
    // Forced, so that the button is right at once and not only after the first half second.
    offer.UpdateAdvertiseRefrsh(true);
    return popup;
}

void UI_Race_WorldRecordPopup::UpdateAdvertiseRefrsh(bool ignoreUpdate) {
    if (!ignoreUpdate && !updateAdvertiseRefreshTimeCount.Update(Time::deltaTime())) return;
    TimeItemData& advertise = GameData::instance().worldRecordAdvertise;
    advertise.UpdateDayTry();
    // Waiting needs both a running charge and a try left. Without tries the button stays enabled,
    // and AskForAdvert has the message for that case.
    const bool isWaiting = advertise.UpdateCharge() && advertise.isDayTry();

    UI_advertiseButton->setIsEnabled(!isWaiting);
    if (isWaiting) {
        UI_advertiseLabel->setText(advertise.viewTime());
    } else if (advertise.dayTry() == TimeItemData::NO_LIMIT) {
        UI_advertiseLabel->setText(Localization::Get("ADVERTISE"));
    } else {
        UI_advertiseLabel->setText(
            stringTool::Format(Localization::Get("ADVERTISE ({0})"), {std::to_string(advertise.dayTry())}));
    }
}

}  // namespace vantrel
