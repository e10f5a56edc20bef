// The base of the purchase screens: a list of offers, some of which a rewarded advert pays for. It keeps their buttons
// in step with one advert limiter. A watched advert spends the limiter and grants the item in one save transaction. The
// screen is modal, so whatever it asks is answered while it is open.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/tools/Timers.h"
#include "screens/lobby/shop/UI_Advertise.h"

namespace vantrel {

class Label;
class TimeItemData;
class UI_Shop_UILinker;
class UIScrollViewHelper;

class UI_AdvertisePurchase : public UI_BasicMonitor {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }

    /// Takes the row, or any object in it.
    void UI_OnItemClick(GameObject& row);

    /// `onComplete` runs inside the transaction, and only for an advert that was watched to its end.
    void ShowAdvertise(UI_Advertise::Type type, const std::string& subID, bool skippable, Action onComplete);
    /// Shows an advert button as ready or as waiting, and answers that status.
    int OnUpdateAdvertise(int advertiseStatus, Button& advertiseButton, Label& advertise, Label& advertiseTime) const;
    /// Reads the limiter twice a second, or with `ignoreUpdate` at once.
    void UpdateAdvertiseRefrsh(bool ignoreUpdate);

    Ref<UIScrollViewHelper> UI_scrollViewHelper;

protected:
    void Created() override;
    void Started() override;
    void EveryFrame() override;

    virtual void OnSetItem(UI_Shop_UILinker& row) = 0;
    virtual void OnItemClick(const UI_Shop_UILinker& row) = 0;

    void FillList(std::size_t count, int viewItemIndex = 0);
    void OfferForAdvertise(UI_Shop_UILinker& row) const;
    /// Asks, and runs `onYes` unless the screen has closed meanwhile.
    void Confirm(const std::string& question, Action onYes);
    /// A localised text such as "{0} Coin", with the amount in digit groups.
    static std::string AmountText(const std::string& key, int amount);

    /// A screen sets it before it calls this class's `Started`.
    TimeItemData* _advertise = nullptr;

private:
    static constexpr float REFRESH_TIME = 0.5f;

    Action WhileOpen(Action action);

    int _advertiseDayTry = -1;  ///< As the text shows them.
    std::string _advertiseText;
    std::optional<std::string> _advertiseRefreshTime;  ///< None unless the limiter is recharging.
    TimeCount _updateAdvertiseRefreshTimeCount{REFRESH_TIME, false};
};

}  // namespace vantrel
