#include "screens/lobby/shop/Checkout.h"

#include "data/GameData.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/ui/UI_Popup.h"
#include "screens/lobby/shop/UI_PurchaseCoin.h"
#include "screens/lobby/shop/UI_PurchaseOil.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {

Price Price::CoinOrElseOil(int coin, int oil) {
    return coin > 0 ? Price{Currency::Coin, coin} : InOil(oil);
}

intItemData& Price::purse() const {
    return isOil() ? GameData::instance().oil : GameData::instance().coin;
}

void Checkout::Tell(const std::string& text, std::function<void()> onClose) {
    UI_Popup::ShowOK(UI_Popup::DEFAULT_TITLE, text, std::move(onClose), true, UI_Popup::DEFAULT_AUTO_CLOSE_TIME);
}

void Checkout::Ask(const std::string& question, std::function<void(bool yes)> onAnswer) {
    const auto closeAndAnswer = [onAnswer = std::move(onAnswer)](UI_Popup& popup, const std::string& button) {
        popup.Close();
        onAnswer(button == "2");
    };
    UI_Popup::ShowNoYES(UI_Popup::DEFAULT_TITLE, question, closeAndAnswer, true);
}

void Checkout::Confirm(const std::string& question, std::function<void()> onYes) {
    Ask(question, [onYes = std::move(onYes)](bool yes) {
        if (yes) onYes();
    });
}

bool Checkout::CheckFunds(const Price& price) {
    if (price.purse().value() >= price.amount) return true;
    if (price.isOil()) {
        Tell("Oil is low.", [] { UI::Show<UI_PurchaseOil>(); });
    } else {
        Tell("Coin is low.", [] { UI::Show<UI_PurchaseCoin>(); });
    }
    return false;
}

void Checkout::Pay(const Price& price) {
    price.purse().Add(-price.amount);
}

void Checkout::SaveTogether(const std::function<void()>& changes) {
    PlayerPrefsTool::Save([&changes] {
        changes();
        return true;
    });
}

void Checkout::LogRetention(const std::string& event) {
    AnalysisHelper::instance().LogRetention(event);
}

}  // namespace vantrel
