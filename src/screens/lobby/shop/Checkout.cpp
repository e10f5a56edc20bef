/*
 * Compares a price with the counter that purse() picks for its currency, and takes the amount from
 * that same counter. Pay does not look at the balance, so a caller runs CheckFunds first.
 */
#include "screens/lobby/shop/Checkout.h"

#include "data/GameData.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/ui/Dialogs.h"
#include "screens/lobby/shop/UI_PurchaseCoin.h"
#include "screens/lobby/shop/UI_PurchaseOil.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {

Price Price::CoinOrElseOil(int coin, int oil) {
    // Coins win when both are priced: (300, 5) costs 300 coins, and (0, 5) costs 5 oil.
    return coin > 0 ? Price{Currency::Coin, coin} : InOil(oil);
}

intItemData& Price::purse() const {
    return isOil() ? GameData::instance().oil : GameData::instance().coin;
}

bool Checkout::CheckFunds(const Price& price) {
    if (price.purse().value() >= price.amount) return true;
    if (price.isOil()) {
        Dialogs::Tell("Oil is low.", [] { UI::Show<UI_PurchaseOil>(); });
    } else {
        Dialogs::Tell("Coin is low.", [] { UI::Show<UI_PurchaseCoin>(); });
    }
    return false;
}

void Checkout::Pay(const Price& price) {
    price.purse().Add(-price.amount);
}

void Checkout::SaveTogether(const std::function<void()>& changes) {
    // `changes` is captured by reference, so it has to run before SaveTogether returns.
    PlayerPrefsTool::Save([&changes] {
        changes();
        return true;
    });
}

void Checkout::LogRetention(const std::string& event) {
    AnalysisHelper::instance().LogRetention(event);
}

}  // namespace vantrel
