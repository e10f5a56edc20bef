/*
 * Polls the limiter and keeps its state as a button text and an optional recharge time, which the
 * advert rows read through OnUpdateAdvertise. A derived screen sets `_advertise`, calls Started,
 * and then fills the list, so the cached state is fresh before the rows appear. For an advert,
 * ShowAdvertise opens UI_Advertise and waits for its result before it spends or grants.
 */
#include "screens/lobby/shop/UI_AdvertisePurchase.h"

#include "data/counters/TimeItemData.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {

void UI_AdvertisePurchase::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_scrollViewHelper", UI_scrollViewHelper);
    fields.Handler("UI_OnItemClick", &UI_AdvertisePurchase::UI_OnItemClick);
}

void UI_AdvertisePurchase::Created() {
    UI_BasicMonitor::Created();
    // The text is rebuilt only when the day's count differs from `_advertiseDayTry`, so a limiter
    // whose count equals the initial -1 keeps this one.
    _advertiseText = Localization::Get("ADVERTISE");
}

void UI_AdvertisePurchase::Started() {
    UI_BasicMonitor::Started();
    UpdateAdvertiseRefrsh(true);
}

void UI_AdvertisePurchase::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    UpdateAdvertiseRefrsh(false);
}

void UI_AdvertisePurchase::UI_OnItemClick(GameObject& row) {
    // A press always opens another screen or closes this one, so a second press in that frame ends here.
    if (focus == this) OnItemClick(*row.GetComponentInParent<UI_Shop_UILinker>());
}

void UI_AdvertisePurchase::UpdateAdvertiseRefrsh(bool ignoreUpdate) {
    if (!_advertise) return;
    // With `ignoreUpdate` the timer is not advanced, so an immediate read leaves the regular
    // rhythm as it was.
    if (!ignoreUpdate && !_updateAdvertiseRefreshTimeCount.Update(Time::deltaTime())) return;

    // The limiter updates its count before the comparison, so the text follows the current value.
    // With 3 tries it becomes the localised "ADVERTISE ({0})" filled with 3.
    _advertise->UpdateDayTry();
    if (_advertise->dayTry() != _advertiseDayTry) {
        _advertiseDayTry = _advertise->dayTry();
        const bool isLimited = _advertiseDayTry != TimeItemData::NO_LIMIT;
        _advertiseText = isLimited ? AmountText("ADVERTISE ({0})", _advertiseDayTry) : Localization::Get("ADVERTISE");
    }
    // Cleared before each check, so that an old time does not linger once the recharge is over.
    _advertiseRefreshTime.reset();
    if (_advertise->UpdateCharge()) _advertiseRefreshTime = _advertise->viewTime();
}

int UI_AdvertisePurchase::OnUpdateAdvertise(int advertiseStatus, Button& advertiseButton, Label& advertise,
                                            Label& advertiseTime) const {
    // When isDayTry is false the button stays enabled even during a recharge, so a press can reach
    // the message in ShowAdvertise.
    const bool isWaiting = _advertise->isDayTry() && _advertiseRefreshTime;
    const int status = isWaiting ? UI_Shop_UILinker::ADVERTISE_WAITING : UI_Shop_UILinker::ADVERTISE_READY;
    // The button and the two labels are switched only when the status changes, while the text is
    // set on each call. The caller must therefore pass the status it was last given for the same
    // row.
    if (status != advertiseStatus) {
        advertiseButton.setIsEnabled(!isWaiting);
        advertise.gameObject().SetActive(!isWaiting);
        advertiseTime.gameObject().SetActive(isWaiting);
    }
    if (isWaiting) {
        advertiseTime.setText(*_advertiseRefreshTime);
    } else {
        advertise.setText(_advertiseText);
    }
    return status;
}

void UI_AdvertisePurchase::ShowAdvertise(UI_Advertise::Type type, const std::string& subID, bool skippable,
                                         Action onComplete) {
    if (!_advertise->isDayTry()) return Dialogs::Tell("You can use the next day.");

    // The spending and the grant share one WhileOpen check: if the screen has closed by the time
    // the result arrives, neither happens. The check comes before `onComplete`, so `onComplete`
    // may itself close the screen.
    const Action spendAndGrant = WhileOpen([this, onComplete = std::move(onComplete)] {
        _advertise->setValue(0);
        _advertise->setDayTry(_advertise->dayTry() - 1);
        _advertise->UpdateAll();
        onComplete();
    });
    UI_Advertise::Show(type, subID, skippable, [spendAndGrant](UI_Advertise::Result result) {
        // The transaction starts here, after the advert has reported, and is not held open while
        // it plays.
        if (result == UI_Advertise::Result::Complete) Checkout::SaveTogether(spendAndGrant);
    });
}

void UI_AdvertisePurchase::FillList(std::size_t count, int viewItemIndex) {
    // OnSetItem looks up its record by the row's index, so the source list must keep at least
    // `count` entries while the list is in use.
    UI_scrollViewHelper->Initialize<UI_Shop_UILinker>(
        static_cast<int>(count), [this](UI_Shop_UILinker& row) { OnSetItem(row); }, viewItemIndex);
}

void UI_AdvertisePurchase::OfferForAdvertise(UI_Shop_UILinker& row) const {
    row.OfferForAdvertise(std::bind_front(&UI_AdvertisePurchase::OnUpdateAdvertise, this));
}

void UI_AdvertisePurchase::Confirm(const std::string& question, Action onYes) {
    Dialogs::Confirm(question, WhileOpen(std::move(onYes)));
}

std::string UI_AdvertisePurchase::AmountText(const std::string& key, int amount) {
    // The key is itself the template, so it is translated first and the amount goes into the
    // translation.
    return stringTool::Format(Localization::Get(key), {Int32Tool::ToStringN0(amount)});
}

UI_AdvertisePurchase::Action UI_AdvertisePurchase::WhileOpen(Action action) {
    return [screen = Ref(this), action = std::move(action)] {
        // The check happens when the action runs, not when it is wrapped, which lets the action
        // capture a plain `this`.
        if (!IsNullOrClose(screen)) action();
    };
}

}  // namespace vantrel
