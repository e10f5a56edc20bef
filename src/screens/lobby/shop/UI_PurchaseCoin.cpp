/*
 * Lists the coin packs, and on a press checks the oil balance, asks the player and then trades oil
 * for coins in one save. The limiter is set because the base class polls it, though no row here is
 * offered for an advert.
 */
#include "screens/lobby/shop/UI_PurchaseCoin.h"

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {

void UI_PurchaseCoin::Started() {
    GameData& gameData = GameData::instance();
    _advertise = &gameData.oil_UpgradePieceAdvertise;
    UI_AdvertisePurchase::Started();
    // The list must be built before FillList, which takes its size, and before OnSetItem, which
    // indexes it.
    gameData.BuildShowCoinDatas();
    FillList(gameData.showCoinDatas.size());
}

void UI_PurchaseCoin::OnSetItem(UI_Shop_UILinker& row) {
    const CoinData& pack = *GameData::instance().showCoinDatas[row.itemIndex];
    // OnItemClick gets the pack back from this pointer, so the record must outlive the row's use
    // of it.
    row.data = &pack;
    row.title->setText(AmountText("{0} Coin", pack.takeCoin));
    row.contents->setText(row.title->text());
    row.ShowImageOfWidth(pack.preshotSpriteName, pack.preshotSpriteSize);
    row.OfferFor(Price::InOil(pack.oil));
}

void UI_PurchaseCoin::OnItemClick(const UI_Shop_UILinker& row) {
    const CoinData& pack = row.record<const CoinData>();
    if (!Checkout::CheckFunds(Price::InOil(pack.oil))) return;
    // The lambda refers to the pack's record and not to the row, since the answer comes later.
    Confirm(Checkout::BUY_QUESTION, [this, &pack] { Checkout::SaveTogether([&] { Buy(pack); }); });
}

void UI_PurchaseCoin::Buy(const CoinData& pack) {
    Checkout::LogRetention("use_oil_charge_coin");
    Checkout::LogRetention("get_coin_" + std::to_string(pack.takeCoin));
    Checkout::Pay(Price::InOil(pack.oil));
    GameData::instance().coin.Add(pack.takeCoin);
    Close();
    UI_ProductPopup::Show(pack.preshotSpriteName, pack.takeCoin);
}

}  // namespace vantrel
