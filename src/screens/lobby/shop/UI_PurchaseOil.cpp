/*
 * Builds a list of the oil packs that an advert pays for, and grants the pressed one once its
 * advert is complete. There is no price to check and no question to answer. The rows index
 * `_packs`, the filtered list, and not showOilDatas.
 */
#include "screens/lobby/shop/UI_PurchaseOil.h"

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {

void UI_PurchaseOil::Started() {
    GameData& gameData = GameData::instance();
    // The coin screen uses this same limiter, so an advert watched here counts against the one
    // that it polls.
    _advertise = &gameData.oil_UpgradePieceAdvertise;
    UI_AdvertisePurchase::Started();
    gameData.BuildShowOilDatas();
    // This appends to `_packs`, so it relies on running once per screen. If the flagged packs
    // stand at positions 1 and 3 of showOilDatas, they become rows 0 and 1.
    std::copy_if(gameData.showOilDatas.begin(), gameData.showOilDatas.end(), std::back_inserter(_packs),
                 [](const OilData* pack) { return pack->advertise; });
    FillList(_packs.size());
}

void UI_PurchaseOil::OnSetItem(UI_Shop_UILinker& row) {
    OilData& pack = *_packs[row.itemIndex];
    row.data = &pack;
    row.specialBadge->SetActive(pack.specialBadge);
    row.frameSprite->setColor(pack.frameColor);
    // A pack without a title of its own is named by its amount.
    const std::string title = pack.title.empty() ? AmountText("{0} Oil", pack.takeOil) : Localization::Get(pack.title);
    const std::string contents = stringTool::Format(Localization::Get(pack.contents), {Localization::Get("Oil")});
    row.title->setText(title);
    // Without contents the title is repeated, and the text formatted above goes unused.
    row.contents->setText(pack.contents.empty() ? title : contents);
    row.ShowImageOfWidth(pack.preshotSpriteName, pack.preshotSpriteSize);
    OfferForAdvertise(row);
}

void UI_PurchaseOil::OnItemClick(const UI_Shop_UILinker& row) {
    OilData& pack = row.record<OilData>();
    Checkout::LogRetention("ad_touch_oil");
    ShowAdvertise(UI_Advertise::Type::AdNetworkB, "rewardedVideo", false, [this, &pack] { Grant(pack); });
}

// Runs as the `onComplete` of ShowAdvertise, so the limiter has already been spent in the same
// transaction.
void UI_PurchaseOil::Grant(OilData& pack) {
    GameData& gameData = GameData::instance();
    Checkout::LogRetention("get_oil_ad_10");
    gameData.oil.Add(pack.takeOil);
    GameData::TakeOil(pack);
    // SaveOil follows both the counter's change and TakeOil, so that it runs when the two are
    // done.
    gameData.SaveOil();
    Close();
    UI_ProductPopup::Show(pack.preshotSpriteName, pack.takeOil);
}

}  // namespace vantrel
